#pragma once
#include "engine/base/Enum.h"
#include "engine/object/Ref.h"
#include "gacha/RandomPackStrategySO.h"

#include <array>
#include <vector>

class IntVariable;
namespace Corvane::PvP {
class PvPArenaVariable;
}

namespace GachaSystem::Core {

enum class GachaPackType { Classic = 0, Great = 1, Ultra = 2 };
ZR_ENUM(GachaPackType, "GachaSystem::Core::GachaPackType", Classic, Great, Ultra)

// A scripted pack choice. The first packs follow the won matches of the chosen arena along row 0;
// after that a counter (row x 100 + column) walks the rows: row 1 after a Great pack, row 2 after an
// Ultra pack. Past the end of a row the choice is the plain weighted one, which sets the counter to 100
// after a Great pack and to 200 after an Ultra pack. Rows name pack types; each type is the first pack
// of the given list of that type. A counter outside rows 0..2 counts as an empty row (it keeps
// counting), a type without a pack in the list is left out of its row, and without an arena the won
// matches are not consulted. An empty list gives no pack.
class RandomPackWithConditionStrategySO : public RandomPackStrategySO {
public:
    engine::Ref<GachaPack> GetRandom(const std::vector<PackRngInfo>& packRngInfos) override;

    // Classic when the asset's name contains "Classic", else Great when it contains "Great", else Ultra
    // (case-sensitive).
    static GachaPackType GetPackType(const GachaPack& pack);

    static void Reflect(engine::TypeBuilder<RandomPackWithConditionStrategySO>& t);

private:
    static constexpr int32_t k_RowCount = 3;
    static constexpr int32_t k_RowStride = 100;

    engine::Ref<Corvane::PvP::PvPArenaVariable> m_CurrentChosenArena;
    engine::Ref<IntVariable> m_EncodingNumberVariable;
    std::vector<std::vector<GachaPackType>> m_GachaPackTypeArr2D;
};

} // namespace GachaSystem::Core
