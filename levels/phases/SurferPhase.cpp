/*
 * Runs one spline section of the level and cashes in the cubes at its end. Entering hands the
 * spline to the hero, locks the controls, walks to the first knot and unlocks on arrival. Leaving
 * sets the stack's drop gravity and starts a routine that removes the carried cubes in timed
 * steps, acquiring one Tile for each that still exists. The hero reference is refreshed on both
 * occasions, and the routine takes its stack from it.
 */
#include "levels/phases/SurferPhase.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/EnumKey.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Waits.h"
#include "engine/spline/SplineContainer.h"
#include "items/CurrencyManager.h"
#include "levels/GameController.h"
#include "levels/ZR_LevelController.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/DesignEvent.h"
#include "levels/characters/Player.h"
#include "levels/feedback/UIManager.h"
#include "levels/phases/SurferUI.h"
#include "levels/runner/Cube.h"
#include "levels/runner/CubeStackManager.h"
#include "levels/runner/SurferCharacterController.h"
#include "services/audio/SFX.h"
#include "services/audio/SoundManager.h"
#include "services/haptics/HapticManager.h"

#include <string>
#include <vector>

namespace {

::Player* LevelPlayer() {
    const GameController* game = GameController::Instance();
    const ZR_LevelController* level = game != nullptr ? game->LevelController() : nullptr;
    return level != nullptr ? level->Player() : nullptr;
}

void PlaySound(SFX sound) {
    if (auto* sounds = Corvane::Template::SoundManager::Instance())
        sounds->PlaySFX(engine::EnumKey(sound), 1.0f);
}

// Each Tile icon's arrival.
void OnTileArrived(float) {
    PlaySound(SFX::TileCurrency);
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->PlayFlashHaptic(HapticTypes::HeavyImpact);
}

} // namespace

SurferPhase::EarnPace SurferPhase::PaceFor(int32_t cubes) {
    EarnPace pace;
    if (cubes <= 0) return pace;
    // With the default 0.3 s, 5 cubes share 0.06 s each, so the pause is capped at 1/30 s and the
    // run takes about 0.17 s. 60 cubes share 0.005 s, less than the shortest pause, so the pause
    // is 1/60 s and round(3.33) = 3 cubes go per step, 20 steps in about 0.33 s.
    const float share = earnTileDuration / static_cast<float>(cubes);
    pace.pause = engine::Mathf::Clamp(share, k_MinEarnPause, k_MaxEarnPause);
    const int32_t perStep = engine::Mathf::RoundToInt(k_MinEarnPause / share);
    // Few cubes round to 0 here; a step must still take at least one cube or the earning loop
    // would never advance.
    pace.cubesPerStep = perStep < 2 ? 1 : perStep;
    return pace;
}

engine::Vector3 SurferPhase::GetStartPos() const {
    const engine::SplineContainer* container = splineContainer.get();
    // Checked before indexing: an empty spline has no knot 0, and in the end getters Count() - 1
    // would fall outside it.
    if (container == nullptr || container->spline().Count() == 0) return transform().position();
    return transform().TransformPoint(container->spline()[0].position);
}

engine::Vector3 SurferPhase::GetEndPos() const {
    const engine::SplineContainer* container = splineContainer.get();
    if (container == nullptr || container->spline().Count() == 0) return transform().position();
    const engine::Spline& spline = container->spline();
    const engine::Vector3 offset = container->transform().localPosition();
    return transform().TransformPoint(spline[spline.Count() - 1].position +
                                      engine::Vector3(offset.x, 0.0f, offset.z));
}

engine::Quaternion SurferPhase::GetEndRot() const {
    const engine::SplineContainer* container = splineContainer.get();
    if (container == nullptr || container->spline().Count() == 0) return transform().rotation();
    const engine::Spline& spline = container->spline();
    // The knot's rotation is the left factor. Quaternion products do not commute, so swapping the
    // two changes the result when the phase itself is turned.
    return spline[spline.Count() - 1].rotation * transform().rotation();
}

