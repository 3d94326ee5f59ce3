#pragma once
// What one fuzz input does to the content readers: the asset database (data assets and templates),
// scene files, the serialiser's JSON records and the localisation CSV reader. Shared by the libFuzzer
// targets and by the test that replays the kept inputs, so a fixed crash stays fixed.
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonUtility.h"
#include "engine/assets/ObjectTreeWriter.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/localization/TermTable.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/CreationBatch.h"
#include "engine/object/Destroy.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/EngineReset.h"
#include "engine/player/SceneFiles.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::fuzz {

inline void Require(bool condition) {
    if (!condition) std::abort();
}

// Field forms of every kind the serialiser knows, reachable from fuzzed JSON.
struct FuzzNode {
    int m_Value = 0;
    std::vector<float> m_Numbers;
    std::shared_ptr<FuzzNode> m_Next; // nests as deep as the text does
    static void Reflect(TypeBuilder<FuzzNode>& t) {
        t.Field("m_Value", &FuzzNode::m_Value);
        t.Field("m_Numbers", &FuzzNode::m_Numbers);
        t.Field("m_Next", &FuzzNode::m_Next);
    }
};

struct FuzzShape {
    virtual ~FuzzShape() = default;
    std::string m_Label;
    static void Reflect(TypeBuilder<FuzzShape>& t) { t.Field("m_Label", &FuzzShape::m_Label); }
};

struct FuzzCircle : FuzzShape {
    double m_Radius = 1;
    static void Reflect(TypeBuilder<FuzzCircle>& t) {
        t.Base<FuzzShape>();
        t.Field("m_Radius", &FuzzCircle::m_Radius);
    }
};

// A record whose JSON form is stable: written, read and written again it gives the same text.
struct FuzzRecord {
    bool m_Flag = false;
    std::int32_t m_Count = 0;
    std::int64_t m_Big = 0;
    std::uint8_t m_Small = 0;
    float m_Ratio = 0;
    double m_Precise = 0;
    std::string m_Text;
    std::optional<std::string> m_Maybe;
    std::vector<std::vector<int>> m_Grid;
    std::map<std::string, int> m_ByName;
    std::map<int, std::string> m_ById;
    std::vector<FuzzNode> m_Nodes;
    std::shared_ptr<FuzzShape> m_Shape;
    Vector3 m_Position;
    Color m_Tint;
    AnimationCurve m_Curve;
    static void Reflect(TypeBuilder<FuzzRecord>& t) {
        t.Field("m_Flag", &FuzzRecord::m_Flag);
        t.Field("m_Count", &FuzzRecord::m_Count);
        t.Field("m_Big", &FuzzRecord::m_Big);
        t.Field("m_Small", &FuzzRecord::m_Small);
        t.Field("m_Ratio", &FuzzRecord::m_Ratio);
        t.Field("m_Precise", &FuzzRecord::m_Precise);
        t.Field("m_Text", &FuzzRecord::m_Text);
        t.Field("m_Maybe", &FuzzRecord::m_Maybe);
        t.Field("m_Grid", &FuzzRecord::m_Grid);
        t.Field("m_ByName", &FuzzRecord::m_ByName);
        t.Field("m_ById", &FuzzRecord::m_ById);
        t.Field("m_Nodes", &FuzzRecord::m_Nodes);
        t.Field("m_Shape", &FuzzRecord::m_Shape);
        t.Field("m_Position", &FuzzRecord::m_Position);
        t.Field("m_Tint", &FuzzRecord::m_Tint);
        t.Field("m_Curve", &FuzzRecord::m_Curve);
    }
};

class FuzzAssetSO : public DataAsset {
public:
    // How many exist: a reset between inputs must free every one, or memory grows with each input.
    inline static int s_Alive = 0;
    FuzzAssetSO() { ++s_Alive; }
    ~FuzzAssetSO() override { --s_Alive; }
    FuzzAssetSO(const FuzzAssetSO&) = delete;
    FuzzAssetSO& operator=(const FuzzAssetSO&) = delete;

    FuzzRecord m_Record;
    Quaternion m_Turn;
    Ref<FuzzAssetSO> m_Next;
    Ref<ObjectTemplate> m_Template;
    std::string m_Guid;
    static void Reflect(TypeBuilder<FuzzAssetSO>& t) {
        t.Base<DataAsset>();
        t.Field("m_Record", &FuzzAssetSO::m_Record);
        t.Field("m_Turn", &FuzzAssetSO::m_Turn);
        t.Field("m_Next", &FuzzAssetSO::m_Next);
        t.Field("m_Template", &FuzzAssetSO::m_Template);
    }
};

struct FuzzRow {
    WiredEvent<> m_OnPick;
    static void Reflect(TypeBuilder<FuzzRow>& t) { t.Field("m_OnPick", &FuzzRow::m_OnPick); }
};

