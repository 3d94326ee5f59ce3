/*
 * Drives two separate animations on one marker: the scale of the whole object, and the fade of its
 * amount label, whose alpha also sets the background width. Awake has to store the background size
 * before the first fade, because later widths are worked out from it. Show passes the label step
 * to ScaleUp as a callback, ShowMedalsAmount arms a countdown, and Update runs it down to the
 * fade-out.
 */
#include "arena/trophyroad/TrophyRoadPointerUI.h"

#include "arena/trophyroad/TrophyRoadSO.h"
#include "core/helpers/ExtensionMethods.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/NumberText.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweenShortcuts.h"

namespace Corvane::PvP::TrophyRoad {

void TrophyRoadPointerUI::Awake() {
    if (background) defaultBackgroundSize = background->sizeDelta();
    transform().localScale(engine::Vector3::zero());
}

void TrophyRoadPointerUI::Start() {
    const std::string medals = engine::ToText(trophyRoadSO ? trophyRoadSO->CurrentMedals() : 0.0f);
    if (medalsAmountText) medalsAmountText->text(medals);
    if (avatarMedalsAmountText) avatarMedalsAmountText->text(medals);
}

// showTimer starts at -1, so frames are skipped until ShowMedalsAmount arms it. A direct
// HideMedalsAmount leaves it running; when it then runs out, the second hide is dropped by the
// state check in SetMedalsAmountVisible.
void TrophyRoadPointerUI::Update() {
    if (showTimer <= 0.0f) return;
    showTimer -= engine::Time::deltaTime();
    if (showTimer <= 0.0f) HideMedalsAmount();
}

void TrophyRoadPointerUI::LateUpdate() {
    if (anchor) transform().position(anchor->position());
}

void TrophyRoadPointerUI::Show(bool withAmount) {
    engine::Ref<TrophyRoadPointerUI> self(this);
    ExtensionMethods::ScaleUp(transform(), k_ScaleDuration, [self, withAmount] {
        if (self && withAmount) self->ShowMedalsAmount();
    });
}

void TrophyRoadPointerUI::Hide() {
    ExtensionMethods::ScaleDown(transform(), k_ScaleDuration);
}

void TrophyRoadPointerUI::ShowMedalsAmount() {
    SetMedalsAmountVisible(true);
    showTimer = showingTextTime;
}

void TrophyRoadPointerUI::HideMedalsAmount() {
    SetMedalsAmountVisible(false);
}

void TrophyRoadPointerUI::SetMedalsAmountVisible(bool isVisible) {
    // Asking for the current state starts no new fade, so ShowMedalsAmount on a visible label just
    // restarts the countdown.
    if (isVisible == m_IsShowing) return;
    m_IsShowing = isVisible;
    if (!medalsAmountText) return;
    if (isVisible) {
        // With the label at x 20, 60 wide and padding 10, the extended width is 90, while the
        // height stays the default. A hide skips this block and reuses the size from the last
        // show.
        extendedBackgroundSize = defaultBackgroundSize;
        if (auto* label = medalsAmountText->GetComponent<engine::RectTransform>())
            extendedBackgroundSize.x =
                label->anchoredPosition().x + label->rect().width() + backgroundWrappingTextPadding;
    }
    const float target = isVisible ? 1.0f : 0.0f;
    engine::Color colour = medalsAmountText->color();
    // Alpha is put at the opposite end first, so the fade covers the full range.
    colour.a = 1.0f - target;
    medalsAmountText->color(colour);
    engine::Ref<engine::RichText> label = medalsAmountText;
    engine::Ref<engine::RectTransform> back = background;
    const engine::Vector2 from = defaultBackgroundSize;
    const engine::Vector2 to = extendedBackgroundSize;
    // From a default width of 50 to an extended 90, alpha 0.5 gives 70. The same formula shrinks
    // the background on a hide, as alpha falls from 1 to 0.
    engine::DOFade(*medalsAmountText, target, k_FadeDuration)->OnUpdate([label, back, from, to] {
        if (!label || !back) return;
        back->sizeDelta(from + (to - from) * engine::Mathf::Clamp01(label->color().a));
    });
}

void TrophyRoadPointerUI::Reflect(engine::TypeBuilder<TrophyRoadPointerUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("trophyRoadSO", &TrophyRoadPointerUI::trophyRoadSO).Private();
    t.Field("medalsAmountText", &TrophyRoadPointerUI::medalsAmountText).Private();
    t.Field("avatarMedalsAmountText", &TrophyRoadPointerUI::avatarMedalsAmountText).Private();
    t.Field("background", &TrophyRoadPointerUI::background).Private();
    t.Field("backgroundWrappingTextPadding", &TrophyRoadPointerUI::backgroundWrappingTextPadding).Private();
    t.Field("showingTextTime", &TrophyRoadPointerUI::showingTextTime).Private();
    t.Field("anchor", &TrophyRoadPointerUI::anchor).Private();
    t.Field("extendedBackgroundSize", &TrophyRoadPointerUI::extendedBackgroundSize).Private();
}

} // namespace Corvane::PvP::TrophyRoad
