/*
 * Binds the string keys used in content to the C++ members of the UI types. Each Reflect names its
 * base class first, where it has one, then pairs one key with one member pointer per field, so a
 * type's full description is its own list plus the lists up its base chain. RegisterUiTypes then
 * enters the types that content can name. The keys are the contract with content: a member can be
 * renamed freely, but changing a string cuts off data written under the old key. Member pointers
 * bypass setters, so a value stored through one is not checked by the class.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiParticleSystem.h"

namespace engine {

// A plain record with no base. The keys match the member names exactly, without the "m_" prefix
// that most types here use.
void RectOffset::Reflect(TypeBuilder<RectOffset>& t) {
    t.Field("left", &RectOffset::left);
    t.Field("right", &RectOffset::right);
    t.Field("top", &RectOffset::top);
    t.Field("bottom", &RectOffset::bottom);
}

// The keys carry an "m_" prefix although the members do not: "m_NormalColor" fills normalColor.
// With no base named, these seven fields are the whole record.
void ColorBlock::Reflect(TypeBuilder<ColorBlock>& t) {
    t.Field("m_NormalColor", &ColorBlock::normalColor);
    t.Field("m_HighlightedColor", &ColorBlock::highlightedColor);
    t.Field("m_PressedColor", &ColorBlock::pressedColor);
    t.Field("m_SelectedColor", &ColorBlock::selectedColor);
    t.Field("m_DisabledColor", &ColorBlock::disabledColor);
    t.Field("m_ColorMultiplier", &ColorBlock::colorMultiplier);
    t.Field("m_FadeDuration", &ColorBlock::fadeDuration);
}

// The one type here that builds on DataAsset; the components lead back to Behaviour or Transform
// instead. Its keys are bare member names, so "m_Border" would not match anything listed here.
void Sprite::Reflect(TypeBuilder<Sprite>& t) {
    t.Base<DataAsset>();
    t.Field("size", &Sprite::size);
    t.Field("pivot", &Sprite::pivot);
    t.Field("border", &Sprite::border);
    t.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

// Adds only the anchors, pivot and size to what Transform describes. A separate key for the
// anchored position would describe the same value twice.
void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    // The anchored position is the local position (the transform's "position" in content).
    t.Base<Transform>();
    t.Field("m_AnchorMin", &RectTransform::m_AnchorMin);
    t.Field("m_AnchorMax", &RectTransform::m_AnchorMax);
    t.Field("m_Pivot", &RectTransform::m_Pivot);
    t.Field("m_SizeDelta", &RectTransform::m_SizeDelta);
}

// Being a member function, Reflect can name the class's own m_ members whatever their access, so
// these bindings need no public accessors.
void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Base<Behaviour>();
    t.Field("m_RenderMode", &Canvas::m_RenderMode);
    t.Field("m_SortingOrder", &Canvas::m_SortingOrder);
    t.Field("m_OverrideSorting", &Canvas::m_OverrideSorting);
    t.Field("m_ScaleFactor", &Canvas::m_ScaleFactor);
    t.Field("m_WorldCamera", &Canvas::m_WorldCamera);
}

// "m_ScaleFactor" is also a key of Canvas. The two do not clash because each key belongs to the
// type whose builder receives it, and each is bound to its own class's member.
void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Base<Behaviour>();
    t.Field("m_UiScaleMode", &CanvasScaler::uiScaleMode);
    t.Field("m_ScaleFactor", &CanvasScaler::scaleFactor);
    t.Field("m_ReferenceResolution", &CanvasScaler::referenceResolution);
    t.Field("m_MatchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

// "m_Interactable" appears again in Selectable as a separate member: the group and a control
// inside it each store their own flag.
void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Base<Behaviour>();
    t.Field("m_Alpha", &CanvasGroup::m_Alpha);
    t.Field("m_Interactable", &CanvasGroup::m_Interactable);
    t.Field("m_BlocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
    t.Field("m_IgnoreParentGroups", &CanvasGroup::m_IgnoreParentGroups);
}

// Not registered by itself below, but Image, TextBase and UiParticleSystem name it as base. A key
// changed here therefore changes the content of images, both text types and UI particles.
void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Base<Behaviour>();
    t.Field("m_Color", &Graphic::m_Color);
    t.Field("m_RaycastTarget", &Graphic::m_RaycastTarget);
    t.Field("m_RaycastPadding", &Graphic::m_RaycastPadding);
}

// Colour and raycast settings come from Graphic and are not repeated. The fill fields are bound
// whatever m_Type holds, so an image keeps its fill settings even when its type is not a filled
// one.
void Image::Reflect(TypeBuilder<Image>& t) {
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

// Holds what Text and RichText share, so both read their string, size and alignment under the same
// keys.
void TextBase::Reflect(TypeBuilder<TextBase>& t) {
    t.Base<Graphic>();
    t.Field("m_Text", &TextBase::m_Text);
    t.Field("m_FontSize", &TextBase::m_FontSize);
    t.Field("m_Alignment", &TextBase::m_Alignment);
}

// Adds no field, but the type still needs its own Reflect to be registered under its own name and
// to link to TextBase and, through it, to Graphic.
void Text::Reflect(TypeBuilder<Text>& t) {
    t.Base<TextBase>();
}

// The size limits are stored next to the "m_FontSize" that comes from TextBase, so a RichText has
// three size keys in all.
void RichText::Reflect(TypeBuilder<RichText>& t) {
    t.Base<TextBase>();
    t.Field("m_EnableAutoSizing", &RichText::enableAutoSizing);
    t.Field("m_FontSizeMin", &RichText::fontSizeMin);
    t.Field("m_FontSizeMax", &RichText::fontSizeMax);
}

// Minimum, preferred and flexible sizes are stored per axis under separate keys, so width and
// height can be set independently of each other.
void LayoutElement::Reflect(TypeBuilder<LayoutElement>& t) {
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

// Shared by all three layout groups: the grid names it directly, the horizontal and vertical ones
// through HorizontalOrVerticalLayoutGroup.
void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    t.Base<Behaviour>();
    t.Field("m_Padding", &LayoutGroup::padding);
    t.Field("m_ChildAlignment", &LayoutGroup::childAlignment);
}

// The alias G only shortens the member pointers. A field added here shows up in both the
// horizontal and the vertical group, since neither lists any of its own.
void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    using G = HorizontalOrVerticalLayoutGroup;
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

// The direction is carried by the type itself and not by a field, so content chooses it by naming
// this type or VerticalLayoutGroup.
void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>& t) {
    t.Base<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& t) {
    t.Base<HorizontalOrVerticalLayoutGroup>();
}

// Builds on LayoutGroup directly, so the child control, expand and scale keys of the other two
// groups do not exist here. "m_Spacing" is shared in name only; it is bound to the grid's own
// member.
void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
    t.Base<LayoutGroup>();
    t.Field("m_CellSize", &GridLayoutGroup::cellSize);
    t.Field("m_Spacing", &GridLayoutGroup::spacing);
    t.Field("m_StartCorner", &GridLayoutGroup::startCorner);
    t.Field("m_StartAxis", &GridLayoutGroup::startAxis);
    t.Field("m_Constraint", &GridLayoutGroup::constraint);
    t.Field("m_ConstraintCount", &GridLayoutGroup::constraintCount);
}

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& t) {
    t.Base<Behaviour>();
    t.Field("m_HorizontalFit", &ContentSizeFitter::horizontalFit);
    t.Field("m_VerticalFit", &ContentSizeFitter::verticalFit);
}

// Base of Button, Toggle, Slider, Scrollbar and InputField. It is not registered by itself, so its
// keys reach content through those five.
void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Base<Behaviour>();
    t.Field("m_Interactable", &Selectable::m_Interactable);
    t.Field("m_Transition", &Selectable::m_Transition);
    t.Field("m_Colors", &Selectable::m_Colors);
    t.Field("m_TargetGraphic", &Selectable::m_TargetGraphic);
}

// The click event is a field like the others, so its contents are part of the button's data.
void Button::Reflect(TypeBuilder<Button>& t) {
    t.Base<Selectable>();
    t.Field("m_OnClick", &Button::m_OnClick);
    // Lists the method by name beside the fields. The string has to stay "Press" for whatever
    // refers to it, even if the C++ method is renamed.
    t.Method("Press", &Button::Press);
}

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& t) {
    t.Base<Behaviour>();
    t.Field("m_AllowSwitchOff", &ToggleGroup::allowSwitchOff);
}

// Two keys break the "m_" pattern: "graphic" and "onValueChanged". The second is bound to
// m_OnValueChanged, while Slider, Scrollbar, InputField and ScrollRect use "m_OnValueChanged" as
// the key; making them uniform would lose existing toggle data.
void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>();
    t.Field("m_IsOn", &Toggle::m_IsOn);
    t.Field("graphic", &Toggle::graphic);
    t.Field("m_Group", &Toggle::m_Group);
    t.Field("onValueChanged", &Toggle::m_OnValueChanged);
}

// Some keys are longer than their members: "m_MinValue", "m_MaxValue" and "m_WholeNumbers" fill
// m_Min, m_Max and m_Whole. The value is stored directly, so this binding does not itself hold it
// between the limits.
void Slider::Reflect(TypeBuilder<Slider>& t) {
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

// Three separate events are bound, for a change, the end of an edit and a submit, so content can
// attach to one without the others.
void InputField::Reflect(TypeBuilder<InputField>& t) {
    t.Base<Selectable>();
    t.Field("m_Text", &InputField::m_Text);
    t.Field("m_CharacterLimit", &InputField::m_CharacterLimit);
    t.Field("m_ContentType", &InputField::m_ContentType);
    t.Field("m_CharacterValidation", &InputField::m_CharacterValidation);
    t.Field("m_LineType", &InputField::m_LineType);
    t.Field("m_ReadOnly", &InputField::m_ReadOnly);
    t.Field("m_RestoreOriginalTextOnEscape", &InputField::restoreOriginalTextOnEscape);
    t.Field("m_TextComponent", &InputField::m_TextComponent);
    t.Field("m_Placeholder", &InputField::m_Placeholder);
    t.Field("m_OnValueChanged", &InputField::m_OnValueChanged);
    t.Field("m_OnEndEdit", &InputField::m_OnEndEdit);
    t.Field("m_OnSubmit", &InputField::m_OnSubmit);
    // The two focus methods are listed as a pair, so the field can be opened and closed by name.
    t.Method("ActivateInputField", &InputField::ActivateInputField);
    t.Method("DeactivateInputField", &InputField::DeactivateInputField);
}

void UiParticleSystem::Reflect(TypeBuilder<UiParticleSystem>& t) {
    t.Base<Graphic>();
    t.Field("m_Scale", &UiParticleSystem::scale);
}

// "m_NumberOfSteps" fills m_Steps. The value, direction, handle and event keys read the same as
// Slider's but are bound to Scrollbar's own members, as the two share only Selectable.
void Scrollbar::Reflect(TypeBuilder<Scrollbar>& t) {
    t.Base<Selectable>();
    t.Field("m_Value", &Scrollbar::m_Value);
    t.Field("m_Size", &Scrollbar::m_Size);
    t.Field("m_NumberOfSteps", &Scrollbar::m_Steps);
    t.Field("m_Direction", &Scrollbar::direction);
    t.Field("m_HandleRect", &Scrollbar::handleRect);
    t.Field("m_OnValueChanged", &Scrollbar::m_OnValueChanged);
}

// Builds on Behaviour and not on Selectable, so a scroll view has no transition or colour keys.
// Its scrollbars are separate objects it refers to, one per axis.
void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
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
    t.Base<Behaviour>();
    t.Field("m_ShowMaskGraphic", &Mask::showMaskGraphic);
    t.Field("m_Inverted", &Mask::inverted);
}

// Builds on Mask, so "m_ShowMaskGraphic" and "m_Inverted" belong to it as well as the padding.
void RectMask2D::Reflect(TypeBuilder<RectMask2D>& t) {
    t.Base<Mask>();
    t.Field("m_Padding", &RectMask2D::padding);
}

void GraphicRaycaster::Reflect(TypeBuilder<GraphicRaycaster>& t) {
    t.Base<Behaviour>();
    t.Field("m_IgnoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

// A new type needs both a Reflect and a line here before content can name it. Graphic, TextBase,
// Selectable, LayoutGroup and HorizontalOrVerticalLayoutGroup are left out on purpose of naming:
// they serve as bases, and their fields arrive through the listed types, as in Image to Graphic to
// Behaviour.
void RegisterUiTypes() {
    Register<Sprite>();
    Register<RectTransform>();
    Register<Canvas>();
    Register<CanvasScaler>();
    Register<CanvasGroup>();
    Register<Image>();
    Register<Text>();
    Register<RichText>();
    // The nested Parameter record is registered as a type of its own, ahead of the component it
    // belongs to.
    Register<LocalizedText::Parameter>();
    Register<LocalizedText>();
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
    Register<InputField>();
    Register<UiParticleSystem>();
    Register<ScrollRect>();
    Register<Mask>();
    Register<RectMask2D>();
    Register<GraphicRaycaster>();
}

} // namespace engine
