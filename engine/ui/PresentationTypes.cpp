/*
 * Describes the UI, animation, render and audio types to TypeBuilder and registers those listed at
 * the end. A Reflect function gives the type a name, names its base if it has one, and pairs field
 * strings with member pointers. Fields of a base are left to the base's own Reflect, so a chain
 * such as Text, TextBase, Graphic has to stay linked through Base. The strings are separate from
 * the C++ names: a member can be renamed freely, while a changed string changes the name under
 * which the field is known.
 */
#include "engine/ui/PresentationTypes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/EventSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

// ---- plain records

void RectOffset::Reflect(TypeBuilder<RectOffset>& t) {
        // The four edges are the whole state. horizontal() and vertical() are computed from them
        // on each call, so left 4 and right 6 give 10 with no stored total to keep in step.
        t.Name("engine::RectOffset");
        t.Field("left", &RectOffset::left);
        t.Field("right", &RectOffset::right);
        t.Field("top", &RectOffset::top);
        t.Field("bottom", &RectOffset::bottom);
}

// The strings carry an m_ prefix that the members do not have, so neither spelling can be derived
// from the other by habit; copy the string exactly when touching an entry. As a plain record the
// block has no Base.
void ColorBlock::Reflect(TypeBuilder<ColorBlock>& t) {
        t.Name("engine::ColorBlock");
        t.Field("m_NormalColor", &ColorBlock::normalColor);
        t.Field("m_HighlightedColor", &ColorBlock::highlightedColor);
        t.Field("m_PressedColor", &ColorBlock::pressedColor);
        t.Field("m_SelectedColor", &ColorBlock::selectedColor);
        t.Field("m_DisabledColor", &ColorBlock::disabledColor);
        t.Field("m_ColorMultiplier", &ColorBlock::colorMultiplier);
        t.Field("m_FadeDuration", &ColorBlock::fadeDuration);
}

// Reflect describes the type and has no instance at hand, so it cannot choose by mode: the
// constants and the curves are all listed, whichever of them a given curve uses.
void MinMaxCurve::Reflect(TypeBuilder<MinMaxCurve>& t) {
        t.Name("engine::MinMaxCurve");
        t.Field("m_Mode", &MinMaxCurve::mode);
        t.Field("m_ConstantMin", &MinMaxCurve::constantMin);
        t.Field("m_ConstantMax", &MinMaxCurve::constantMax);
        t.Field("m_CurveMultiplier", &MinMaxCurve::curveMultiplier);
        t.Field("m_CurveMin", &MinMaxCurve::curveMin);
        t.Field("m_CurveMax", &MinMaxCurve::curveMax);
}

// Nested records spell out the outer class in their name. That keeps this Burst apart from any
// other type called Burst in the engine namespace.
void ParticleSystem::Burst::Reflect(TypeBuilder<ParticleSystem::Burst>& t) {
        t.Name("engine::ParticleSystem::Burst");
        t.Field("time", &ParticleSystem::Burst::time);
        t.Field("count", &ParticleSystem::Burst::count);
}

// The alias is local to this function and just shortens the member pointers. The module has no
// Base because it is a part of ParticleSystem and not a component of its own.
void ParticleSystem::MainModule::Reflect(TypeBuilder<ParticleSystem::MainModule>& t) {
        using M = ParticleSystem::MainModule;
        t.Name("engine::ParticleSystem::MainModule");
        t.Field("duration", &M::duration);
        t.Field("loop", &M::loop);
        t.Field("startLifetime", &M::startLifetime);
        t.Field("startSpeed", &M::startSpeed);
        t.Field("startSize", &M::startSize);
        t.Field("simulationSpeed", &M::simulationSpeed);
        t.Field("playOnAwake", &M::playOnAwake);
        t.Field("useUnscaledTime", &M::useUnscaledTime);
        t.Field("maxParticles", &M::maxParticles);
        t.Field("scalingMode", &M::scalingMode);
}

