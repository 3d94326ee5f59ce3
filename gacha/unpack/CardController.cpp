/*
 * Fills a card view from one group of equal cards in a single pass, without any animation of its
 * own. Setup reads title, picture and background tint from the group's representative card and
 * takes the quantity from QuantityText, which is static and needs no view. The ended flag goes
 * down before the fields are filled and up after the last one, so a state waiting on it can go on
 * as soon as Setup returns.
 */
#include "gacha/unpack/CardController.h"

#include "core/helpers/ExtensionMethods.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "gacha/DuplicateGachaCardsGroup.h"
#include "gacha/GachaCard.h"
#include "gacha/GachaCard_Currency.h"
#include "items/ItemSOExtensions.h"

#include <cstdint>

namespace Corvane::UnpackAnimation {

using GachaSystem::Core::DuplicateGachaCardsGroup;
using GachaSystem::Core::GachaCard;
using GachaSystem::Core::GachaCard_Currency;

std::string CardController::QuantityText(const DuplicateGachaCardsGroup& cardInfo) {
    if (dynamic_cast<const GachaCard_Currency*>(cardInfo.representativeCard.get()) != nullptr) {
        // The members can differ in amount (57 and 80 make 137): show what was granted.
        int64_t sum = 0;
        // The cast below gives null for an empty reference or a card of another kind, so such
        // members add nothing to the sum.
        for (const engine::Ref<GachaCard>& card : cardInfo.cards) {
            if (const auto* currency = dynamic_cast<const GachaCard_Currency*>(card.get()))
                sum += currency->Amount();
        }
        return "+" + ExtensionMethods::ToRoundedText(static_cast<float>(sum));
    }
    return "x" + std::to_string(cardInfo.cardsAmount);
}

void CardController::Setup(const DuplicateGachaCardsGroup& cardInfo, bool) {
    IsAnimationEnded(false);
    const GachaCard* card = cardInfo.representativeCard.get();
    m_TitleText.SetText(card != nullptr ? ItemSOExtensions::GetDisplayName(*card) : std::string());
    m_CardQuantityText.SetText(QuantityText(cardInfo));
    if (m_ThumbnailImage) {
        m_ThumbnailImage->sprite(card != nullptr ? ItemSOExtensions::GetThumbnailImage(*card)
                                                 : engine::Ref<engine::Sprite>());
    }
    if (m_BackgroundImage) {
        engine::Color color(0.0f, 0.0f, 0.0f, 0.0f);
        // The null test has to come first, because the rarity is read from the card.
        if (card == nullptr ||
            !m_BackgroundColorDictionary.TryGetValue(ItemSOExtensions::GetRarityType(*card), color)) {
            // Set again so that the result does not depend on what a failed lookup leaves in
            // color.
            color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
        }
        m_BackgroundImage->color(color);
    }
    IsAnimationEnded(true);
}

void CardController::Reflect(engine::TypeBuilder<CardController>& t) {
    t.Base<AbstractCardController>();
    t.Field("m_BackgroundImage", &CardController::m_BackgroundImage).Private();
    t.Field("m_ThumbnailImage", &CardController::m_ThumbnailImage).Private();
    t.Field("m_TitleText", &CardController::m_TitleText).Private();
    t.Field("m_CardQuantityText", &CardController::m_CardQuantityText).Private();
    t.Field("m_BackgroundColorDictionary", &CardController::m_BackgroundColorDictionary).Private();
}

} // namespace Corvane::UnpackAnimation
