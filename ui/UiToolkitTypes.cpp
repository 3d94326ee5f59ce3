/*
 * Gathers the engine registrations of the UI toolkit behind one function, RegisterUiToolkitTypes.
 * It has the core types registered first and then runs one helper per subject area. The helpers
 * sit in an unnamed namespace, so other source files cannot call them singly; they return nothing,
 * and their whole effect is on the engine's registrations. Within a helper, a nested type is
 * registered before the class that encloses it. A new type needs its header included above and a
 * line in the matching helper.
 */
#include "ui/UiToolkitTypes.h"

#include "core/CoreTypes.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "ui/GridLayoutGroup3D.h"
#include "ui/LazyTransform.h"
#include "ui/RectTransformData.h"
#include "ui/TransformData.h"
#include "ui/VideoRecordingFingerController.h"
#include "ui/geometry/Bezier.h"
#include "ui/geometry/BezierLineRenderer.h"
#include "ui/geometry/BezierLoft.h"
#include "ui/geometry/PolyPathLineRenderer.h"
#include "ui/message/MessageManager.h"
#include "ui/navigation/ButtonType.h"
#include "ui/navigation/CustomDockerButton.h"
#include "ui/navigation/CustomDockerController.h"
#include "ui/navigation/DockerButton.h"
#include "ui/navigation/DockerController.h"
#include "ui/navigation/DockerTab.h"
#include "ui/navigation/MainTabUnit.h"
#include "ui/navigation/QuindleDockerEventCode.h"
#include "ui/navigation/TabbarController.h"
#include "ui/navigation/Tabview.h"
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
#include "ui/rendering/CustomDepthTextureRenderer.h"
#include "ui/rendering/MaterialPropertySetter.h"
#include "ui/rendering/TextureSize.h"
#include "ui/responses/AnimationSelectionResponse.h"
#include "ui/responses/ButtonAnimationResponse.h"
#include "ui/responses/HapticSelectionResponse.h"
#include "ui/responses/OutlineImageSelectionResponse.h"
#include "ui/responses/ScaleButtonAnimationResponse.h"
#include "ui/scroll/AutoMoveNextScrollSnap.h"
#include "ui/scroll/CentralSnapScrollView.h"
#include "ui/scroll/HorizontalScrollSnap.h"
#include "ui/scroll/InfiniteScroll.h"
#include "ui/scroll/InfiniteScrollItem.h"
#include "ui/scroll/RecycleListView.h"
#include "ui/scroll/SnappableScrollView.h"
#include "ui/scroll/UnendingScroll.h"
#include "ui/text/FloatValueTextUI.h"
#include "ui/text/IntValueTextUI.h"
#include "ui/text/StringValueTextUI.h"
#include "ui/text/TextAdapter.h"
#include "ui/tutorial/ForceClickUI.h"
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
#include "ui/widgets/AnimationEventListener.h"
#include "ui/widgets/AnimationEventTrigger.h"
#include "ui/widgets/CanvasSortOrderUpdater.h"
#include "ui/widgets/ConfettiParticleUI.h"
#include "ui/widgets/CustomToggle.h"
#include "ui/widgets/GrayscaleUI.h"
#include "ui/widgets/GridResizer.h"
#include "ui/widgets/MultiImageButton.h"
#include "ui/widgets/MultiImageTargetGraphics.h"
#include "ui/widgets/RandomCardUI.h"
#include "ui/widgets/ScaleGridLayoutGroup.h"
#include "ui/widgets/ScreenClampedUI.h"
#include "ui/widgets/SettingsMenuContainer.h"
#include "ui/widgets/SettingsMenuToggleButton.h"
#include "ui/widgets/SimpleSpring.h"
#include "ui/widgets/TextCopier.h"
#include "ui/widgets/URLButton.h"

#include <cstdint>
#include <string>

namespace {

// Two families share this group: first the visibility components, then the tweening animations
// with the state, pair and configuration types that go with them.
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
    // AnimationConfigPair is a nested type and is registered under its own entry; registering the
    // enclosing class does not stand in for it.
    engine::Register<AbstractTweeningVisibilityAnimation::AnimationConfigPair>();
    engine::Register<TranslateTweeningVisibilityAnimation::PositionProperty>();
    engine::Register<AbstractTweeningVisibilityAnimation>();
    engine::Register<ScaleTweeningVisibilityAnimation>();
    engine::Register<TranslateTweeningVisibilityAnimation>();
    engine::Register<SetActiveVisibilityAnimation>();
    engine::Register<AnimationConfig>();
    engine::Register<AnimationConfigSO>();
}