// Emission has an `enabled` field of its own, separate from the main module, so switching emission
// off is a setting inside the particle system and leaves the rest of its data as it is.
void ParticleSystem::EmissionModule::Reflect(TypeBuilder<ParticleSystem::EmissionModule>& t) {
        using E = ParticleSystem::EmissionModule;
        t.Name("engine::ParticleSystem::EmissionModule");
        t.Field("enabled", &E::enabled);
        t.Field("rateOverTime", &E::rateOverTime);
        t.Field("bursts", &E::bursts);
}

// ---- assets and animation records

void Sprite::Reflect(TypeBuilder<Sprite>& t) {
    // Deriving from DataAsset makes this an asset and not a component. The fields listed are
    // measurements; there is no entry for pixel data.
    t.Name("engine::Sprite");
    t.Base<DataAsset>();
    t.Field("size", &Sprite::size);
    t.Field("pivot", &Sprite::pivot);
    t.Field("border", &Sprite::border);
    t.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

// As with Sprite, these entries describe the clip (length, channels, frequency) and none of them
// holds the samples.
void AudioClip::Reflect(TypeBuilder<AudioClip>& t) {
    t.Name("engine::AudioClip");
    t.Base<DataAsset>();
    t.Field("length", &AudioClip::length);
    t.Field("channels", &AudioClip::channels);
    t.Field("frequency", &AudioClip::frequency);
}

// An event lists a string, a float and an int argument side by side, with no field that tells
// which one the named function takes. All three therefore belong to the record even when a
// function needs just one.
void AnimationEvent::Reflect(TypeBuilder<AnimationEvent>& t) {
    t.Name("engine::AnimationEvent");
    t.Field("normalizedTime", &AnimationEvent::normalizedTime);
    t.Field("functionName", &AnimationEvent::functionName);
    t.Field("stringParameter", &AnimationEvent::stringParameter);
    t.Field("floatParameter", &AnimationEvent::floatParameter);
    t.Field("intParameter", &AnimationEvent::intParameter);
}

// Events are part of the clip asset, so states that use the same clip also share its events.
// Changing them for one state changes them for the others.
void AnimationClip::Reflect(TypeBuilder<AnimationClip>& t) {
    t.Name("engine::AnimationClip");
    t.Base<DataAsset>();
    t.Field("length", &AnimationClip::length);
    t.Field("loop", &AnimationClip::loop);
    t.Field("events", &AnimationClip::events);
}

// There is a separate default field for each kind of value next to `type`. A new kind of parameter
// would need its own default entry here as well as a new value of `type`.
void AnimatorControllerParameter::Reflect(TypeBuilder<AnimatorControllerParameter>& t) {
    using P = AnimatorControllerParameter;
    t.Name("engine::AnimatorControllerParameter");
    t.Field("name", &P::name);
    t.Field("type", &P::type);
    t.Field("defaultFloat", &P::defaultFloat);
    t.Field("defaultInt", &P::defaultInt);
    t.Field("defaultBool", &P::defaultBool);
}

void AnimatorCondition::Reflect(TypeBuilder<AnimatorCondition>& t) {
    t.Name("engine::AnimatorCondition");
    t.Field("mode", &AnimatorCondition::mode);
    t.Field("parameter", &AnimatorCondition::parameter);
    t.Field("threshold", &AnimatorCondition::threshold);
}

// T is an alias for the transition struct here, not a template parameter. The conditions are
// stored inside the transition, so they have no identity apart from it.
void AnimatorStateTransition::Reflect(TypeBuilder<AnimatorStateTransition>& t) {
    using T = AnimatorStateTransition;
    t.Name("engine::AnimatorStateTransition");
    t.Field("from", &T::from);
    t.Field("to", &T::to);
    t.Field("conditions", &T::conditions);
    t.Field("hasExitTime", &T::hasExitTime);
    t.Field("exitTime", &T::exitTime);
    t.Field("duration", &T::duration);
    t.Field("fixedDuration", &T::fixedDuration);
    t.Field("canTransitionToSelf", &T::canTransitionToSelf);
}

void AnimatorState::Reflect(TypeBuilder<AnimatorState>& t) {
    t.Name("engine::AnimatorState");
    t.Field("name", &AnimatorState::name);
    t.Field("clip", &AnimatorState::clip);
    t.Field("speed", &AnimatorState::speed);
    t.Field("speedParameter", &AnimatorState::speedParameter);
}

// The controller holds the whole graph in one asset: parameters, states and transitions are plain
// records without a Base, and `defaultState` sits beside them. Clips are different, since
// AnimationClip is a DataAsset in its own right.
void AnimatorController::Reflect(TypeBuilder<AnimatorController>& t) {
    t.Name("engine::AnimatorController");
    t.Base<DataAsset>();
    t.Field("parameters", &AnimatorController::parameters);
    t.Field("states", &AnimatorController::states);
    t.Field("transitions", &AnimatorController::transitions);
    t.Field("defaultState", &AnimatorController::defaultState);
}

// ---- UI

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    // The anchored position is the local position (the transform's "position" in content).
    t.Name("engine::RectTransform");
    // This link is what brings in the position, as no entry below describes one. Without it a
    // RectTransform would be left with anchors, pivot and size but no place.
    t.Base<Transform>();
    t.Field("m_AnchorMin", &RectTransform::m_AnchorMin);
    t.Field("m_AnchorMax", &RectTransform::m_AnchorMax);
    t.Field("m_Pivot", &RectTransform::m_Pivot);
    t.Field("m_SizeDelta", &RectTransform::m_SizeDelta);
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Name("engine::Canvas");
    t.Base<Behaviour>();
    t.Field("m_RenderMode", &Canvas::m_RenderMode);
    t.Field("m_SortingOrder", &Canvas::m_SortingOrder);
    t.Field("m_OverrideSorting", &Canvas::m_OverrideSorting);
    t.Field("m_ScaleFactor", &Canvas::m_ScaleFactor);
    t.Field("m_WorldCamera", &Canvas::m_WorldCamera);
}

