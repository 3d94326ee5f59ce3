// Content loading and instantiation against building the same objects by hand in code.
#include "bench/Instructions.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Instantiate.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Destroy.h"
#include "engine/object/ObjectStore.h"
#include "engine/object/Transform.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/EngineReset.h"
#include "engine/player/SceneFiles.h"
#include "engine/player/SceneManager.h"
#include "engine/runtime/SceneRegistry.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Holds one field each of string, int, float and int vector, so loading a file and filling the
// asset by hand both touch every one of these kinds. The quoted names in Reflect are the keys that
// AssetFiles writes under "fields"; rename one only together with the other.
class BenchAsset : public engine::DataAsset {
public:
    std::string m_Key;
    int m_Amount = 0;
    float m_Rate = 0;
    std::vector<int> m_Levels;
    static void Reflect(engine::TypeBuilder<BenchAsset>& t) {
        t.Name("BenchAsset");
        t.Base<engine::DataAsset>();
        t.Field("m_Key", &BenchAsset::m_Key);
        t.Field("m_Amount", &BenchAsset::m_Amount);
        t.Field("m_Rate", &BenchAsset::m_Rate);
        t.Field("m_Levels", &BenchAsset::m_Levels);
    }
};

// The behaviour placed on every part in both the JSON and the hand-built trees. m_Next is a
// reference to another BenchPart, so loading or copying a tree has links between objects to
// resolve as well as plain values to fill.
class BenchPart : public engine::Behaviour {
public:
    int m_Hp = 0;
    float m_Speed = 0;
    std::string m_Label;
    engine::Vector3 m_Offset;
    engine::Ref<BenchPart> m_Next;
    static void Reflect(engine::TypeBuilder<BenchPart>& t) {
        t.Name("BenchPart");
        t.Base<engine::Behaviour>();
        t.Field("m_Hp", &BenchPart::m_Hp);
        t.Field("m_Speed", &BenchPart::m_Speed);
        t.Field("m_Label", &BenchPart::m_Label);
        t.Field("m_Offset", &BenchPart::m_Offset);
        t.Field("m_Next", &BenchPart::m_Next);
    }
};

// Benchmark functions can be entered several times while the library settles on an iteration
// count. The static flag keeps content installation and type registration to one run per process,
// while the engine reset below happens on every call.
void Setup() {
    static bool done = false;
    if (!done) {
        done = true;
        engine::InstallContent("/nonexistent");
        engine::Register<BenchAsset>();
        engine::Register<BenchPart>();
    }
    engine::detail::ResetEngine();
}

// The raw strings stop and restart around each number. For i = 7 the result is the path
// items/Item7.asset.json with m_Key "item-7" and m_Amount 7; the rate and the four levels are the
// same in every file.
std::vector<engine::ContentFile> AssetFiles(int count) {
    std::vector<engine::ContentFile> files;
    for (int i = 0; i < count; ++i) {
        files.push_back({"items/Item" + std::to_string(i) + ".asset.json",
                         R"({"type": "BenchAsset", "fields": {"m_Key": "item-)" + std::to_string(i) +
                             R"(", "m_Amount": )" + std::to_string(i) +
                             R"(, "m_Rate": 0.25, "m_Levels": [1, 2, 3, 4]}})"});
    }
    return files;
}

void BM_LoadDataAssets(benchmark::State& state) {
    Setup();
    const auto files = AssetFiles(1000);
    for (auto _ : state) {
        state.PauseTiming();
        engine::detail::ResetEngine();
        // LoadFiles is handed its list by move, so each iteration needs its own copy. The copy and
        // the reset stay inside the pause, which leaves only the load in the measured time.
        auto copy = files;
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine::AssetDatabase::LoadFiles(std::move(copy)).loaded);
    }
}
BENCHMARK(BM_LoadDataAssets)->Unit(benchmark::kMillisecond);

// The counterpart of BM_LoadDataAssets: the same 1000 assets with the same field values, but with
// no JSON to read. The gap between the two figures is the price of going through files.
void BM_CreateDataAssetsByHand(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        state.PauseTiming();
        engine::detail::ResetEngine();
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            auto& asset = engine::CreateAsset<BenchAsset>();
            asset.name("Item" + std::to_string(i));
            asset.m_Key = "item-" + std::to_string(i);
            asset.m_Amount = i;
            asset.m_Rate = 0.25f;
            asset.m_Levels = {1, 2, 3, 4};
        }
    }
}
BENCHMARK(BM_CreateDataAssetsByHand)->Unit(benchmark::kMillisecond);

