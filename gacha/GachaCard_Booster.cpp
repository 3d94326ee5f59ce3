/*
 * Keeps a booster card's type, saved counter and icon in step. The type lives in the reward
 * module, not in the card, and the mapping list supplies the counter and icon that belong to it.
 * Clone copies the card first and then sets the type through the same setter, so a configured copy
 * gets all three.
 */
#include "gacha/GachaCard_Booster.h"

#include "core/persistence/PPrefIntVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Enum.h"
#include "engine/log/Log.h"
#include "engine/ui/Sprite.h"
#include "items/MonoImageItemModule.h"
#include "items/PvPBoosterRewardModule.h"

namespace GachaSystem::Core {

PvPBoosterType GachaCard_Booster::BoosterType() const {
    const auto reward = GetModule<PvPBoosterRewardModule>();
    return reward ? reward->BoosterType() : PvPBoosterType::Attack;
}

void GachaCard_Booster::BoosterType(PvPBoosterType value) {
    const auto reward = GetModule<PvPBoosterRewardModule>();
    if (!reward) return;
    const BoosterTypeMap* map = FindBoosterByType(value);
    // Stored before the mapping is checked, so an unmapped type still changes what the card is.
    reward->BoosterType(value);
    // Missing editor data: the card keeps the counter and icon it had rather than counting nowhere.
    if (map == nullptr) {
        engine::Log::Warning("No booster mapped for " + engine::EnumText(value) + " on the card " + name());
        return;
    }
    reward->BoosterSavingSO(map->boosterSavingSO);
    if (const auto image = GetModule<MonoImageItemModule>()) image->SetThumbnailSprite(map->icon);
}

// The pointer leads into the mapping list and holds only while that list is unchanged.
const BoosterTypeMap* GachaCard_Booster::FindBoosterByType(PvPBoosterType type) const {
    for (const BoosterTypeMap& entry : m_BoosterTypeMapping) {
        if (entry.boosterType == type) return &entry;
    }
    return nullptr;
}

// Reads the mapping, not the image module, so for an unmapped type it gives none even if the card
// still shows an earlier picture.
engine::Ref<engine::Sprite> GachaCard_Booster::GetIconByType() const {
    const BoosterTypeMap* map = FindBoosterByType(BoosterType());
    return map != nullptr ? map->icon : engine::Ref<engine::Sprite>();
}

engine::Ref<GachaCard> GachaCard_Booster::Clone(const Params& _params) const {
    engine::Ref<GachaCard> copy = Copy();
    auto* card = dynamic_cast<GachaCard_Booster*>(copy.get());
    // The emptiness test has to come before the index, and the type test before Get.
    if (card != nullptr && !_params.empty() && _params[0].Is<PvPBoosterType>())
        card->BoosterType(_params[0].Get<PvPBoosterType>());
    return copy;
}

// A null or other kind of card fails the cast and is unequal. Equality and GetHashCode both rest
// on the type, so equal boosters hash alike.
bool GachaCard_Booster::Equals(const GachaCard* other) const {
    const auto* booster = dynamic_cast<const GachaCard_Booster*>(other);
    return booster != nullptr && booster->BoosterType() == BoosterType();
}

std::string GachaCard_Booster::ToString() const {
    return "BoosterCard" + engine::EnumText(BoosterType());
}

void BoosterTypeMap::Reflect(engine::TypeBuilder<BoosterTypeMap>& t) {
    t.Field("boosterType", &BoosterTypeMap::boosterType);
    t.Field("icon", &BoosterTypeMap::icon);
    t.Field("boosterSavingSO", &BoosterTypeMap::boosterSavingSO);
}

void GachaCard_Booster::Reflect(engine::TypeBuilder<GachaCard_Booster>& t) {
    t.Base<GachaCard>();
    t.Field("boosterTypeMapping", &GachaCard_Booster::m_BoosterTypeMapping).Private();
}

} // namespace GachaSystem::Core
