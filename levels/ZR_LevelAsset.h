#pragma once
#include "levels/LevelAsset.h"

namespace engine {
template <class T> class TypeBuilder;
}

// One level of a chapter: an object template whose root carries the level controller.
class ZR_LevelAsset : public Corvane::PrefabBasedLevelAsset {
public:
    // Whether the level was played before: the preference int "Level-" + the asset's name is 1.
    bool hasPlayed() const;
    void hasPlayed(bool value);

    static void Reflect(engine::TypeBuilder<ZR_LevelAsset>& t);
};
