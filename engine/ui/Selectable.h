#pragma once
#include <memory>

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
};

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
enum class SelectableTransition { None, ColorTint, SpriteSwap, Animation };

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
    bool interactable() const { return interactable_; }
    void interactable(bool v);
    SelectableTransition transition() const { return transition_; }
    void transition(SelectableTransition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void colors(const ColorBlock& c) { colors_ = c; }
    Ref<Graphic> targetGraphic() const { return targetGraphic_; }
    void targetGraphic(Ref<Graphic> g) { targetGraphic_ = std::move(g); }
    Ref<Image> image() const { return targetGraphic_.As<Image>(); }

    // Interactable and allowed by every canvas group above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const { return state_; }
    bool isPointerInside() const { return inside_; }
    bool isPointerDown() const { return down_; }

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

    bool interactable_ = true;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    SelectionState state_ = SelectionState::Normal;
    bool inside_ = false;
    bool down_ = false;
};

// Raises onClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    WiredEvent<>& onClick() { return onClick_; }
    void OnPointerClick(PointerEventData& e) override;
    // Clicks it from code (as a pointer would).
    void Press();

private:
    WiredEvent<> onClick_;
};

class Toggle;

// Keeps at most one toggle of the group on (none when switching off is allowed).
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& t);
    void UnregisterToggle(Toggle& t);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles_;
};

// An on/off switch: a click flips it; its graphic (the checkmark) is shown while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void isOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    WiredEvent<bool>& onValueChanged() { return onValueChanged_; }
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group() const { return group_; }
    void group(Ref<ToggleGroup> g);
    void OnPointerClick(PointerEventData& e) override;

private:
    friend class ToggleGroup;
    void Set(bool v, bool notify);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    WiredEvent<bool> onValueChanged_;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between min and max (whole numbers optional); the fill rectangle spans the normalised
// value and the handle sits at it. Pressing or dragging on it sets the value from the pointer.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float minValue() const { return min_; }
    void minValue(float v);
    float maxValue() const { return max_; }
    void maxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void wholeNumbers(bool v);
    float value() const { return value_; }
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void normalizedValue(float n);
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    WiredEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const Vector2& screen);
    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    bool whole_ = false;
    WiredEvent<float> onValueChanged_;
};

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A scroll position (0..1) with a handle whose size is the visible share; numberOfSteps > 1 snaps
// the value to that many positions. Dragging the handle moves the value.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float value() const { return value_; }
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void size(float s);
    int numberOfSteps() const { return steps_; }
    void numberOfSteps(int n);
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    WiredEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    float value_ = 0.0f, size_ = 0.2f;
    int steps_ = 0;
    Vector2 offset_;
    WiredEvent<float> onValueChanged_;
};

}  // namespace engine