// Each template instance is a separate type to the engine and needs its own line. Animating a
// further value type therefore takes a new EZAnim line here, besides a line for any concrete class
// built for it.
void RegisterValueAnimationTypes() {
    engine::Register<EZAnimBase>();
    // Template instances are given their name as text, while the ordinary classes in these helpers
    // pass none. The text is chosen by hand and leaves out the engine namespace, so it does not
    // change when the C++ spelling does.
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
    // The sequence's nested info type goes first, then the sequence itself.
    engine::Register<Corvane::EZAnimSequence::EZAnimInfo>();
    engine::Register<Corvane::EZAnimSequence>();
}

// Covers the text adapter with its nested type, and the value texts: three instances of the
// ValueTextUI template followed by the int, float and string classes.
void RegisterTextTypes() {
    engine::Register<Tessarine::GUI::TextAdapter::TextType>();
    engine::Register<Tessarine::GUI::TextAdapter>();
    // The registered name says int although the C++ argument is std::int32_t; code that looks the
    // type up by name has to use the registered spelling.
    engine::Register<ValueTextUI<std::int32_t>>("ValueTextUI<int>");
    engine::Register<ValueTextUI<float>>("ValueTextUI<float>");
    engine::Register<ValueTextUI<std::string>>("ValueTextUI<string>");
    engine::Register<IntValueTextUI>();
    engine::Register<FloatValueTextUI>();
    engine::Register<StringValueTextUI>();
}

// Holds the types whose headers lie directly under ui/, which is why the finger controller is
// found here beside the layout and transform types.
void RegisterLayoutTypes() {
    engine::Register<TransformData>();
    engine::Register<RectTransformData>();
    engine::Register<GridLayoutGroup3D>();
    // This enum's values are listed by ZR_ENUM beside the class, not in a Reflect method.
    // LazyTransform's updateMode field has this type, so the enum is registered just before the
    // class.
    engine::Register<LazyTransform::UpdateMode>();
    engine::Register<LazyTransform>();
    engine::Register<VideoRecordingFingerController>();
}

// The using directive is kept inside the function, so the short names of Tessarine::GUI do not
// spread to the other helpers, which write their namespaces out.
void RegisterProgressBarTypes() {
    using namespace Tessarine::GUI;
    engine::Register<ColorOrGradient::Mode>();
    engine::Register<ColorOrGradient>();
    // The abstract bar comes ahead of the concrete bars. The slider and the effect component
    // belong to this group too, so a change to the bars' shared types should be checked against
    // them as well.
    engine::Register<AbstractProgressBar>();
    engine::Register<ProgressBar::RangeValueType>();
    engine::Register<ProgressBar::ProgressBarConfig>();
    engine::Register<ProgressBar>();
    engine::Register<ImageProgressBar>();
    engine::Register<TextProgressBar::TextFormat>();
    engine::Register<TextProgressBar>();
    engine::Register<CompoundProgressBar>();
    // The image is registered on its own, ahead of the progress bar of the same prefix, because it
    // is a type in its own right.
    engine::Register<SlicedFilledImage>();
    engine::Register<SlicedFilledProgressBar>();
    engine::Register<AdvancedSlider>();
    engine::Register<ProgressBarVFX>();
}

// ForceClickUI is registered here because it shares the Corvane::UI namespace with the message
// manager, although its header lies in the tutorial folder.
void RegisterMessageTypes() {
    engine::Register<Corvane::UI::MessageManager>();
    engine::Register<Corvane::UI::ForceClickUI>();
}

void RegisterResponseTypes() {
    // Enums of other modules that these fields hold (registration is idempotent).
    engine::Register<HapticTypes>();
    // Registered here as well as wherever its own module does so; a repeated call is harmless, so
    // this group does not depend on that module having run first.
    engine::Register<RarityType>();
    engine::Register<AnimationSelectionResponse>();
    engine::Register<HapticSelectionResponse>();
    engine::Register<OutlineImageSelectionResponse::OutlineSelectionBehaviour>();
    engine::Register<OutlineImageSelectionResponse>();
    engine::Register<ButtonAnimationResponse>();
    engine::Register<ScaleButtonAnimationResponse>();
}

// The final statement registers no type: it binds an event name to a member function. That name is
// text, so renaming the C++ method leaves it alone, whereas changing the text cuts off clips that
// still use the old name.
void RegisterWidgetTypes() {
    engine::Register<MultiImageTargetGraphics>();
    engine::Register<MultiImageButton>();
    engine::Register<GrayscaleUI>();
    engine::Register<GridResizer::ResizeInfo>();
    engine::Register<GridResizer>();
    engine::Register<ScaleGridLayoutGroup>();
    engine::Register<CustomToggle>();
    engine::Register<ConfettiParticleUI>();
    engine::Register<CanvasSortOrderUpdater>();
    // The mapping is a nested type of the card, registered ahead of it. RarityType is already
    // registered by this point, because the response group runs before this one.
    engine::Register<RandomCardUI::RarityBackgroundMapping>();
    engine::Register<RandomCardUI>();
    engine::Register<ScreenClampedUI>();
    engine::Register<AnimationEventTrigger>();
    // EventTuple is nested in the listener and needs this line of its own.
    engine::Register<AnimationEventListener::EventTuple>();
    engine::Register<AnimationEventListener>();
    engine::Register<SimpleSpring>();
    engine::Register<TextCopier>();
    // Clips reach the relay through the animation-event name.
    engine::AnimationEvents::Register("TriggerAnimationEvent", &AnimationEventTrigger::TriggerAnimationEvent);
}

