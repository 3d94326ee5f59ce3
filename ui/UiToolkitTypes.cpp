#include "ui/UiToolkitTypes.h"

#include "core/CoreTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "ui/GridLayoutGroup3D.h"
#include "ui/LazyTransform.h"
#include "ui/RectTransformData.h"
#include "ui/TransformData.h"
#include "ui/VideoRecordingFingerController.h"
#include "levels/CustomScrollRect.h"
#include "levels/PolyPath.h"
#include "ui/geometry/Bezier.h"
#include "ui/geometry/BezierLineRenderer.h"
#include "ui/geometry/BezierLoft.h"
#include "ui/geometry/PolyPathLineRenderer.h"
#include "ui/rendering/CustomDepthTextureRenderer.h"
#include "ui/rendering/MaterialPropertySetter.h"
#include "ui/rendering/TextureSize.h"
#include "ui/scroll/InfiniteScroll.h"
#include "ui/scroll/InfiniteScrollItem.h"
#include "ui/scroll/RecycleListView.h"
#include "ui/scroll/UnendingScroll.h"
#include "ui/message/MessageManager.h"
#include "ui/progress/AbstractProgressBar.h"
#include "ui/progress/AdvancedSlider.h"
#include "ui/progress/ColorOrGradient.h"
#include "ui/progress/CompoundProgressBar.h"
#include "ui/progress/ImageProgressBar.h"
#include "ui/progress/ProgressBar.h"
#include "ui/progress/ProgressBarVFX.h"
#include "ui/progress/SlicedFilledImage.h"
#include "ui/progress/SlicedFilledProgressBar.h"
#include "ui/progress/TextProgressBar.h"
#include "ui/text/FloatValueTextUI.h"
#include "ui/tutorial/ForceClickUI.h"
#include "ui/widgets/CanvasSortOrderUpdater.h"
#include "ui/text/IntValueTextUI.h"
#include "ui/text/StringValueTextUI.h"
#include "ui/text/TextAdapter.h"
#include "ui/visibility/AnimationConfigSO.h"
#include "ui/visibility/CanvasGroupVisibility.h"
#include "ui/visibility/ComposeCanvasElementVisibilityController.h"
#include "ui/visibility/CustomCanvasGroupVisibility.h"
#include "ui/visibility/EZAnimColor.h"
#include "ui/visibility/EZAnimFloat.h"
#include "ui/visibility/EZAnimSequence.h"
#include "ui/visibility/EZAnimTextCount.h"
#include "ui/visibility/EZAnimVector2.h"
#include "ui/visibility/EZAnimVector3.h"
#include "ui/visibility/EZAnimVisibility.h"
#include "ui/visibility/RectTransformTween.h"
#include "ui/visibility/ScaleTweeningVisibilityAnimation.h"
#include "ui/visibility/ScaleUpVisibility.h"
#include "ui/visibility/SetActiveVisibilityAnimation.h"
#include "ui/visibility/TranslateTweeningVisibilityAnimation.h"
#include "ui/visibility/TweeningAnimationVisibility.h"
#include "ui/visibility/ZoomingVisibility.h"

#include <cstdint>
#include <string>

