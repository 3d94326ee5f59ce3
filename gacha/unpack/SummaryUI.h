#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "ui/visibility/ComposeCanvasElementVisibilityController.h"

#include <vector>

class ScaleGridLayoutGroup;

namespace GachaSystem::Core {
struct DuplicateGachaCardsGroup;
} // namespace GachaSystem::Core

namespace Corvane::UnpackAnimation {

class AbstractCardController;

// The grid of a sub-pack's cards, its cells scaled and spaced by the curve over the column count.
class SummaryUI : public ComposeCanvasElementVisibilityController {
public:
    // Shows one card view per group; groups beyond the views are left out with one error (the cards
    // were granted already).
    void SetupCards(const std::vector<GachaSystem::Core::DuplicateGachaCardsGroup>& groups,
                    int32_t fixedColumn);

    ScaleGridLayoutGroup* scaleGridLayoutGroup() const noexcept { return m_ScaleGridLayoutGroup.get(); }
    std::vector<engine::Ref<AbstractCardController>>& cardControllers() noexcept { return m_CardControllers; }
    engine::AnimationCurve& cellScaleAnimationCurve() noexcept { return m_CellScaleAnimationCurve; }

    static void Reflect(engine::TypeBuilder<SummaryUI>& t);

protected:
    void Awake() override;

private:
    engine::Ref<ScaleGridLayoutGroup> m_ScaleGridLayoutGroup;
    engine::AnimationCurve m_CellScaleAnimationCurve;
    std::vector<engine::Ref<AbstractCardController>> m_CardControllers;
    float originalScale = 1.0f;
    engine::Vector2 originalSpacing;
};

} // namespace Corvane::UnpackAnimation