// Snapping scroll views only; the recycling and endless lists are registered by RegisterListTypes.
void RegisterScrollViewTypes() {
    engine::Register<Tessarine::GUI::SnappableScrollView>();
    engine::Register<Corvane::CentralSnapScrollView>();
    engine::Register<HorizontalScrollSnap>();
    engine::Register<QKM::IAP::AutoMoveNextScrollSnap>();
}

void RegisterNavigationTypes() {
    engine::Register<ButtonType>();
    // Event codes go through core's own function rather than engine::Register, unlike the plain
    // enum ButtonType above. A further event code enum of this kind would follow this line.
    core::RegisterEventCodeEnum<QuindleDockerEventCode>();
    engine::Register<DockerTab>();
    engine::Register<DockerButton>();
    engine::Register<CustomDockerButton>();
    engine::Register<DockerController>();
    engine::Register<CustomDockerController>();
    // TabButton is nested in the tab bar controller, so it goes in ahead of it.
    engine::Register<Corvane::TabbarController::TabButton>();
    engine::Register<Corvane::TabbarController>();
    engine::Register<Corvane::Tabview>();
    engine::Register<Corvane::MainTabUnit>();
}

// Keeps the settings menu's container and toggle button together with the URL button, apart from
// the general widgets.
void RegisterSettingsMenuTypes() {
    engine::Register<SettingsMenuContainer>();
    engine::Register<SettingsMenuToggleButton>();
    engine::Register<URLButton>();
}

// Recycling and endless lists, curves and lofted meshes, rendering helpers.
// (The drag relay CustomScrollRect is a level component: RegisterLevelsTypes.)
void RegisterListTypes() {
    // These four are separate list components; InfiniteScrollItem is a class of its own and not
    // nested in InfiniteScroll, so it has a header and an entry of its own.
    engine::Register<Corvane::RecycleListView>();
    engine::Register<InfiniteScrollItem>();
    engine::Register<InfiniteScroll>();
    engine::Register<UnendingScroll>();
}

// (The route PolyPath is a level component: RegisterLevelsTypes.)
void RegisterCurveTypes() {
    // Point is nested in Bezier and is registered before it; the line renderer and the loft follow
    // the curve.
    engine::Register<Corvane::Bezier::Point>();
    engine::Register<Corvane::Bezier>();
    engine::Register<Corvane::BezierLineRenderer>();
    engine::Register<Corvane::BezierLoft>();
    engine::Register<Corvane::PolyPathLineRenderer>();
}

// The local using declaration shortens only MaterialPropertySetter, whose nested MaterialProperty
// is also reached through it. The other types here are in the global namespace.
void RegisterRenderingHelperTypes() {
    using Tessarine::Optimizations::MaterialPropertySetter;
    engine::Register<CustomDepthTextureRenderer>();
    engine::Register<MaterialPropertySetter::MaterialProperty>();
    engine::Register<MaterialPropertySetter>();
    engine::Register<TextureSize::TextureSizeOption>();
    engine::Register<TextureSize>();
}

} // namespace

// The one entry point visible to other source files. A new helper has no effect until it is called
// here, since nothing finds the helpers by itself. Calling this function again runs every group
// once more, which the idempotent type registration allows.
void RegisterUiToolkitTypes() {
    // Registration is idempotent: the variables, ranges and format configs come from core.
    RegisterCoreTypes();
    // The groups that follow can count on the core types being registered. RegisterResponseTypes
    // should stay ahead of RegisterWidgetTypes if the rarity enum is to be registered before the
    // card widget.
    RegisterVisibilityTypes();
    RegisterValueAnimationTypes();
    RegisterTextTypes();
    RegisterLayoutTypes();
    RegisterProgressBarTypes();
    RegisterMessageTypes();
    RegisterResponseTypes();
    RegisterWidgetTypes();
    RegisterScrollViewTypes();
    RegisterNavigationTypes();
    RegisterSettingsMenuTypes();
    RegisterListTypes();
    RegisterCurveTypes();
    RegisterRenderingHelperTypes();
}
