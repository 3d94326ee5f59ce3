#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "rpg/stats/StatDefinition.h"
#include "rpg/stats/StatType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::RPG {

// The one global stat table, at resources/Corvane/GlobalStatConfig: how each stat is named and shown.
// Rows are found by id (the StatType value's name), so their order only matters to the enum-value
// checks of the tooling.
class GlobalStatConfigSO : public engine::DataAsset {
public:
    static constexpr std::string_view k_ResourcePath = "Corvane/GlobalStatConfig";

    // The asset, or nullptr when the content has none.
    static GlobalStatConfigSO* Instance();

    // The framework's rows, one per stat 0-22 in enum order.
    static std::vector<StatDefinition> DefaultStatDefinitions();

    const std::vector<StatDefinition>& statDefinitions() const noexcept { return m_StatDefinitions; }
    void statDefinitions(std::vector<StatDefinition> rows) { m_StatDefinitions = std::move(rows); }
    const std::string& statTypeEnumSavePath() const noexcept { return m_StatTypeEnumSavePath; }

    // The first row with that id (ordinal), or nullptr.
    const StatDefinition* GetStatDefinition(StatType statType) const;
    const StatDefinition* GetStatDefinition(std::string_view statId) const;
    std::vector<std::string> GetAllStatIds() const;
    // The index of that very row, or -1.
    int32_t GetIndexOf(const StatDefinition& definition) const;
    bool IsAnyDuplicateStatId() const;
    // Two rows with one effective enum value: the override where set, else the row's index.
    bool IsAnyDuplicateEnumValue() const;

    static void Reflect(engine::TypeBuilder<GlobalStatConfigSO>& t);

private:
    // Where the tooling keeps the StatType source; the game never reads it.
    std::string m_StatTypeEnumSavePath =
        "Assets/_AshgroveLibrary/_InternalPackage/RPG/StatSystem/GameConfigs";
    std::vector<StatDefinition> m_StatDefinitions = DefaultStatDefinitions();
};

} // namespace Corvane::RPG
