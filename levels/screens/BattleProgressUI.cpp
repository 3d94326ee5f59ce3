/*
 * Resets a slider when a run of sub-waves starts and moves it one step as fights end. isShowing
 * spans the whole run: it drops later starts, so the counters and nodes are set once per run, and
 * it falls only when the closing tween lands on 1. The start handler has to run first, since it
 * supplies the divisor that the end handler uses.
 */
#include "levels/screens/BattleProgressUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Format.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweenShortcuts.h"
#include "levels/phases/RPGPhase.h"
#include "levels/screens/WaveProgress.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <cstddef>

void BattleProgressUI::Awake() {
    RPGPhase::OnStartFight.Add(this, &BattleProgressUI::OnStartFight);
    RPGPhase::OnEndFight.Add(this, &BattleProgressUI::OnEndFight);
}

void BattleProgressUI::OnDestroy() {
    RPGPhase::OnStartFight.Remove(this, &BattleProgressUI::OnStartFight);
    RPGPhase::OnEndFight.Remove(this, &BattleProgressUI::OnEndFight);
    if (engine::Slider* bar = slider.get()) engine::DOKill(*bar);
}

void BattleProgressUI::OnStartFight(int32_t subWaveCount) {
    if (isShowing) return;
    if (Corvane::CanvasGroupVisibility* panel = visibility.get()) panel->Show();
    isShowing = true;
    const WaveProgress progress = WaveProgress::OfCurrentLevel();
    if (engine::RichText* text = waveTxt.get())
        text->text(engine::Format("WAVE {0}/{1}", progress.wave + 1, progress.waves));
    maxSubWave = subWaveCount;
    currentSubWaveIndex = 0;
    if (engine::Slider* bar = slider.get()) {
        // A tween still running from an earlier fight would move the bar off the 0 set next.
        engine::DOKill(*bar);
        bar->value(0.0f);
    }
    for (std::size_t j = 0; j < nodes.size(); ++j) {
        if (engine::SceneObject* node = nodes[j].get())
            node->SetActive(static_cast<int32_t>(j) < subWaveCount);
    }
}

void BattleProgressUI::OnEndFight() {
    if (maxSubWave == 0) return;
    ++currentSubWaveIndex;
    engine::Slider* bar = slider.get();
    if (bar == nullptr) return;
    // With 4 sub-waves the targets are 0.25, 0.5, 0.75 and 1; equal counts divide to exactly 1.0f,
    // which the completion check depends on.
    const float target = static_cast<float>(currentSubWaveIndex) / static_cast<float>(maxSubWave);
    const engine::Ref<engine::Slider> held(bar);
    const engine::Ref<BattleProgressUI> self(this);
    // The callback may run after either object is gone, so it holds refs and looks both up again
    // instead of keeping raw pointers.
    engine::DOValue(*bar, target, k_SliderDuration)->OnComplete([held, self] {
        const engine::Slider* live = held.get();
        BattleProgressUI* view = self.get();
        if (live != nullptr && view != nullptr && live->value() == 1.0f) view->isShowing = false;
    });
}

void BattleProgressUI::Reflect(engine::TypeBuilder<BattleProgressUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("waveTxt", &BattleProgressUI::waveTxt);
    t.Field("slider", &BattleProgressUI::slider);
    t.Field("nodes", &BattleProgressUI::nodes);
    t.Field("visibility", &BattleProgressUI::visibility);
}
