#pragma once
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Button;
class Image;
template <class T> class TypeBuilder;
} // namespace engine

// The main scene's start button. After the first won level and until a second one is finished, the
// first-time overlay points at it (hand shown, cover left clear) and a start hides the overlay again.
class MainUI : public engine::Behaviour {
public:
    static constexpr float k_HighlightDelay = 0.1f;
    static constexpr float k_MinimumLoadTime = 0.25f;

    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Image> startBtnFTUEImg;
    engine::Vector2 startBtnHandOffset;

    // Loads the Gameplay scene.
    void OnStartBtnClicked();

    static void Reflect(engine::TypeBuilder<MainUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;

private:
    engine::Routine CR_ShowFTUE();
    // The first level won, the second not yet finished.
    static bool IsStartForced();
};