// Canvas also has a field called "m_ScaleFactor". The two do not collide, because each type fills
// its own builder, but they are different members: this one is a setting of the scaler, the other
// belongs to the canvas.
void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Name("engine::CanvasScaler");
    t.Base<Behaviour>();
    t.Field("m_UiScaleMode", &CanvasScaler::uiScaleMode);
    t.Field("m_ScaleFactor", &CanvasScaler::scaleFactor);
    t.Field("m_ReferenceResolution", &CanvasScaler::referenceResolution);
    t.Field("m_MatchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Name("engine::CanvasGroup");
    t.Base<Behaviour>();
    t.Field("m_Alpha", &CanvasGroup::m_Alpha);
    t.Field("m_Interactable", &CanvasGroup::m_Interactable);
    t.Field("m_BlocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
    t.Field("m_IgnoreParentGroups", &CanvasGroup::m_IgnoreParentGroups);
}

// Colour and raycast settings are described here once. Image takes them directly through Base, and
// Text and RichText take them through TextBase, so a new field added here reaches all of them.
void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Name("engine::Graphic");
    t.Base<Behaviour>();
    t.Field("m_Color", &Graphic::m_Color);
    t.Field("m_RaycastTarget", &Graphic::m_RaycastTarget);
    t.Field("m_RaycastPadding", &Graphic::m_RaycastPadding);
}

// The fill entries are listed regardless of `m_Type`, for the same reason as in MinMaxCurve: the
// description is fixed per type and cannot depend on the value of another field.
void Image::Reflect(TypeBuilder<Image>& t) {
    t.Name("engine::Image");
    t.Base<Graphic>();
    t.Field("m_Sprite", &Image::m_Sprite);
    t.Field("m_Type", &Image::m_Type);
    t.Field("m_FillAmount", &Image::m_FillAmount);
    t.Field("m_FillMethod", &Image::m_FillMethod);
    t.Field("m_FillOrigin", &Image::m_FillOrigin);
    t.Field("m_FillClockwise", &Image::m_FillClockwise);
    t.Field("m_FillCenter", &Image::m_FillCenter);
    t.Field("m_PreserveAspect", &Image::m_PreserveAspect);
    t.Field("m_PixelsPerUnitMultiplier", &Image::m_PixelsPerUnitMultiplier);
}

