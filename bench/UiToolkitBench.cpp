// 100 visibility controllers showing and hiding at once, against the tween engine running the same
// number of tweens with nothing around them. The argument is the number of frames between flips: every
// that many frames each panel flips between show and hide, and each fade or slide lasts exactly that
// long. With 30 (0.5 s) every frame has 100 animations running and every 30th starts 100 new ones;
// with 1,000,000 the animations never end and only the steady per-frame cost is measured.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/object/SceneObject.h"
#include "engine/player/EngineReset.h"
#include "engine/player/FrameLoop.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweenShortcuts.h"
#include "ui/visibility/CanvasGroupVisibility.h"
#include "ui/visibility/RectTransformTween.h"

namespace {

constexpr int k_Panels = 100;
constexpr double k_Frame = 1.0 / 60.0;

int FlipFrames(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}
float Duration(const benchmark::State& state) {
    return static_cast<float>(FlipFrames(state) * k_Frame);
}

// Runs frames, calling flip(show) on the first frame and every FlipFrames after it.
template <class Flip> void RunFlipping(benchmark::State& state, Flip flip) {
    const int flipFrames = FlipFrames(state);
    int frame = 0;
    bool show = true;
    bench::AllocationCounter count(state);
    for (auto _ : state) {
        if (frame++ % flipFrames == 0) {
            flip(show);
            show = !show;
        }
        engine::detail::FrameLoop::RunFrame(k_Frame);
    }
}

std::vector<engine::CanvasGroup*> MakeGroups() {
    std::vector<engine::CanvasGroup*> groups;
    for (int i = 0; i < k_Panels; ++i) {
        groups.push_back(engine::SceneObject::Create("Panel").AddComponent<engine::CanvasGroup>());
    }
    return groups;
}

// The baseline: the fades a canvas-group controller makes (kill, then fade), without the controller.
void BM_RawFades100(benchmark::State& state) {
    engine::detail::ResetEngine();
    const std::vector<engine::CanvasGroup*> groups = MakeGroups();
    const float duration = Duration(state);
    RunFlipping(state, [&groups, duration](bool show) {
        for (engine::CanvasGroup* group : groups) {
            engine::DOKill(*group);
            engine::DOFade(*group, show ? 1.0f : 0.0f, duration);
        }
    });
    engine::detail::ResetEngine();
}
BENCHMARK(BM_RawFades100)->Arg(30)->Arg(1000000);

// The baseline of slides: anchored-position tweens of the same rectangles.
void BM_RawSlides100(benchmark::State& state) {
    engine::detail::ResetEngine();
    std::vector<engine::RectTransform*> rects;
    for (int i = 0; i < k_Panels; ++i) {
        rects.push_back(engine::SceneObject::Create("Panel").AddComponent<engine::RectTransform>());
    }
    const float duration = Duration(state);
    RunFlipping(state, [&rects, duration](bool show) {
        for (engine::RectTransform* rect : rects) {
            engine::DOKill(*rect);
            engine::DOAnchorPos(*rect, {0.0f, show ? 0.0f : -500.0f}, duration)
                ->SetEase(engine::Ease::Linear);
        }
    });
    engine::detail::ResetEngine();
}
BENCHMARK(BM_RawSlides100)->Arg(30)->Arg(1000000);

void BM_CanvasGroupVisibility100(benchmark::State& state) {
    engine::detail::ResetEngine();
    std::vector<Corvane::CanvasGroupVisibility*> panels;
    for (engine::CanvasGroup* group : MakeGroups()) {
        auto* panel = group->sceneObject().AddComponent<Corvane::CanvasGroupVisibility>();
        panel->canvasGroup(group);
        panel->animationTime(Duration(state));
        panels.push_back(panel);
    }
    RunFlipping(state, [&panels](bool show) {
        for (Corvane::CanvasGroupVisibility* panel : panels) {
            show ? panel->Show() : panel->Hide();
        }
    });
    engine::detail::ResetEngine();
}
BENCHMARK(BM_CanvasGroupVisibility100)->Arg(30)->Arg(1000000);

// Slides run on routines rather than tweens; measured against the anchored-position tweens.
void BM_RectTransformTween100(benchmark::State& state) {
    engine::detail::ResetEngine();
    std::vector<Corvane::RectTransformTween*> panels;
    for (int i = 0; i < k_Panels; ++i) {
        engine::SceneObject& object = engine::SceneObject::Create("Panel");
        object.SetActive(false);
        auto* rect = object.AddComponent<engine::RectTransform>();
        auto* panel = object.AddComponent<Corvane::RectTransformTween>();
        panel->container(rect);
        panel->hidePosition({0.0f, -500.0f});
        panel->transitionDuration(Duration(state));
        object.SetActive(true);
        panels.push_back(panel);
    }
    RunFlipping(state, [&panels](bool show) {
        for (Corvane::RectTransformTween* panel : panels) {
            show ? panel->Show() : panel->Hide();
        }
    });
    engine::detail::ResetEngine();
}
BENCHMARK(BM_RectTransformTween100)->Arg(30)->Arg(1000000);

} // namespace
