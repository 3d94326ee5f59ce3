#pragma once
#include "core/persistence/SavedData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Corvane::RPG {

// The saved lasting effects: the guids of the effect items in the order they were won, and the upgrade
// level each one had reached (files written before the levels were kept read with none).
class PersistentCombatEffectsData : public SavedData {
public:
    std::vector<std::string> PersistentEffectIds;
    std::map<std::string, int32_t> PersistentEffectLevels;

    static void Reflect(engine::TypeBuilder<PersistentCombatEffectsData>& t);
};

} // namespace Corvane::RPG