namespace {

void RegisterVisibilityTypes() {
    engine::Register<Corvane::CanvasGroupVisibility>();
    engine::Register<Corvane::ComposeCanvasElementVisibilityController>();
    engine::Register<Corvane::RectTransformTween>();
    engine::Register<EZAnimVisibility>();
    engine::Register<TweeningAnimationVisibility>();
    engine::Register<ZoomingVisibility>();
    engine::Register<ScaleUpVisibility>();
    engine::Register<CustomCanvasGroupVisibility>();

    engine::Register<VisibilityState>();
    engine::Register<AbstractTweeningVisibilityAnimation::AnimationConfigPair>();
    engine::Register<TranslateTweeningVisibilityAnimation::PositionProperty>();
    engine::Register<AbstractTweeningVisibilityAnimation>();
    engine::Register<ScaleTweeningVisibilityAnimation>();
    engine::Register<TranslateTweeningVisibilityAnimation>();
    engine::Register<SetActiveVisibilityAnimation>();
    engine::Register<AnimationConfig>();
    engine::Register<AnimationConfigSO>();
}

void RegisterValueAnimationTypes() {
    engine::Register<EZAnimBase>();
    engine::Register<Corvane::EZAnim<engine::Color>>("Corvane::EZAnim<Color>");
    engine::Register<Corvane::EZAnim<float>>("Corvane::EZAnim<float>");
    engine::Register<Corvane::EZAnim<engine::Vector2>>("Corvane::EZAnim<Vector2>");
    engine::Register<Corvane::EZAnim<engine::Vector3>>("Corvane::EZAnim<Vector3>");
    engine::Register<Corvane::EZAnimEvent<float>>("Corvane::EZAnimEvent<float>");
    engine::Register<Corvane::EZAnimEvent<engine::Vector2>>("Corvane::EZAnimEvent<Vector2>");
    engine::Register<Corvane::EZAnimEvent<engine::Vector3>>("Corvane::EZAnimEvent<Vector3>");
    engine::Register<Corvane::EZAnimColor>();
    engine::Register<Corvane::EZAnimFloat>();
    engine::Register<Corvane::EZAnimVector2>();
    engine::Register<Corvane::EZAnimVector3>();
    engine::Register<Corvane::EZAnimTextCount>();
    engine::Register<Corvane::EZAnimSequence::EZAnimInfo>();
    engine::Register<Corvane::EZAnimSequence>();
}

void RegisterTextTypes() {
    engine::Register<Tessarine::GUI::TextAdapter::TextType>();
    engine::Register<Tessarine::GUI::TextAdapter>();
    engine::Register<ValueTextUI<std::int32_t>>("ValueTextUI<int>");
    engine::Register<ValueTextUI<float>>("ValueTextUI<float>");
    engine::Register<ValueTextUI<std::string>>("ValueTextUI<string>");
    engine::Register<IntValueTextUI>();
    engine::Register<FloatValueTextUI>();
    engine::Register<StringValueTextUI>();
}

void RegisterLayoutTypes() {
    engine::Register<TransformData>();
    engine::Register<RectTransformData>();
    engine::Register<GridLayoutGroup3D>();
    engine::Register<LazyTransform::UpdateMode>();
    engine::Register<LazyTransform>();
    engine::Register<VideoRecordingFingerController>();
}

void RegisterProgressBarTypes() {
    using namespace Tessarine::GUI;
    engine::Register<ColorOrGradient::Mode>();
    engine::Register<ColorOrGradient>();
    engine::Register<AbstractProgressBar>();
    engine::Register<ProgressBar::RangeValueType>();
    engine::Register<ProgressBar::ProgressBarConfig>();
    engine::Register<ProgressBar>();
    engine::Register<ImageProgressBar>();
    engine::Register<TextProgressBar::TextFormat>();
    engine::Register<TextProgressBar>();
    engine::Register<CompoundProgressBar>();
    engine::Register<SlicedFilledImage>();
    engine::Register<SlicedFilledProgressBar>();
    engine::Register<AdvancedSlider>();
    engine::Register<ProgressBarVFX>();
}

void RegisterMessageTypes() {
    engine::Register<Corvane::UI::MessageManager>();
    engine::Register<CanvasSortOrderUpdater>();
    engine::Register<Corvane::UI::ForceClickUI>();
}

// Recycling and endless lists, curves and lofted meshes, rendering helpers.
void RegisterListTypes() {
    engine::Register<CustomScrollRect>();
    engine::Register<Corvane::RecycleListView>();
    engine::Register<InfiniteScrollItem>();
    engine::Register<InfiniteScroll>();
    engine::Register<UnendingScroll>();
}

void RegisterCurveTypes() {
    engine::Register<Corvane::PolyPath::Point>();
    engine::Register<Corvane::PolyPath>();
    engine::Register<Corvane::Bezier::Point>();
    engine::Register<Corvane::Bezier>();
    engine::Register<Corvane::BezierLineRenderer>();
    engine::Register<Corvane::BezierLoft>();
    engine::Register<Corvane::PolyPathLineRenderer>();
}

void RegisterRenderingHelperTypes() {
    using Tessarine::Optimizations::MaterialPropertySetter;
    engine::Register<CustomDepthTextureRenderer>();
    engine::Register<MaterialPropertySetter::MaterialProperty>();
    engine::Register<MaterialPropertySetter>();
    engine::Register<TextureSize::TextureSizeOption>();
    engine::Register<TextureSize>();
}

} // namespace

void RegisterUiToolkitTypes() {
    // Registration is idempotent: the variables, ranges and format configs come from core.
    RegisterCoreTypes();
    RegisterVisibilityTypes();
    RegisterValueAnimationTypes();
    RegisterTextTypes();
    RegisterLayoutTypes();
    RegisterProgressBarTypes();
    RegisterMessageTypes();
    RegisterListTypes();
    RegisterCurveTypes();
    RegisterRenderingHelperTypes();
}