void TextBase::Reflect(TypeBuilder<TextBase>& t) {
    t.Name("engine::TextBase");
    t.Base<Graphic>();
    t.Field("m_Text", &TextBase::m_Text);
    t.Field("m_FontSize", &TextBase::m_FontSize);
    t.Field("m_Alignment", &TextBase::m_Alignment);
}

// Text adds no fields; its text, font size and alignment come from TextBase. LocalizedText looks
// for a TextBase, which is why it can write to this type and to RichText alike.
void Text::Reflect(TypeBuilder<Text>& t) {
    t.Name("engine::Text");
    t.Base<TextBase>();
}

void RichText::Reflect(TypeBuilder<RichText>& t) {
    t.Name("engine::RichText");
    t.Base<TextBase>();
    t.Field("m_EnableAutoSizing", &RichText::enableAutoSizing);
    t.Field("m_FontSizeMin", &RichText::fontSizeMin);
    t.Field("m_FontSizeMax", &RichText::fontSizeMax);
}

// Width and height are separate entries here, while the layout code reads them per axis:
// LayoutChild keeps min, preferred and flexible as vectors with width in x and height in y.
void LayoutElement::Reflect(TypeBuilder<LayoutElement>& t) {
    t.Name("engine::LayoutElement");
    t.Base<Behaviour>();
    t.Field("m_IgnoreLayout", &LayoutElement::m_IgnoreLayout);
    t.Field("m_MinWidth", &LayoutElement::m_MinWidth);
    t.Field("m_MinHeight", &LayoutElement::m_MinHeight);
    t.Field("m_PreferredWidth", &LayoutElement::m_PreferredWidth);
    t.Field("m_PreferredHeight", &LayoutElement::m_PreferredHeight);
    t.Field("m_FlexibleWidth", &LayoutElement::m_FlexibleWidth);
    t.Field("m_FlexibleHeight", &LayoutElement::m_FlexibleHeight);
    t.Field("m_LayoutPriority", &LayoutElement::m_LayoutPriority);
}

// Padding and child alignment are the settings that LinearLayoutSettings and GridLayoutSettings
// have in common, so they sit in the shared base. Spacing does not, as it is one float for a stack
// and a Vector2 for a grid.
void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    t.Name("engine::LayoutGroup");
    t.Base<Behaviour>();
    t.Field("m_Padding", &LayoutGroup::padding);
    t.Field("m_ChildAlignment", &LayoutGroup::childAlignment);
}

// These entries mirror LinearLayoutSettings, apart from the padding and alignment that come from
// LayoutGroup. The stacking direction is not a field: it is given by which derived type is used,
// HorizontalLayoutGroup or VerticalLayoutGroup.
void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    using G = HorizontalOrVerticalLayoutGroup;
    t.Name("engine::HorizontalOrVerticalLayoutGroup");
    t.Base<LayoutGroup>();
    t.Field("m_Spacing", &G::spacing);
    t.Field("m_ChildForceExpandWidth", &G::childForceExpandWidth);
    t.Field("m_ChildForceExpandHeight", &G::childForceExpandHeight);
    t.Field("m_ChildControlWidth", &G::childControlWidth);
    t.Field("m_ChildControlHeight", &G::childControlHeight);
    t.Field("m_ChildScaleWidth", &G::childScaleWidth);
    t.Field("m_ChildScaleHeight", &G::childScaleHeight);
    t.Field("m_ReverseArrangement", &G::reverseArrangement);
}

void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>& t) {
    t.Name("engine::HorizontalLayoutGroup");
    t.Base<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& t) {
    t.Name("engine::VerticalLayoutGroup");
    t.Base<HorizontalOrVerticalLayoutGroup>();
}