// One part's JSON: a child of the root whose m_Next names the previous part.
std::string PartJson(int i) {
    // Part 0 has no predecessor and gets null. Part 3 gets {"$ref": "p2"}, which matches the "id"
    // that the call for part 2 wrote, so ids must stay unique within one document.
    std::string next = i > 0 ? R"({"$ref": "p)" + std::to_string(i - 1) + R"("})" : "null";
    return R"({"name": "Part)" + std::to_string(i) + R"(", "transform": {"position": [)" + std::to_string(i) +
           R"(, 0, 1]}, "components": [{"type": "BenchPart", "id": "p)" + std::to_string(i) +
           R"(", "fields": {"m_Hp": 10, "m_Speed": 1.5, "m_Label": "part", "m_Offset": [0, 1, 0],)"
           R"( "m_Next": )" +
           next + "}}]}";
}

// A root with 99 children: 100 scene objects, 100 behaviours.
std::string TemplateJson() {
    std::string children;
    for (int i = 0; i < 99; ++i) {
        // JSON allows no trailing comma, so the separator goes before every part except the first.
        if (i > 0) {
            children += ',';
        }
        children += PartJson(i);
    }
    // The root sets only m_Hp, so its other BenchPart fields are left out of the JSON. BuildByHand
    // likewise assigns just m_Hp on its root.
    return R"({"object": {"name": "Squad", "components": [{"type": "BenchPart", "fields": {"m_Hp": 1}}],
      "children": [)" +
           children + "]}}";
}

// Builds in code the tree that TemplateJson describes: names, positions, field values and links
// agree. A change to one must be made in the other, or the benchmarks stop comparing equal work.
engine::SceneObject& BuildByHand() {
    engine::SceneObject& root = engine::SceneObject::Create("Squad");
    root.AddComponent<BenchPart>()->m_Hp = 1;
    // Starting from null gives part 0 an empty m_Next, as the JSON does; after that each part
    // points at the one created just before it.
    BenchPart* previous = nullptr;
    for (int i = 0; i < 99; ++i) {
        engine::SceneObject& part =
            engine::SceneObject::Create("Part" + std::to_string(i), &root.transform());
        part.transform().localPosition(engine::Vector3(static_cast<float>(i), 0, 1));
        auto* p = part.AddComponent<BenchPart>();
        p->m_Hp = 10;
        p->m_Speed = 1.5f;
        p->m_Label = "part";
        p->m_Offset = engine::Vector3(0, 1, 0);
        p->m_Next = engine::Ref<BenchPart>(previous);
        previous = p;
    }
    return root;
}

// Every iteration makes one tree and pays for ending it too (destroys and frees run in batches of
// 1,000 inside the timed loop), so a slow destroy shows in the figure.
template <class Make> void RunInstantiations(benchmark::State& state, Make&& make) {
    std::vector<engine::SceneObject*> made;
    made.reserve(1000);
    for (auto _ : state) {
        // Only the address is kept, so make must return a reference to an object that lives on
        // until the batch is destroyed.
        made.push_back(&make());
        if (made.size() == 1000) {
            for (auto* root : made) {
                engine::DestroyImmediate(*root);
            }
            // The flush is part of the timed work, so the cost of freeing is counted along with
            // the cost of destroying.
            engine::detail::ObjectStore::FlushGraveyard();
            made.clear();
        }
    }
}

void BM_InstantiateTemplate100(benchmark::State& state) {
    Setup();
    // The template is loaded once, before the loop, so parsing its JSON is not part of the figure.
    engine::AssetDatabase::LoadFiles({{"Squad.template.json", TemplateJson()}});
    const auto* squad = engine::AssetDatabase::Load<engine::ObjectTemplate>("Squad");
    // The explicit return type matters: without it the lambda would deduce a SceneObject by value
    // instead of a reference to the new tree.
    RunInstantiations(state, [&]() -> engine::SceneObject& { return engine::Instantiate(*squad); });
}
// The iteration count equals the batch size in RunInstantiations, so the single cleanup falls on
// the last iteration. Keep it a multiple of 1000: trees in a partly filled batch are not destroyed
// by the loop.
BENCHMARK(BM_InstantiateTemplate100)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateLiveTree100(benchmark::State& state) {
    Setup();
    // The source tree never enters the list of made trees, so batch cleanup destroys the copies
    // and leaves the original for the next iteration.
    engine::SceneObject& original = BuildByHand();
    RunInstantiations(state, [&]() -> engine::SceneObject& { return engine::Instantiate(original); });
}
BENCHMARK(BM_InstantiateLiveTree100)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_BuildByHand100(benchmark::State& state) {
    Setup();
    RunInstantiations(state, [&]() -> engine::SceneObject& { return BuildByHand(); });
}
BENCHMARK(BM_BuildByHand100)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Writes scenes/Big.scene.json under a new temporary directory and returns that directory, or an
// empty path when it cannot be created. Each group is one object plus four children, so 5000
// objects become 1000 groups; a remainder after dividing by 5 is dropped.
std::filesystem::path WriteSceneFolder(int objects) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zr-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the path may
    // be taken from pattern only after the call.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "scenes");
    std::string roots;
    for (int i = 0; i < objects / 5; ++i) {
        std::string children;
        for (int c = 0; c < 4; ++c) {
            if (c > 0) {
                children += ',';
            }
            // Numbering runs on across groups, so ids do not repeat within the scene: group 2,
            // child 1 is part 9.
            children += PartJson(i * 4 + c);
        }
        if (i > 0) {
            roots += ',';
        }
        roots += R"({"name": "Group", "children": [)";
        roots += children;
        roots += "]}";
    }
    // The stream is a temporary that closes at the end of this statement, so the file is flushed
    // before the path is returned.
    std::ofstream(root / "scenes" / "Big.scene.json") << R"({"objects": [)" << roots << "]}";
    return root;
}

