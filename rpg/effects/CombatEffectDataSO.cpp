/*
 * Looks up description parameters, sending the key either to the effect record or to the asset's
 * own table, never to both.
 */
#include "rpg/effects/CombatEffectDataSO.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::RPG {

engine::Boxed CombatEffectDataSO::GetParamValue(std::string_view key) {
    if (auto* provider = dynamic_cast<IDescriptionParamsProvider*>(_data.get())) {
        // The record's answer is final: a key it does not know gives none, without a second try in
        // GetOwnParamValue.
        return provider->GetParamValue(key);
    }
    return GetOwnParamValue(key);
}

bool CombatEffectDataSO::TryGetParamValue(std::string_view key, engine::Boxed& value) {
    value = GetParamValue(key);
    return !value.IsNone();
}

engine::Boxed CombatEffectDataSO::GetOwnParamValue(std::string_view key) const {
    if (key == "name") {
        return name();
    }
    if (key == "guid") {
        return guid();
    }
    return engine::Boxed();
}

void CombatEffectDataSO::Reflect(engine::TypeBuilder<CombatEffectDataSO>& t) {
    t.Base<ItemSO>();
    t.Field("_data", &CombatEffectDataSO::_data).Private();
}

} // namespace Corvane::RPG
