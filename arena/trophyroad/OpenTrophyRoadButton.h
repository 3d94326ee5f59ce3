#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "ui/text/TextAdapter.h"

namespace engine {
class Image;
class RichText;
} // namespace engine

namespace Corvane::PvP::TrophyRoad {

class TrophyRoadSO;

// The main menu's way into the road (its tap is wired in the editor): the medal count ("{value}" in
// the text's template), the progress from the highest arena to the next, and a badge with the number
// of claimable rewards, shown exactly while there is one. Refreshed shortly after the first frame and
// whenever the road closes.
class OpenTrophyRoadButton : public engine::Behaviour {
public:
    static constexpr float k_FirstUpdateDelay = 0.1f;

    virtual void UpdateView();

    static void Reflect(engine::TypeBuilder<OpenTrophyRoadButton>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;

private:
    engine::Routine UpdateAfterFirstFrame();
    void HandleTrophyRoadClosed() { UpdateView(); }

    Tessarine::GUI::TextAdapter currentMedalsText;
    engine::Ref<engine::Image> currentProgressImage;
    engine::Ref<engine::Image> highestAchievedProgressImage;
    engine::Ref<TrophyRoadSO> trophyRoadSO;
    engine::Ref<engine::RichText> claimableCountText;
};

} // namespace Corvane::PvP::TrophyRoad
