/*
 * Relays two child buttons as the offer's own events, so a listener needs no access to the
 * buttons. Awake adds both handlers and OnDestroy removes the same pair, while Setup only hands
 * the ad location on to the video button.
 */
#include "gacha/unpack/OfferNewBagUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Selectable.h"

namespace Corvane::UnpackAnimation {

void OfferNewBagUI::Setup(AdsLocation location) {
    if (m_RvButton) m_RvButton->Location(location);
}

void OfferNewBagUI::Awake() {
    if (m_RvButton) m_RvButton->OnRewardGranted.Add(this, &OfferNewBagUI::HandleRewardGranted);
    if (noThanksButton) noThanksButton->onClick().AddListener(this, &OfferNewBagUI::HandleNoThanks);
}

void OfferNewBagUI::OnDestroy() {
    if (m_RvButton) m_RvButton->OnRewardGranted.Remove(this, &OfferNewBagUI::HandleRewardGranted);
    if (noThanksButton) noThanksButton->onClick().RemoveListener(this, &OfferNewBagUI::HandleNoThanks);
}

void OfferNewBagUI::Reflect(engine::TypeBuilder<OfferNewBagUI>& t) {
    t.Base<ComposeCanvasElementVisibilityController>();
    // This key lacks the member's m_ prefix, so it must be kept apart from any renaming of the
    // member.
    t.Field("rvButton", &OfferNewBagUI::m_RvButton).Private();
    t.Field("noThanksButton", &OfferNewBagUI::noThanksButton).Private();
}

} // namespace Corvane::UnpackAnimation
