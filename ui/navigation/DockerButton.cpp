/*
 * Animates a docker button between its two looks and finds the page and UI button that belong to
 * it. Awake records the starting colours, Select moves the parts to their selected look through
 * three shared steps, and Deselect tweens them back. Each visual part is optional and is skipped
 * when not set. Both directions end by raising an event, which happens when the tweens have
 * started, not when they have finished.
 */
#include "ui/navigation/DockerButton.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/FindObjects.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTweenShortcuts.h"

namespace {

// Only width is asked for: the minimum goes to 120 wide when selected and back to zero when
// deselected.
const engine::Vector2 k_SelectedMinSize{120.0f, 0.0f};
constexpr float k_CaptionStartScale = 0.5f;
constexpr float k_InsideSelectScale = 0.96f;
constexpr float k_IconSelectScale = 1.3f;

} // namespace

// Must run before the first selection, since Select tints the outline and Deselect needs the
// colour it had before. A missing image leaves the recorded colour at its default, white.
void DockerButton::Awake() {
    if (const engine::Image* image = m_ButtonIcon.get()) {
        m_FirstIconColor = image->color();
    }
    if (const engine::Image* image = m_OutlineImg.get()) {
        m_FirstOutlineColor = image->color();
    }
}

::DockerTab* DockerButton::DockerTab() {
    // A failed search is not remembered: while no page of the type is loaded, each call goes
    // through the scene objects again, and a page loaded later is still found.
    if (!m_DockerTab) {
        m_DockerTab = {};
        for (::DockerTab* tab : engine::FindObjectsOfType<::DockerTab>(true)) {
            // The first match wins, so of two pages with the same type this button drives just
            // one.
            if (tab->ButtonType() == m_ButtonType) {
                m_DockerTab = tab;
                break;
            }
        }
    }
    return m_DockerTab.get();
}

engine::Button* DockerButton::Button() {
    // Looked up on first use, so a caller may ask before this button's own Awake has run. The
    // controller does so while it is wiring up the taps.
    if (!m_Button) {
        m_Button = GetComponent<engine::Button>();
    }
    return m_Button.get();
}

void DockerButton::Select(bool) {
    // The flag is ignored, and the order matters in one place: the step that raises the event
    // comes last.
    ShowCaptionAndColors(1.0f);
    ScaleSelectedImages(k_InsideSelectScale, k_IconSelectScale);
    WidenAndReport();
}

void DockerButton::ShowCaptionAndColors(float captionScale) {
    engine::RichText* caption = m_DisplayText.get();
    if (caption != nullptr) {
        // Deselect switches the caption's object off, so it has to be switched on before it can be
        // seen popping in.
        caption->sceneObject().SetActive(true);
        // The start values are set before the tweens are created: the caption goes from half size
        // and fully clear to captionScale and the selected colour in a quarter of a second.
        caption->transform().localScale(engine::Vector3::one() * k_CaptionStartScale);
        caption->color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        engine::DOScale(caption->transform(), captionScale, k_TweenDuration);
    }
    if (engine::Image* image = m_ButtonIcon.get()) {
        // The sprite changes at once; only scales, colours and the minimum size are tweened.
        image->sprite(m_SelectedSprite);
    }
    if (caption != nullptr) {
        engine::DOColor(*caption, m_SelectedColor, k_TweenDuration);
    }
    if (engine::Image* outline = m_OutlineImg.get()) {
        engine::DOColor(*outline, m_SelectedColor, k_TweenDuration);
    }
}

void DockerButton::ScaleSelectedImages(float insideScale, float iconScale) {
    if (engine::Image* inside = m_InsideImage.get()) {
        engine::DOScale(inside->transform(), insideScale, k_TweenDuration);
    }
    if (engine::Image* image = m_ButtonIcon.get()) {
        engine::DOScale(image->transform(), iconScale, k_TweenDuration);
    }
}

void DockerButton::WidenAndReport() {
    if (engine::LayoutElement* element = m_LayoutElement.get()) {
        engine::DOMinSize(*element, k_SelectedMinSize, k_TweenDuration);
    }
    // Raised with the tweens still running. When the controller makes the selection, this also
    // comes before the pages are switched and before the bus events.
    onClickEvent.Invoke();
}

void DockerButton::Deselect() {
    if (engine::RichText* caption = m_DisplayText.get()) {
        // The caption disappears at once instead of fading. The next Select turns it on and resets
        // its scale and colour.
        caption->sceneObject().SetActive(false);
    }
    if (engine::Image* image = m_ButtonIcon.get()) {
        image->sprite(m_NormalSprite);
    }
    // The caption goes back to the icon's first colour.
    if (engine::RichText* caption = m_DisplayText.get()) {
        engine::DOColor(*caption, m_FirstIconColor, k_TweenDuration);
    }
    if (engine::Image* outline = m_OutlineImg.get()) {
        engine::DOColor(*outline, m_FirstOutlineColor, k_TweenDuration);
    }
    if (engine::LayoutElement* element = m_LayoutElement.get()) {
        engine::DOMinSize(*element, engine::Vector2::zero(), k_TweenDuration);
    }
    if (engine::Image* image = m_ButtonIcon.get()) {
        // The icon and the inner image return to a fixed scale of 1, not to a recorded one, so
        // content has to lay them out at that scale.
        engine::DOScale(image->transform(), 1.0f, k_TweenDuration);
    }
    if (engine::Image* inside = m_InsideImage.get()) {
        engine::DOScale(inside->transform(), 1.0f, k_TweenDuration);
    }
    onDeselectEvent.Invoke();
}

void DockerButton::Reflect(engine::TypeBuilder<DockerButton>& t) {
    t.Base<engine::Behaviour>();
    t.Field("onClickEvent", &DockerButton::onClickEvent);
    t.Field("onDeselectEvent", &DockerButton::onDeselectEvent);
    t.Field("buttonType", &DockerButton::m_ButtonType).Private();
    t.Field("eventCode", &DockerButton::m_EventCode).Private();
    t.Field("selectedColor", &DockerButton::m_SelectedColor).Private();
    t.Field("buttonIcon", &DockerButton::m_ButtonIcon).Private();
    t.Field("outlineImg", &DockerButton::m_OutlineImg).Private();
    t.Field("displayText", &DockerButton::m_DisplayText).Private();
    t.Field("layoutElement", &DockerButton::m_LayoutElement).Private();
    t.Field("insideImage", &DockerButton::m_InsideImage).Private();
    t.Field("normalSprite", &DockerButton::m_NormalSprite).Private();
    t.Field("selectedSprite", &DockerButton::m_SelectedSprite).Private();
    // The two first colours are read from the images in Awake on every run, so they are kept out
    // of the saved data.
    t.Field("firstIconColor", &DockerButton::m_FirstIconColor).Private().NotSerialized();
    t.Field("firstOutlineColor", &DockerButton::m_FirstOutlineColor).Private().NotSerialized();
    t.Method("Select", &DockerButton::Select);
    t.Method("Deselect", &DockerButton::Deselect);
}
