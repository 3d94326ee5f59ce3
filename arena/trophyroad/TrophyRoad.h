#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Corvane::PvP::TrophyRoad {

class TrophyRoadSO;

// Unlocks the road's arenas whose requirements are met when its scene starts.
class TrophyRoad : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<TrophyRoad>& t);

protected:
    void Start() override;

private:
    engine::Ref<TrophyRoadSO> trophyRoadSO;
};

} // namespace Corvane::PvP::TrophyRoad
