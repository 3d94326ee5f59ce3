#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GrayscaleUI;
namespace engine {
class Image;
class RichText;
} // namespace engine
namespace Corvane::PvP {
class PvPArenaSO;
}

namespace Corvane::PvP::TrophyRoad {

// The arena's banner at the bottom of its road section: thumbnail, number, the medals it takes (hidden
// for an arena without unlock module) and grey while locked.
class TrophyRoadArenaBannerUI : public engine::Behaviour {
public:
    virtual void SetLocked(bool isLocked);
    virtual void Setup(float height, const PvPArenaSO* arenaSO);

    static void Reflect(engine::TypeBuilder<TrophyRoadArenaBannerUI>& t);

private:
    engine::Ref<engine::Image> arenaBackgroundImage;
    engine::Ref<engine::Image> infoBackgroundImage;
    engine::Ref<engine::RichText> arenaIndexText;
    engine::Ref<engine::RichText> requiredAmountText;
    engine::Ref<GrayscaleUI> grayscaleUI;
};

} // namespace Corvane::PvP::TrophyRoad
