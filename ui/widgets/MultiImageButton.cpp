/*
 * Fades a whole list of graphics to the colour of the button's state instead of a single one. Each
 * state change refreshes the list from the sibling component, picks the colour and starts one fade
 * per graphic.
 */
#include "ui/widgets/MultiImageButton.h"

#include "engine/assets/TypeBuilder.h"

void MultiImageButton::DoStateTransition(engine::SelectionState state, bool instant) {
    if (transition() != engine::SelectableTransition::ColorTint) {
        engine::Button::DoStateTransition(state, instant);
        return;
    }
    // With nothing listed the change shows no tint at all, since the base button is not called in
    // this mode.
    if (!GetGraphics()) {
        return;
    }
    const engine::Color color = StateColor(state);
    const float duration = instant ? 0.0f : colors().fadeDuration;
    for (const engine::Ref<engine::Graphic>& graphic : graphics) {
        // An entry may be unset or its graphic destroyed; the others still fade.
        if (graphic) {
            graphic->CrossFadeColor(color, duration, true, true);
        }
    }
}

bool MultiImageButton::GetGraphics() {
    // The component is looked up until found and then kept, while the list is copied on every
    // call, so an edit to it shows at the next state change.
    if (!targetGraphics) {
        targetGraphics = engine::Ref<MultiImageTargetGraphics>(GetComponent<MultiImageTargetGraphics>());
    }
    graphics =
        targetGraphics ? targetGraphics->GetTargetGraphics() : std::vector<engine::Ref<engine::Graphic>>{};
    return !graphics.empty();
}

engine::Color MultiImageButton::StateColor(engine::SelectionState state) const {
    const engine::ColorBlock& block = colors();
    switch (state) {
    case engine::SelectionState::Normal:
        return block.normalColor;
    case engine::SelectionState::Highlighted:
        return block.highlightedColor;
    case engine::SelectionState::Pressed:
        return block.pressedColor;
    case engine::SelectionState::Selected:
        return block.selectedColor;
    case engine::SelectionState::Disabled:
        return block.disabledColor;
    }
    // Reached only by a state value outside the cases above; white stands in for it.
    return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void MultiImageButton::Reflect(engine::TypeBuilder<MultiImageButton>& t) {
    t.Base<engine::Button>();
    t.Field("graphics", &MultiImageButton::graphics).NotSerialized();
    t.Field("targetGraphics", &MultiImageButton::targetGraphics).NotSerialized();
}
