#pragma once
#include "engine/base/Enum.h"
#include <cstdint>
#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/WiredEvent.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Colours of a selectable's states and how fast it fades between them.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
    static ColorBlock defaultColorBlock() { return {}; }
    static void Reflect(TypeBuilder<ColorBlock>& t);
};

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
ZR_ENUM(SelectionState, "engine::SelectionState", Normal, Highlighted, Pressed, Selected, Disabled)
enum class SelectableTransition { None, ColorTint, SpriteSwap, Animation };
ZR_ENUM(SelectableTransition, "engine::SelectableTransition", None, ColorTint, SpriteSwap, Animation)

// A control with states. Its state follows the pointer (enter: highlighted, down: pressed) and
// its interactable flag combined with its canvas groups (disabled). Every state change calls
// DoStateTransition, which by default tints the target graphic with the state's colour times
// the multiplier, cross-fading over fadeDuration in unscaled time (at once when instant).
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    static void Reflect(TypeBuilder<Selectable>& t);
    bool interactable() const { return m_Interactable; }
    void interactable(bool v);
    SelectableTransition transition() const { return m_Transition; }
    void transition(SelectableTransition t) { m_Transition = t; }
    const ColorBlock& colors() const { return m_Colors; }
    void colors(const ColorBlock& c) { m_Colors = c; }
    Ref<Graphic> targetGraphic() const { return m_TargetGraphic; }
    void targetGraphic(Ref<Graphic> g) { m_TargetGraphic = std::move(g); }
    Ref<Image> image() const { return m_TargetGraphic.As<Image>(); }

    // Interactable and allowed by every canvas group above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const { return m_State; }
    bool isPointerInside() const { return m_Inside; }
    bool isPointerDown() const { return m_Down; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Gives the control its look for a state; subclasses replace it.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState(bool instant = false);

private:
    SelectionState Evaluate() const;
    // CanvasGroup::EffectiveInteractable for this control, read again only when the scene's content or
    // a UI switch moved on (every control asks each frame; the groups above seldom change).
    bool GroupsAllowInteraction() const;

    bool m_Interactable = true;
    mutable std::uint64_t m_GroupsContent = ~std::uint64_t{0};
    mutable std::uint64_t m_GroupsSwitches = ~std::uint64_t{0};
    mutable bool m_GroupsAllow = true;
    SelectableTransition m_Transition = SelectableTransition::ColorTint;
    ColorBlock m_Colors;
    Ref<Graphic> m_TargetGraphic;
    SelectionState m_State = SelectionState::Normal;
    bool m_Inside = false;
    bool m_Down = false;
};

// Raises onClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Reflect(TypeBuilder<Button>& t);
    WiredEvent<>& onClick() { return m_OnClick; }
    void OnPointerClick(PointerEventData& e) override;
    // Clicks it from code (as a pointer would).
    void Press();

private:
    WiredEvent<> m_OnClick;
};

class Toggle;

// Keeps at most one toggle of the group on (none when switching off is allowed).
class ToggleGroup : public Behaviour {
public:
    static void Reflect(TypeBuilder<ToggleGroup>& t);
    bool allowSwitchOff = false;
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& t);
    void UnregisterToggle(Toggle& t);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> m_Toggles;
};

// An on/off switch: a click flips it; its graphic (the checkmark) is shown while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Reflect(TypeBuilder<Toggle>& t);
    bool isOn() const { return m_IsOn; }
    void isOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    WiredEvent<bool>& onValueChanged() { return m_OnValueChanged; }
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group() const { return m_Group; }
    void group(Ref<ToggleGroup> g);
    void OnPointerClick(PointerEventData& e) override;

private:
    friend class ToggleGroup;
    void Set(bool v, bool notify);
    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
    WiredEvent<bool> m_OnValueChanged;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ZR_ENUM(SliderDirection, "engine::SliderDirection", LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// A value between min and max (whole numbers optional); the fill rectangle spans the normalised
// value and the handle sits at it. Pressing or dragging on it sets the value from the pointer.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    static void Reflect(TypeBuilder<Slider>& t);
    float minValue() const { return m_Min; }
    void minValue(float v);
    float maxValue() const { return m_Max; }
    void maxValue(float v);
    bool wholeNumbers() const { return m_Whole; }
    void wholeNumbers(bool v);
    float value() const { return m_Value; }
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void normalizedValue(float n);
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    WiredEvent<float>& onValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const Vector2& screen);
    float m_Min = 0.0f, m_Max = 1.0f, m_Value = 0.0f;
    bool m_Whole = false;
    WiredEvent<float> m_OnValueChanged;
};

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ZR_ENUM(ScrollbarDirection, "engine::ScrollbarDirection", LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// A scroll position (0..1) with a handle whose size is the visible share; numberOfSteps > 1 snaps
// the value to that many positions. Dragging the handle moves the value.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    static void Reflect(TypeBuilder<Scrollbar>& t);
    float value() const { return m_Value; }
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return m_Size; }
    void size(float s);
    int numberOfSteps() const { return m_Steps; }
    void numberOfSteps(int n);
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    WiredEvent<float>& onValueChanged() { return m_OnValueChanged; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    float m_Value = 0.0f, m_Size = 0.2f;
    int m_Steps = 0;
    Vector2 m_Offset;
    WiredEvent<float> m_OnValueChanged;
};

} // namespace engine