void BM_LoadScene5000(benchmark::State& state) {
    Setup();
    const auto root = WriteSceneFolder(5000);
    engine::InstallContent(root);
    for (auto _ : state) {
        state.PauseTiming();
        engine::detail::ResetEngine();
        engine::SceneFiles::Install(root);
        state.ResumeTiming();
        // Both calls are timed, so work that LoadScene leaves to ApplyPendingChanges is counted
        // too.
        engine::SceneManager::LoadScene("Big");
        engine::detail::SceneRegistry::ApplyPendingChanges();
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadScene5000)->Unit(benchmark::kMillisecond);

void BM_BuildScene5000ByHand(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        state.PauseTiming();
        engine::detail::ResetEngine();
        state.ResumeTiming();
        // The scene is registered again after each reset, inside the timed part. Its callback
        // creates 1000 groups of four parts, the same 5000 objects that WriteSceneFolder(5000)
        // describes.
        engine::SceneManager::RegisterScene("Hand", -1, [](engine::Scene) {
            for (int i = 0; i < 1000; ++i) {
                engine::SceneObject& group = engine::SceneObject::Create("Group");
                BenchPart* previous = nullptr;
                for (int c = 0; c < 4; ++c) {
                    // The same numbering as in the scene file: i = 2 and c = 3 give Part11 at x =
                    // 11.
                    const int n = i * 4 + c;
                    engine::SceneObject& part =
                        engine::SceneObject::Create("Part" + std::to_string(n), &group.transform());
                    part.transform().localPosition(engine::Vector3(static_cast<float>(n), 0, 1));
                    auto* p = part.AddComponent<BenchPart>();
                    p->m_Hp = 10;
                    p->m_Speed = 1.5f;
                    p->m_Label = "part";
                    p->m_Offset = engine::Vector3(0, 1, 0);
                    p->m_Next = engine::Ref<BenchPart>(previous);
                    previous = p;
                }
            }
        });
        engine::SceneManager::LoadScene("Hand");
        engine::detail::SceneRegistry::ApplyPendingChanges();
    }
}
BENCHMARK(BM_BuildScene5000ByHand)->Unit(benchmark::kMillisecond);

// Destroying one object with N children (hooks, unlinking and freeing), per child: flat when the
// children are let go of in one pass.
void BM_DestroyChildren(benchmark::State& state) {
    const int children = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::detail::ResetEngine();
        engine::SceneObject& parent = engine::SceneObject::Create("Parent");
        for (int i = 0; i < children; ++i)
            engine::SceneObject::Create("Child", &parent.transform());
        state.ResumeTiming();
        // Opened after the untimed set-up and closed at the end of the loop body, so the
        // instruction count covers just the destroy and the flush.
        bench::CountedRegion counted;
        engine::DestroyImmediate(parent);
        engine::detail::ObjectStore::FlushGraveyard();
    }
    // The rate flag multiplies the child count by the iterations and divides by time; kInvert
    // turns that into seconds per child. With 10,000 children and 2 ms per iteration it reports
    // 0.2 microseconds.
    state.counters["s_per_child"] =
        benchmark::Counter(static_cast<double>(children),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::detail::ResetEngine();
}
// Each size is ten times the last. Linear destruction keeps s_per_child level, while quadratic
// destruction would raise it about tenfold per step.
BENCHMARK(BM_DestroyChildren)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