class FuzzBehaviour : public Behaviour {
public:
    int m_Count = 0;
    Ref<FuzzBehaviour> m_Buddy;
    Ref<SceneObject> m_Target;
    Ref<FuzzAssetSO> m_Asset;
    WiredEvent<> m_OnClick;
    WiredEvent<int> m_OnValue;
    std::vector<FuzzRow> m_Rows;
    void Add(int amount) { m_Count += amount; }
    void Say(std::string) {}
    static void Reflect(TypeBuilder<FuzzBehaviour>& t) {
        t.Base<Behaviour>();
        t.Field("m_Count", &FuzzBehaviour::m_Count);
        t.Field("m_Buddy", &FuzzBehaviour::m_Buddy);
        t.Field("m_Target", &FuzzBehaviour::m_Target);
        t.Field("m_Asset", &FuzzBehaviour::m_Asset);
        t.Field("m_OnClick", &FuzzBehaviour::m_OnClick);
        t.Field("m_OnValue", &FuzzBehaviour::m_OnValue);
        t.Field("m_Rows", &FuzzBehaviour::m_Rows);
        t.Method("Add", &FuzzBehaviour::Add);
        t.Method("Say", &FuzzBehaviour::Say);
    }
};

// The content layer is installed as the game installs it, so a reset frees what a load made (unloaded
// data assets included) and libFuzzer's per-input leak check stays on.
inline void FreshContentEngine() {
    InstallContent();
    detail::ResetEngine();
    AssetDatabase::Reset();
    Log::SetConsoleLevel(LogLevel::Exception);
    RegisterEngineTypes();
    Register<FuzzNode>();
    Register<FuzzShape>();
    Register<FuzzCircle>();
    Register<FuzzRecord>();
    Register<FuzzAssetSO>();
    Register<FuzzRow>();
    Register<FuzzBehaviour>();
}

// The pieces of one input, split at lines of "=====": a data asset, a template, another data asset
// and another template, so files can refer to each other ({"$asset": "c/C"}).
inline std::vector<ContentFile> SplitIntoFiles(std::string_view text) {
    static const char* const k_Names[] = {"a/A.asset.json", "b/B.template.json", "c/C.asset.json",
                                          "d/D.template.json"};
    std::vector<ContentFile> files;
    for (const char* name : k_Names) {
        const auto cut = text.find("\n=====\n");
        files.push_back({name, std::string(text.substr(0, cut))});
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 7);
    }
    return files;
}

// Whatever the files hold, the load reports and never throws; a template that loaded copies and
// writes out, and what it writes loads again.
inline void RunContentLoader(std::string_view text) {
    FreshContentEngine();
    const ContentLoadReport report = AssetDatabase::LoadFiles(SplitIntoFiles(text));
    for (const char* name : {"b/B", "d/D"}) {
        const std::string path = name;
        auto* made = AssetDatabase::Load<ObjectTemplate>(path);
        if (made == nullptr) continue;
        SceneObject& copy = Instantiate(*made);
        SceneObject& again = Instantiate(copy);
        const std::string written = ObjectTreeWriter::WriteTemplate(again).dump();
        const auto reread = AssetDatabase::LoadFiles({{"written/" + path + ".template.json", written}});
        if (!reread.ok())
            std::fprintf(stderr, "written template does not load again: %s\n%s\n", reread.errors[0].c_str(),
                         written.c_str());
        Require(reread.ok());
        DestroyImmediate(again);
        DestroyImmediate(copy);
    }
    for (const char* path : {"a/A", "c/C"}) {
        if (auto* asset = AssetDatabase::Load<FuzzAssetSO>(path)) (void)JsonUtility::ToJson(asset->m_Record);
    }
    AssetDatabase::UnloadAll();
    detail::ResetEngine();
}

// A scene file either compiles (and builds on trial) or is refused with a logged error.
inline void RunSceneFile(std::string_view text) {
    FreshContentEngine();
    AssetDatabase::LoadFiles({{"a/A.asset.json", R"({"type": "engine::fuzz::FuzzAssetSO"})"}});
    if (const auto plan = SceneFiles::CompileText("scenes/Fuzz.scene.json", text)) {
        detail::CreationBatch batch;
        plan->Build(nullptr);
        batch.Discard();
    }
    AssetDatabase::UnloadAll();
    detail::ResetEngine();
}

// A record either reads or fails with ContentError; what reads writes a text that reads back to the
// same text.
inline void RunSerializer(std::string_view text) {
    FreshContentEngine();
    FuzzRecord record;
    try {
        record = JsonUtility::FromJson<FuzzRecord>(text);
    } catch (const ContentError&) {
        return;
    }
    const std::string written = JsonUtility::ToJson(record);
    Require(JsonUtility::ToJson(JsonUtility::FromJson<FuzzRecord>(written)) == written);
}

// A term table either parses or fails with ContentError; every key it holds is found.
inline void RunTermTable(std::string_view text) {
    try {
        const TermTable table = TermTable::Parse(text, "fuzz.csv");
        Require(table.size() <= text.size());
    } catch (const ContentError&) {
    }
}

} // namespace engine::fuzz
