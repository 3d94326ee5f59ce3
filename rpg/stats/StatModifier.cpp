/*
 * Hands out pooled modifiers and turns a modifier into display text. Create fills in all four data
 * fields, which is why nothing has to be reset on release. Both description methods build their
 * text in one shared string, starting with WriteShortDescription.
 */
#include "rpg/stats/StatModifier.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/NumberText.h"
#include "rpg/stats/GlobalStatConfigSO.h"
#include "rpg/stats/StatSystemExtensions.h"

#include <cmath>

namespace Corvane::RPG {

StatModifier::Pool StatModifier::s_ModifierPool(
    [] {
        auto modifier = std::make_shared<StatModifier>();
        // Set once, when the pool builds the object, and left alone by Create. Release relies on
        // it to tell pooled modifiers from others.
        modifier->m_IsFromPool = true;
        return modifier;
    },
    {}, {}, {}, true, 10, 10000);

std::string StatModifier::s_StringBuilder;

std::shared_ptr<StatModifier> StatModifier::Create(StatType statType, StatModifierType modifierType,
                                                   float value, const void* source) {
    std::shared_ptr<StatModifier> modifier = s_ModifierPool.Get();
    modifier->m_StatType = statType;
    modifier->m_ModifierType = modifierType;
    modifier->m_Value = value;
    modifier->m_Source = source;
    return modifier;
}

std::shared_ptr<StatModifier> StatModifier::Clone(const StatModifier& modifier) {
    // The source is copied too, so removing modifiers by that source also takes the clones off a
    // stat.
    return Create(modifier.m_StatType, modifier.m_ModifierType, modifier.m_Value, modifier.m_Source);
}

void StatModifier::Release(const std::shared_ptr<StatModifier>& modifier) {
    if (modifier && modifier->m_IsFromPool) s_ModifierPool.Release(modifier);
}

void StatModifier::WriteShortDescription(std::string& out) const {
    // The sign is written apart from the amount, so the additive cases print the absolute value to
    // avoid a second minus: -0.25 as a percentage becomes "-", "25", "%".
    const char* sign = m_Value >= 0.0f ? "+" : "-";
    switch (m_ModifierType) {
    case StatModifierType::Flat:
        out += sign;
        out += engine::ToText(std::fabs(m_Value));
        break;
    case StatModifierType::PercentageAdditive:
        out += sign;
        out += engine::ToText(std::fabs(m_Value) * 100.0f);
        out += '%';
        break;
    case StatModifierType::Multiplicative:
        out += 'x';
        // Factors are printed as stored, with no sign prefix and no scaling to percent.
        out += engine::ToText(m_Value);
        break;
    }
}

std::string StatModifier::shortDescription() const {
    s_StringBuilder.clear();
    WriteShortDescription(s_StringBuilder);
    // Returns a copy, so the next description can clear the builder without changing this text.
    return s_StringBuilder;
}

std::string StatModifier::description() const {
    s_StringBuilder.clear();
    WriteShortDescription(s_StringBuilder);
    s_StringBuilder += ' ';
    const GlobalStatConfigSO* config = GlobalStatConfigSO::Instance();
    const StatDefinition* row = config != nullptr ? config->GetStatDefinition(m_StatType) : nullptr;
    // Every described stat should have a row; without one the id still says which stat it is.
    s_StringBuilder += row != nullptr ? row->aliasName() : StatSystemExtensions::ToId(m_StatType);
    return s_StringBuilder;
}

void StatModifier::Reflect(engine::TypeBuilder<StatModifier>& t) {
    // The source and the pool flag are not reflected; they have meaning only for the running
    // object.
    t.Field("m_StatType", &StatModifier::m_StatType).Private();
    t.Field("m_ModifierType", &StatModifier::m_ModifierType).Private();
    t.Field("m_Value", &StatModifier::m_Value).Private();
}

} // namespace Corvane::RPG
