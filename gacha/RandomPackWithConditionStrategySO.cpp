/*
 * Picks a pack from scripted rows of pack types before leaving it to chance. Each call turns the
 * rows into packs from the given list, then tries the arena's won matches, then the stored
 * counter, and last the base class's weighted pick. The counter variable carries the position from
 * one call to the next, so the order of these steps decides when it moves.
 */
#include "gacha/RandomPackWithConditionStrategySO.h"

#include "arena/PvPArenaSO.h"
#include "arena/PvPArenaVariable.h"
#include "core/variables/ValueVariables.h"
#include "engine/assets/TypeBuilder.h"
#include "gacha/GachaPack.h"

namespace GachaSystem::Core {

GachaPackType RandomPackWithConditionStrategySO::GetPackType(const GachaPack& pack) {
    const std::string& name = pack.name();
    // The order of the tests matters: a name with both words is Classic. Renaming a pack asset can
    // change its type.
    if (name.find("Classic") != std::string::npos) return GachaPackType::Classic;
    if (name.find("Great") != std::string::npos) return GachaPackType::Great;
    return GachaPackType::Ultra;
}

engine::Ref<GachaPack>
RandomPackWithConditionStrategySO::GetRandom(const std::vector<PackRngInfo>& packRngInfos) {
    if (packRngInfos.empty()) return {};

    // A type without a pack adds nothing, so later ones move up a column: Classic, Great, Ultra
    // without a Great pack puts Ultra in column 1.
    std::array<std::vector<engine::Ref<GachaPack>>, k_RowCount> rows;
    for (int32_t r = 0; r < k_RowCount && r < static_cast<int32_t>(m_GachaPackTypeArr2D.size()); ++r) {
        for (const GachaPackType type : m_GachaPackTypeArr2D[r]) {
            for (const PackRngInfo& info : packRngInfos) {
                // Chances play no part here, so a pack with probability 0 can still fill a slot.
                if (info.pack && GetPackType(*info.pack) == type) {
                    rows[r].push_back(info.pack);
                    break;
                }
            }
        }
    }

    const Corvane::PvP::PvPArenaVariable* chosen = m_CurrentChosenArena.get();
    const engine::Ref<Corvane::PvP::PvPArenaSO> arena = chosen != nullptr ? chosen->value() : nullptr;
    if (arena) {
        const int32_t won = arena->totalNumOfWonMatches();
        // Returning here leaves the counter untouched. With three packs in row 0, 0 to 2 wins are
        // answered here and 3 falls through.
        if (won >= 0 && won < static_cast<int32_t>(rows[0].size())) return rows[0][won];
    }

    IntVariable* counter = m_EncodingNumberVariable.get();
    if (counter != nullptr) {
        const int32_t n = counter->value();
        // Stored before the position is checked, so a miss advances it too. A value of 102 means
        // row 1, column 2, and leaves 103; -1 gives column -1, which the check rejects.
        counter->value(n + 1);
        const int32_t row = n / k_RowStride;
        const int32_t column = n % k_RowStride;
        if (row >= 0 && row < k_RowCount && column >= 0 && column < static_cast<int32_t>(rows[row].size()))
            return rows[row][column];
    }

    engine::Ref<GachaPack> chosenPack = RandomPackStrategySO::GetRandom(packRngInfos);
    if (counter != nullptr && chosenPack) {
        const GachaPackType type = GetPackType(*chosenPack);
        // Replaces the advanced count, so the next counter lookup starts at column 0 of the new
        // row; a Classic pack keeps the count as it is.
        if (type == GachaPackType::Great) counter->value(k_RowStride);
        if (type == GachaPackType::Ultra) counter->value(2 * k_RowStride);
    }
    return chosenPack;
}

void RandomPackWithConditionStrategySO::Reflect(engine::TypeBuilder<RandomPackWithConditionStrategySO>& t) {
    t.Base<RandomPackStrategySO>();
    t.Field("m_CurrentChosenArena", &RandomPackWithConditionStrategySO::m_CurrentChosenArena).Private();
    t.Field("m_EncodingNumberVariable", &RandomPackWithConditionStrategySO::m_EncodingNumberVariable)
        .Private();
    t.Field("m_GachaPackTypeArr2D", &RandomPackWithConditionStrategySO::m_GachaPackTypeArr2D).Private();
}

} // namespace GachaSystem::Core
