/*
 * Fills a summary grid with one card view per card group and resizes the grid for the requested
 * column count. Awake records the grid's initial scale and spacing, and SetupCards derives its
 * layout from those two values, so Awake has to run before the first setup. The card views are not
 * created here but reused from a reflected list.
 */
#include "gacha/unpack/SummaryUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "gacha/DuplicateGachaCardsGroup.h"
#include "gacha/unpack/CardController.h"
#include "ui/widgets/ScaleGridLayoutGroup.h"

#include <string>

namespace Corvane::UnpackAnimation {

void SummaryUI::Awake() {
    if (ScaleGridLayoutGroup* grid = m_ScaleGridLayoutGroup.get()) {
        originalScale = grid->cellScale;
        originalSpacing = grid->spacing;
    }
}

void SummaryUI::SetupCards(const std::vector<GachaSystem::Core::DuplicateGachaCardsGroup>& groups,
                           int32_t fixedColumn) {
    // Hiding the whole list first clears an earlier, larger setup: after 8 groups, a setup with 3
    // would otherwise leave five old cards visible.
    for (const engine::Ref<AbstractCardController>& view : m_CardControllers) {
        if (view) view->sceneObject().SetActive(false);
    }
    const size_t shown = groups.size() < m_CardControllers.size() ? groups.size() : m_CardControllers.size();
    for (size_t i = 0; i < shown; ++i) {
        if (AbstractCardController* view = m_CardControllers[i].get()) {
            view->sceneObject().SetActive(true);
            view->Setup(groups[i], true);
        }
    }
    if (shown < groups.size()) {
        engine::Log::Error("The summary \"" + name() + "\" has " + std::to_string(m_CardControllers.size()) +
                           " card views for " + std::to_string(groups.size()) + " card groups; " +
                           std::to_string(groups.size() - shown) + " are not shown");
    }
    if (ScaleGridLayoutGroup* grid = m_ScaleGridLayoutGroup.get()) {
        const float factor = m_CellScaleAnimationCurve.Evaluate(static_cast<float>(fixedColumn));
        grid->fixedColumn = fixedColumn;
        // Scaling from the recorded originals keeps repeated setups from compounding: a factor of
        // 0.5 applied twice still gives half the original size, not a quarter.
        grid->cellScale = originalScale * factor;
        grid->spacing = originalSpacing * factor;
        grid->UpdateView();
    }
}

void SummaryUI::Reflect(engine::TypeBuilder<SummaryUI>& t) {
    t.Base<ComposeCanvasElementVisibilityController>();
    t.Field("scaleGridLayoutGroup", &SummaryUI::m_ScaleGridLayoutGroup).Private();
    t.Field("cellScaleAnimationCurve", &SummaryUI::m_CellScaleAnimationCurve).Private();
    t.Field("cardControllers", &SummaryUI::m_CardControllers).Private();
}

} // namespace Corvane::UnpackAnimation