// The constraint count is described even when the constraint is Flexible, so a stored count
// survives a switch of the constraint and back.
void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
    t.Name("engine::GridLayoutGroup");
    t.Base<LayoutGroup>();
    t.Field("m_CellSize", &GridLayoutGroup::cellSize);
    t.Field("m_Spacing", &GridLayoutGroup::spacing);
    t.Field("m_StartCorner", &GridLayoutGroup::startCorner);
    t.Field("m_StartAxis", &GridLayoutGroup::startAxis);
    t.Field("m_Constraint", &GridLayoutGroup::constraint);
    t.Field("m_ConstraintCount", &GridLayoutGroup::constraintCount);
}

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& t) {
    t.Name("engine::ContentSizeFitter");
    t.Base<Behaviour>();
    t.Field("m_HorizontalFit", &ContentSizeFitter::horizontalFit);
    t.Field("m_VerticalFit", &ContentSizeFitter::verticalFit);
}

// Button, Toggle, Slider and Scrollbar all name this type as their base, so the transition, its
// colours and the target graphic are set the same way on each of them.
void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Name("engine::Selectable");
    t.Base<Behaviour>();
    t.Field("m_Interactable", &Selectable::m_Interactable);
    t.Field("m_Transition", &Selectable::m_Transition);
    t.Field("m_Colors", &Selectable::m_Colors);
    t.Field("m_TargetGraphic", &Selectable::m_TargetGraphic);
}

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Name("engine::Button");
    t.Base<Selectable>();
    t.Field("m_OnClick", &Button::m_OnClick);
    // Makes Press reachable by its string name, as LocalizedText does for OnLocalize. The string
    // has to stay the same if the C++ method is renamed.
    t.Method("Press", &Button::Press);
}

// The group lists no members. Membership is recorded on the other side, in the `m_Group` field of
// each Toggle, so a toggle is moved to another group by changing the toggle.
void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& t) {
    t.Name("engine::ToggleGroup");
    t.Base<Behaviour>();
    t.Field("m_AllowSwitchOff", &ToggleGroup::allowSwitchOff);
}

// "graphic" and "onValueChanged" have no m_ prefix, unlike their neighbours and unlike
// "m_OnValueChanged" on Slider and Scrollbar. Making them uniform would rename the fields.
void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    t.Name("engine::Toggle");
    t.Base<Selectable>();
    t.Field("m_IsOn", &Toggle::m_IsOn);
    t.Field("graphic", &Toggle::graphic);
    t.Field("m_Group", &Toggle::m_Group);
    t.Field("onValueChanged", &Toggle::m_OnValueChanged);
}

// The entries point at the data members themselves, so a write through them runs no setter code.
// Several strings are longer than the members: "m_MinValue" is m_Min and "m_WholeNumbers" is
// m_Whole.
void Slider::Reflect(TypeBuilder<Slider>& t) {
    t.Name("engine::Slider");
    t.Base<Selectable>();
    t.Field("m_MinValue", &Slider::m_Min);
    t.Field("m_MaxValue", &Slider::m_Max);
    t.Field("m_WholeNumbers", &Slider::m_Whole);
    t.Field("m_Value", &Slider::m_Value);
    t.Field("m_Direction", &Slider::direction);
    t.Field("m_FillRect", &Slider::fillRect);
    t.Field("m_HandleRect", &Slider::handleRect);
    t.Field("m_OnValueChanged", &Slider::m_OnValueChanged);
}

void Scrollbar::Reflect(TypeBuilder<Scrollbar>& t) {
    t.Name("engine::Scrollbar");
    t.Base<Selectable>();
    t.Field("m_Value", &Scrollbar::m_Value);
    t.Field("m_Size", &Scrollbar::m_Size);
    t.Field("m_NumberOfSteps", &Scrollbar::m_Steps);
    t.Field("m_Direction", &Scrollbar::direction);
    t.Field("m_HandleRect", &Scrollbar::handleRect);
    t.Field("m_OnValueChanged", &Scrollbar::m_OnValueChanged);
}

