/*
 * Builds a row of the stat table and finds its enum number. That number is looked up in the global
 * config on each call to enumValue; switching the override on copies it into m_OverrideEnumValue.
 */
#include "rpg/stats/StatDefinition.h"

#include "engine/assets/TypeBuilder.h"
#include "rpg/stats/GlobalStatConfigSO.h"

#include <utility>

namespace Corvane::RPG {

StatDefinition::StatDefinition(std::string id, std::string fullName, std::string aliasName,
                               std::string description)
    : m_Id(std::move(id)), m_FullName(std::move(fullName)), m_AliasName(std::move(aliasName)),
      m_Description(std::move(description)) {}

void StatDefinition::isOverrideEnumValue(bool value) {
    if (!value) {
        m_OverrideEnumValue = -1;
    } else if (m_OverrideEnumValue == -1) {
        // A row at index 4 stores 4 and keeps it even if the row moves later. When enumValue finds
        // no index it returns -1, so the override stays off.
        m_OverrideEnumValue = enumValue();
    }
}

int32_t StatDefinition::enumValue() const {
    const GlobalStatConfigSO* config = GlobalStatConfigSO::Instance();
    return config != nullptr ? config->GetIndexOf(*this) : -1;
}

void StatDefinition::Reflect(engine::TypeBuilder<StatDefinition>& t) {
    t.Field("m_Id", &StatDefinition::m_Id).Private();
    t.Field("m_OverrideEnumValue", &StatDefinition::m_OverrideEnumValue).Private();
    t.Field("m_Icon", &StatDefinition::m_Icon).Private();
    t.Field("m_FullName", &StatDefinition::m_FullName).Private();
    t.Field("m_AliasName", &StatDefinition::m_AliasName).Private();
    t.Field("m_Description", &StatDefinition::m_Description).Private();
}

} // namespace Corvane::RPG
