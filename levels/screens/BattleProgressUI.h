#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class RichText;
class SceneObject;
class Slider;
template <class T> class TypeBuilder;
} // namespace engine
namespace Corvane {
class CanvasGroupVisibility;
} // namespace Corvane

// The wave number of the level and the sub-wave progress of the fight under way. It follows the combat
// phase's static fight events; a start is ignored until the slider of the previous fight reached its end.
class BattleProgressUI : public engine::Behaviour {
public:
    static constexpr float k_SliderDuration = 0.5f;

    engine::Ref<engine::RichText> waveTxt;
    engine::Ref<engine::Slider> slider;
    // One marker per sub-wave; those beyond the fight's count are hidden.
    std::vector<engine::Ref<engine::SceneObject>> nodes;
    engine::Ref<Corvane::CanvasGroupVisibility> visibility;

    void OnStartFight(int32_t subWaveCount);
    // Ignored before any start: a fight without a start (the first, without the shop) has no
    // sub-wave count to divide by.
    void OnEndFight();

    bool IsShowing() const noexcept { return isShowing; }
    int32_t MaxSubWave() const noexcept { return maxSubWave; }
    int32_t CurrentSubWaveIndex() const noexcept { return currentSubWaveIndex; }

    static void Reflect(engine::TypeBuilder<BattleProgressUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool isShowing = false;
    int32_t maxSubWave = 0;
    int32_t currentSubWaveIndex = 0;
};
