// Pointer hit test over 500 UI elements against a hand loop doing the same work; frames with a UI.
#include "bench/Instructions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/player/EngineReset.h"
#include "engine/player/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"

namespace {

constexpr int k_Elements = 500;

struct Scene {
    engine::EventSystem* events = nullptr;
    std::vector<engine::RectTransform*> rects;
};

// 500 images in a 25 x 20 grid of 40 x 30 cells on an 1000 x 600 screen, half of them in nested panels.
Scene Build() {
    engine::detail::ResetEngine();
    engine::Screen::SetResolution(1000, 600);
    engine::SceneObject& root = engine::SceneObject::Create("Canvas");
    root.AddComponent<engine::RectTransform>();
    auto* canvas = root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::GraphicRaycaster>();
    canvas->FitToScreen();
    Scene s;
    s.events = engine::SceneObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::Transform* parent = &root.transform();
    for (int i = 0; i < k_Elements; ++i) {
        if (i % 50 == 0) {
            engine::SceneObject& panel = engine::SceneObject::Create("Panel", &root.transform());
            auto* prt = panel.AddComponent<engine::RectTransform>();
            prt->anchorMin({0, 0});
            prt->anchorMax({1, 1});
            prt->sizeDelta({0, 0});
            parent = prt;
        }
        engine::SceneObject& o = engine::SceneObject::Create("Cell", parent);
        auto* rt = o.AddComponent<engine::RectTransform>();
        rt->anchorMin({0, 0});
        rt->anchorMax({0, 0});
        rt->pivot({0, 0});
        rt->sizeDelta({38, 28});
        rt->anchoredPosition({static_cast<float>(i % 25) * 40.0f, static_cast<float>(i / 25) * 30.0f});
        o.AddComponent<engine::Image>();
        s.rects.push_back(rt);
    }
    return s;
}

void BM_UiHitTest500(benchmark::State& state) {
    Scene s = Build();
    engine::PointerEventData e;
    std::vector<engine::RaycastResult> hits;
    hits.reserve(16);
    float x = 0.0f;
    for (auto _ : state) {
        bench::CountedRegion counted;
        e.position = {x, 311.0f};
        x = x >= 990.0f ? 0.0f : x + 13.0f;
        s.events->RaycastAll(e, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_UiHitTest500);

// The same work by hand over the same rectangles: each one's world corners read from its transform,
// every hit kept, and the hits sorted front to back (later siblings first), as the raycaster does.
void BM_HandHitTest500(benchmark::State& state) {
    Scene s = Build();
    struct Hit {
        int order;
        engine::RectTransform* rect;
    };
    std::vector<Hit> hits;
    hits.reserve(16);
    float x = 0.0f;
    for (auto _ : state) {
        bench::CountedRegion counted;
        const float px = x, py = 311.0f;
        x = x >= 990.0f ? 0.0f : x + 13.0f;
        hits.clear();
        for (int i = 0; i < k_Elements; ++i) {
            engine::RectTransform* rt = s.rects[static_cast<size_t>(i)];
            engine::Vector3 corners[4];
            rt->GetWorldCorners(corners);
            if (px >= corners[0].x && px <= corners[2].x && py >= corners[0].y && py <= corners[2].y)
                hits.push_back({i, rt});
        }
        std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.order > b.order; });
        benchmark::DoNotOptimize(hits.data());
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_HandHitTest500);

// A frame of a canvas of 20 lists of 10 texts each, against an empty frame: with nothing changing the
// UI adds almost nothing; with one text changing per frame one list is laid out again.
constexpr int k_Lists = 20;
constexpr int k_Items = 10;

std::vector<engine::Text*> BuildLists() {
    engine::detail::ResetEngine();
    engine::Screen::SetResolution(1000, 600);
    engine::SceneObject& root = engine::SceneObject::Create("Canvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>()->FitToScreen();
    std::vector<engine::Text*> texts;
    for (int l = 0; l < k_Lists; ++l) {
        engine::SceneObject& list = engine::SceneObject::Create("List", &root.transform());
        auto* rt = list.AddComponent<engine::RectTransform>();
        rt->anchoredPosition(
            {static_cast<float>(l % 5) * 200.0f - 400.0f, static_cast<float>(l / 5) * 150.0f});
        rt->sizeDelta({190, 140});
        auto* group = list.AddComponent<engine::VerticalLayoutGroup>();
        group->childForceExpandHeight = false;
        for (int i = 0; i < k_Items; ++i) {
            engine::SceneObject& item = engine::SceneObject::Create("Item", &list.transform());
            item.AddComponent<engine::RectTransform>();
            auto* text = item.AddComponent<engine::Text>();
            text->text("item");
            texts.push_back(text);
        }
    }
    engine::detail::FrameLoop::RunFrame(1.0 / 60.0);
    return texts;
}

void BM_FrameEmpty(benchmark::State& state) {
    engine::detail::ResetEngine();
    engine::detail::FrameLoop::RunFrame(1.0 / 60.0);
    for (auto _ : state) {
        bench::CountedRegion counted;
        engine::detail::FrameLoop::RunFrame(1.0 / 60.0);
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_FrameEmpty);

void BM_FrameUiQuiet(benchmark::State& state) {
    BuildLists();
    for (auto _ : state) {
        bench::CountedRegion counted;
        engine::detail::FrameLoop::RunFrame(1.0 / 60.0);
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_FrameUiQuiet);

void BM_FrameUiOneTextChanging(benchmark::State& state) {
    const std::vector<engine::Text*> texts = BuildLists();
    const int before = engine::LayoutRebuilder::rebuiltCount();
    int n = 0;
    for (auto _ : state) {
        bench::CountedRegion counted;
        texts[0]->text(n++ % 2 == 0 ? "item\nitem" : "item"); // a change every frame, the first included
        engine::detail::FrameLoop::RunFrame(1.0 / 60.0);
    }
    state.counters["layouts/frame"] =
        benchmark::Counter(static_cast<double>(engine::LayoutRebuilder::rebuiltCount() - before),
                           benchmark::Counter::kAvgIterations);
    engine::detail::ResetEngine();
}
BENCHMARK(BM_FrameUiOneTextChanging);

// The same canvas laid out in full every frame, as the frame did before layouts were marked.
void BM_FrameUiFullLayout(benchmark::State& state) {
    BuildLists();
    for (auto _ : state) {
        bench::CountedRegion counted;
        engine::detail::FrameLoop::RunFrame(1.0 / 60.0);
        engine::Canvas::ForceUpdateCanvases();
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_FrameUiFullLayout);

} // namespace
