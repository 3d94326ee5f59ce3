#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "gacha/PackRngInfo.h"

#include <vector>

namespace GachaSystem::Core {

class GachaPack;

// How a collection chooses its pack. This one is the plain weighted choice: one roll in [0, 1] walked
// over the chances, a uniform pick when the chances fall short of the roll; none for an empty list.
class RandomPackStrategySO : public engine::DataAsset {
public:
    virtual engine::Ref<GachaPack> GetRandom(const std::vector<PackRngInfo>& packRngInfos);

    static void Reflect(engine::TypeBuilder<RandomPackStrategySO>& t);
};

} // namespace GachaSystem::Core