// The link to the scrollbars runs one way: the scroll rect refers to them, and Scrollbar describes
// no field that refers back. One scrollbar can therefore be replaced here without editing the
// scrollbar itself.
void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Name("engine::ScrollRect");
    t.Base<Behaviour>();
    t.Field("m_Content", &ScrollRect::content);
    t.Field("m_Viewport", &ScrollRect::viewport);
    t.Field("m_Horizontal", &ScrollRect::horizontal);
    t.Field("m_Vertical", &ScrollRect::vertical);
    t.Field("m_MovementType", &ScrollRect::movementType);
    t.Field("m_Elasticity", &ScrollRect::elasticity);
    t.Field("m_Inertia", &ScrollRect::inertia);
    t.Field("m_DecelerationRate", &ScrollRect::decelerationRate);
    t.Field("m_ScrollSensitivity", &ScrollRect::scrollSensitivity);
    t.Field("m_HorizontalScrollbar", &ScrollRect::horizontalScrollbar);
    t.Field("m_VerticalScrollbar", &ScrollRect::verticalScrollbar);
    t.Field("m_OnValueChanged", &ScrollRect::m_OnValueChanged);
}

void Mask::Reflect(TypeBuilder<Mask>& t) {
    t.Name("engine::Mask");
    t.Base<Behaviour>();
    t.Field("m_ShowMaskGraphic", &Mask::showMaskGraphic);
}

// Derives from Mask, so "m_ShowMaskGraphic" is a field of this type too although nothing is listed
// here.
void RectMask2D::Reflect(TypeBuilder<RectMask2D>& t) {
    t.Name("engine::RectMask2D");
    t.Base<Mask>();
}

void GraphicRaycaster::Reflect(TypeBuilder<GraphicRaycaster>& t) {
    t.Name("engine::GraphicRaycaster");
    t.Base<Behaviour>();
    t.Field("m_IgnoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

void EventSystem::Reflect(TypeBuilder<EventSystem>& t) {
    t.Name("engine::EventSystem");
    t.Base<Behaviour>();
    t.Field("m_DragThreshold", &EventSystem::pixelDragThreshold);
}

// ---- render, animation, audio

void Camera::Reflect(TypeBuilder<Camera>& t) {
    // The member names are short forms, so the strings are the place to look up a camera setting
    // by its full name. Field of view and orthographic size are separate fields, and changing
    // "m_Orthographic" discards neither.
    t.Name("engine::Camera");
    t.Base<Behaviour>();
    t.Field("m_FieldOfView", &Camera::m_Fov);
    t.Field("m_Orthographic", &Camera::m_Ortho);
    t.Field("m_OrthographicSize", &Camera::m_OrthoSize);
    t.Field("m_NearClipPlane", &Camera::m_Near);
    t.Field("m_FarClipPlane", &Camera::m_Far);
    t.Field("m_Depth", &Camera::m_Depth);
    t.Field("m_CullingMask", &Camera::m_CullingMask);
    t.Field("m_ClearFlags", &Camera::m_ClearFlags);
    t.Field("m_BackgroundColor", &Camera::m_Background);
}

// Renderers derive from Component and not from Behaviour. They describe "m_Enabled" themselves,
// which the Behaviour types here do not do.
void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Name("engine::Renderer");
    t.Base<Component>();
    t.Field("m_Enabled", &Renderer::m_Enabled);
    t.Field("m_SortingOrder", &Renderer::m_SortingOrder);
}

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) {
    t.Name("engine::MeshFilter");
    t.Base<Component>();
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
    t.Name("engine::MeshRenderer");
    t.Base<Renderer>();
}

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.Name("engine::LineRenderer");
    t.Base<Renderer>();
    t.Field("m_Positions", &LineRenderer::m_Positions);
    t.Field("m_UseWorldSpace", &LineRenderer::useWorldSpace);
    t.Field("m_Loop", &LineRenderer::loop);
    t.Field("m_StartWidth", &LineRenderer::startWidth);
    t.Field("m_EndWidth", &LineRenderer::endWidth);
    t.Field("m_WidthMultiplier", &LineRenderer::widthMultiplier);
    t.Field("m_StartColor", &LineRenderer::startColor);
    t.Field("m_EndColor", &LineRenderer::endColor);
}

