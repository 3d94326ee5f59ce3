/*
 * Keeps a currency card's amount, currency and earning location in its reward module, and its
 * thumbnail in the image module. The setters write straight to those modules and skip one that is
 * absent. Clone copies the card and then applies up to three parameters through these setters.
 * Equality looks at the currency alone, while the text also carries the amount.
 */
#include "gacha/GachaCard_Currency.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Enum.h"
#include "engine/log/Log.h"
#include "engine/ui/Sprite.h"
#include "items/CurrencyRewardModule.h"
#include "items/IResourceLocationProvider.h"
#include "items/MonoImageItemModule.h"

#include <algorithm>

namespace GachaSystem::Core {

int32_t GachaCard_Currency::Amount() const {
    const auto reward = GetModule<CurrencyRewardModule>();
    return reward ? reward->Amount() : 0;
}

void GachaCard_Currency::Amount(int32_t value) {
    if (const auto reward = GetModule<CurrencyRewardModule>()) reward->Amount(value);
}

::CurrencyType GachaCard_Currency::CurrencyType() const {
    const auto reward = GetModule<CurrencyRewardModule>();
    return reward ? reward->currencyType() : ::CurrencyType::Standard;
}

void GachaCard_Currency::CurrencyType(::CurrencyType value) {
    // The two modules are handled apart: without a reward module the thumbnail is still changed,
    // and without an image module the currency is still stored.
    if (const auto reward = GetModule<CurrencyRewardModule>()) reward->currencyType(value);
    const auto image = GetModule<MonoImageItemModule>();
    if (!image) return;
    // The first matching entry wins, so a second one for the same currency has no effect.
    const auto map =
        std::find_if(m_CurrencyTypeMapping.begin(), m_CurrencyTypeMapping.end(),
                     [value](const CurrencyTypeMap& entry) { return entry.currencyType == value; });
    // Missing editor data: the card keeps the thumbnail it had rather than showing none.
    if (map == m_CurrencyTypeMapping.end()) {
        engine::Log::Warning("No thumbnail mapped for " + engine::EnumText(value) + " on the card " + name());
        return;
    }
    image->SetThumbnailSprite(map->thumbnail);
}

void GachaCard_Currency::ResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> provider) {
    if (const auto reward = GetModule<CurrencyRewardModule>())
        reward->resourceLocationProvider(std::move(provider));
}

// Each parameter is checked by itself: with a wrong type at [0] and a currency at [1], the amount
// stays as copied and the currency is still set.
engine::Ref<GachaCard> GachaCard_Currency::Clone(const Params& _params) const {
    engine::Ref<GachaCard> copy = Copy();
    auto* card = dynamic_cast<GachaCard_Currency*>(copy.get());
    if (card == nullptr) return copy;
    if (!_params.empty() && _params[0].Is<int32_t>()) card->Amount(_params[0].Get<int32_t>());
    if (_params.size() > 1 && _params[1].Is<::CurrencyType>())
        card->CurrencyType(_params[1].Get<::CurrencyType>());
    if (_params.size() > 2) {
        // Two tests are needed: the value must hold a provider pointer, and that pointer must not
        // be null. Otherwise the setter is not called.
        if (auto provider = _params[2].TryGet<std::shared_ptr<IResourceLocationProvider>>();
            provider && *provider)
            card->ResourceLocationProvider(*provider);
    }
    return copy;
}

// Cards of 57 and 100 of one currency are equal, so code that merges equal cards must still read
// each amount.
bool GachaCard_Currency::Equals(const GachaCard* other) const {
    const auto* currency = dynamic_cast<const GachaCard_Currency*>(other);
    return currency != nullptr && currency->CurrencyType() == CurrencyType();
}

std::string GachaCard_Currency::ToString() const {
    return engine::EnumText(CurrencyType()) + "Card" + std::to_string(Amount());
}

void CurrencyTypeMap::Reflect(engine::TypeBuilder<CurrencyTypeMap>& t) {
    t.Field("currencyType", &CurrencyTypeMap::currencyType);
    t.Field("thumbnail", &CurrencyTypeMap::thumbnail);
}

void GachaCard_Currency::Reflect(engine::TypeBuilder<GachaCard_Currency>& t) {
    t.Base<GachaCard>();
    t.Field("currencyTypeMapping", &GachaCard_Currency::m_CurrencyTypeMapping).Private();
}

} // namespace GachaSystem::Core
