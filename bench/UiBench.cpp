// Pointer hit test over 500 UI elements against a hand loop testing the same rectangles.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/EngineReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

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
        e.position = {x, 311.0f};
        x = x >= 990.0f ? 0.0f : x + 13.0f;
        s.events->RaycastAll(e, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    engine::detail::ResetEngine();
}
BENCHMARK(BM_UiHitTest500);

// The same rectangles as plain world-space boxes, tested in a flat loop.
void BM_HandHitTest500(benchmark::State& state) {
    struct Box {
        float x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    for (int i = 0; i < k_Elements; ++i) {
        const float x = static_cast<float>(i % 25) * 40.0f, y = static_cast<float>(i / 25) * 30.0f;
        boxes.push_back({x, y, x + 38.0f, y + 28.0f});
    }
    float x = 0.0f;
    for (auto _ : state) {
        const float px = x, py = 311.0f;
        x = x >= 990.0f ? 0.0f : x + 13.0f;
        int top = -1;
        for (int i = 0; i < k_Elements; ++i) {
            const Box& b = boxes[static_cast<size_t>(i)];
            if (px >= b.x0 && px <= b.x1 && py >= b.y0 && py <= b.y1) top = i;
        }
        benchmark::DoNotOptimize(top);
    }
}
BENCHMARK(BM_HandHitTest500);

} // namespace