// Unlike LineRenderer, the trail lists no positions and a single pair of widths without a
// multiplier; `time` and `minVertexDistance` are its own settings.
void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& t) {
    t.Name("engine::TrailRenderer");
    t.Base<Renderer>();
    t.Field("m_Time", &TrailRenderer::time);
    t.Field("m_MinVertexDistance", &TrailRenderer::minVertexDistance);
    t.Field("m_Emitting", &TrailRenderer::emitting);
    t.Field("m_StartWidth", &TrailRenderer::startWidth);
    t.Field("m_EndWidth", &TrailRenderer::endWidth);
}

// The modules are fields, so a setting is reached in two steps, for example "main" and then
// "duration". The base is Component, as for the renderers.
void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Name("engine::ParticleSystem");
    t.Base<Component>();
    t.Field("main", &ParticleSystem::main);
    t.Field("emission", &ParticleSystem::emission);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Name("engine::Animator");
    t.Base<Behaviour>();
    t.Field("m_UpdateMode", &Animator::updateMode);
    t.Field("m_ApplyRootMotion", &Animator::applyRootMotion);
    // The string and the member differ on purpose of naming alone: the field is known as
    // "m_Controller", while the member behind it is m_ControllerField.
    t.Field("m_Controller", &Animator::m_ControllerField);
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Name("engine::AudioSource");
    t.Base<Behaviour>();
    t.Field("m_Clip", &AudioSource::clip);
    t.Field("m_Volume", &AudioSource::volume);
    t.Field("m_Pitch", &AudioSource::pitch);
    t.Field("m_Loop", &AudioSource::loop);
    t.Field("m_Mute", &AudioSource::mute);
    t.Field("m_PlayOnAwake", &AudioSource::playOnAwake);
    t.Field("m_SpatialBlend", &AudioSource::spatialBlend);
    t.Field("m_MinDistance", &AudioSource::minDistance);
    t.Field("m_MaxDistance", &AudioSource::maxDistance);
    t.Field("m_RolloffMode", &AudioSource::rolloffMode);
}

void AudioListener::Reflect(TypeBuilder<AudioListener>& t) {
    t.Name("engine::AudioListener");
    t.Base<Behaviour>();
}

// A new type needs a line here as well as its Reflect function. Shared bases such as Graphic,
// TextBase, LayoutGroup and Renderer are not in the list; they are named through Base by the types
// that derive from them. Ease and LoopType are registered here although they have no Reflect among
// the functions above.
void RegisterPresentationTypes() {
    Register<Ease>();
    Register<LoopType>();
    Register<Sprite>();
    Register<AudioClip>();
    Register<AnimationClip>();
    Register<AnimatorController>();
    Register<RectTransform>();
    Register<Canvas>();
    Register<CanvasScaler>();
    Register<CanvasGroup>();
    Register<Image>();
    Register<Text>();
    Register<RichText>();
    Register<LayoutElement>();
    Register<HorizontalLayoutGroup>();
    Register<VerticalLayoutGroup>();
    Register<GridLayoutGroup>();
    Register<ContentSizeFitter>();
    Register<Button>();
    Register<ToggleGroup>();
    Register<Toggle>();
    Register<Slider>();
    Register<Scrollbar>();
    Register<ScrollRect>();
    Register<Mask>();
    Register<RectMask2D>();
    Register<GraphicRaycaster>();
    Register<EventSystem>();
    Register<Camera>();
    Register<MeshFilter>();
    Register<MeshRenderer>();
    Register<LineRenderer>();
    Register<TrailRenderer>();
    Register<ParticleSystem>();
    // A plain record registered in its own right, unlike RectOffset, ColorBlock or the particle
    // modules, which appear just as parts of other types.
    Register<MinMaxCurve>();
    Register<Animator>();
    Register<AudioSource>();
    Register<AudioListener>();
}

}  // namespace engine
