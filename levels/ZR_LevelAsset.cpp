#include "levels/ZR_LevelAsset.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/storage/Prefs.h"

bool ZR_LevelAsset::hasPlayed() const {
    return engine::Prefs::GetInt("Level-" + name(), 0) == 1;
}

void ZR_LevelAsset::hasPlayed(bool value) {
    engine::Prefs::SetInt("Level-" + name(), value ? 1 : 0);
}

void ZR_LevelAsset::Reflect(engine::TypeBuilder<ZR_LevelAsset>& t) {
    t.Base<Corvane::PrefabBasedLevelAsset>();
}