void SurferPhase::EnterPhase() {
    player = engine::Ref<::Player>(LevelPlayer());
    ::Player* hero = player.get();
    if (hero == nullptr) {
        engine::Log::Error("Runner phase '" + name() + "' has no hero to run it");
        return;
    }
    hero->InitSurferPhase(splineContainer.get());
    SurferCharacterController* runner = hero->surferCharacterController.get();
    if (runner == nullptr) return;
    // Locked before the walk is ordered, so the unlock in the arrival callback has the last word.
    runner->SetLockControl(true);
    // The callback may run long after this call, so it holds the runner by Ref and captures
    // nothing of the phase.
    const engine::Ref<SurferCharacterController> self(runner);
    runner->MoveTo(GetStartPos(), [self] {
        if (UIManager* screens = UIManager::Instance()) {
            if (SurferUI* hint = screens->surferUI.get()) hint->Show();
        }
        if (self) self->SetLockControl(false);
    });
}

void SurferPhase::ExitPhase() {
    // Looked up afresh, and before the routine starts, because CR_EarnTile reads its stack from
    // this member.
    player = engine::Ref<::Player>(LevelPlayer());
    if (::Player* hero = player.get()) {
        if (CubeStackManager* stack = hero->cubeStackManager.get()) {
            // This scale takes effect on the model's fall once the last cube is gone.
            stack->DropGravityScale(static_cast<float>(gravityScaleWhenExit));
        }
    }
    PlaySound(SFX::TransformTile);
    StartRoutine(CR_EarnTile());
}

engine::Routine SurferPhase::CR_EarnTile() {
    const ::Player* hero = player.get();
    // Held by reference: the hero may go while the sequence waits.
    const engine::Ref<CubeStackManager> stack =
        hero != nullptr ? hero->cubeStackManager : engine::Ref<CubeStackManager>();
    // A copy, because RemoveCube erases from the stack's own list while this loop walks it.
    const std::vector<engine::Ref<Cube>> cubes = stack ? stack->cubes : std::vector<engine::Ref<Cube>>{};
    const auto count = static_cast<int32_t>(cubes.size());
    const engine::Ref<engine::Camera> camera(engine::Camera::main());
    using Corvane::Analytics::AnalyticsManager;
    // Reported before the early exit, so a run that ends without cubes is recorded with 0.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        DesignEvent::Design_LevelTileCollect(*analytics, prefabName, count);
    }
    if (count == 0) co_return;

    const EarnPace pace = PaceFor(count);
    size_t next = 0;
    while (next < cubes.size()) {
        // The second condition cuts the last step short: 50 cubes at 3 per step make 16 full steps
        // and one of 2. A cube that is already gone uses up its place in the step but earns
        // nothing.
        for (int32_t i = 0; i < pace.cubesPerStep && next < cubes.size(); ++i, ++next) {
            Cube* cube = cubes[next].get();
            if (cube == nullptr) continue;
            const engine::Vector3 world = cube->transform().position();
            const engine::Vector3 from = camera ? camera->WorldToScreenPoint(world) : world;
            if (CurrencyManager* currencies = CurrencyManager::Instance()) {
                currencies->AcquireWithAnimation(CurrencyType::Tile, 1.0f, ResourceLocation::None,
                                                 std::string(), from, CurrencyManager::Action(),
                                                 CurrencyManager::AmountAction(),
                                                 CurrencyManager::AmountAction(&OnTileArrived));
            }
            // Taken out of the stack before it is destroyed, so the list holds no dead entry and
            // the stack gets its removal kick. The stack is looked up again for each cube, as it
            // can vanish during a pause.
            if (CubeStackManager* live = stack.get()) live->RemoveCube(*cube);
            engine::Destroy(cube->sceneObject());
        }
        co_yield engine::WaitForSeconds(pace.pause);
    }
}

void SurferPhase::Reflect(engine::TypeBuilder<SurferPhase>& t) {
    t.Base<LevelPhaseBase>();
    t.StaticField("earnTileDuration", &SurferPhase::earnTileDuration);
    t.Field("gravityScaleWhenExit", &SurferPhase::gravityScaleWhenExit);
    t.Field("splineContainer", &SurferPhase::splineContainer);
    t.Field("prefabName", &SurferPhase::prefabName);
    t.Field("player", &SurferPhase::player).NotSerialized();
}
