#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <string>

namespace Corvane::RPG {

// One row of the global stat table: how a stat is shown. The id is the name of the StatType value the
// row describes.
class StatDefinition {
public:
    StatDefinition() = default;
    StatDefinition(std::string id, std::string fullName, std::string aliasName, std::string description);

    const std::string& id() const noexcept { return m_Id; }
    const std::string& fullName() const noexcept { return m_FullName; }
    const std::string& aliasName() const noexcept { return m_AliasName; }
    const std::string& description() const noexcept { return m_Description; }
    const engine::Ref<engine::Sprite>& icon() const noexcept { return m_Icon; }

    int32_t overrideEnumValue() const noexcept { return m_OverrideEnumValue; }
    void overrideEnumValue(int32_t value) noexcept { m_OverrideEnumValue = value; }

    bool isOverrideEnumValue() const noexcept { return m_OverrideEnumValue != -1; }
    // Off writes -1; on takes the row's current place in the global table, unless an override is set.
    void isOverrideEnumValue(bool value);

    // The row's index in the global table; -1 when there is no table or it does not hold this row.
    int32_t enumValue() const;

    static void Reflect(engine::TypeBuilder<StatDefinition>& t);

private:
    std::string m_Id = "NewStatId";
    int32_t m_OverrideEnumValue = -1;
    engine::Ref<engine::Sprite> m_Icon;
    std::string m_FullName = "Attack Damage";
    std::string m_AliasName = "Dmg";
    std::string m_Description = "The amount of damage you deal to an enemy.";
};

} // namespace Corvane::RPG
