#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GachaItemSO;
namespace engine {
class Image;
class RichText;
class SceneObject;
} // namespace engine

namespace Corvane::PvP::TrophyRoad {

// One gacha item first found in an arena, listed on that arena's section: its name and thumbnail, a
// check mark once the item is unlocked, a locked view while the arena is locked and more detail while
// the tab is expanded.
class TrophyRoadFoundInCardUI : public engine::Behaviour {
public:
    virtual void SetLocked(bool isLocked);
    virtual void SetExpanding(bool shouldExpand);
    virtual void Setup(const GachaItemSO& gachaItemSO);

    static void Reflect(engine::TypeBuilder<TrophyRoadFoundInCardUI>& t);

protected:
    void Awake() override { SetExpanding(false); }

private:
    engine::Ref<engine::SceneObject> checkmark;
    engine::Ref<engine::SceneObject> expandContent;
    engine::Ref<engine::RichText> nameText;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::SceneObject> lockedView;
};

} // namespace Corvane::PvP::TrophyRoad
