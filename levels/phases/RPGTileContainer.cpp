/*
 * Stacks flying tiles on a container: each added tile is parented, given a slot from the number
 * already held and sent there by a tween sequence that runs on after the call. The tile list is
 * the shared state, and its size alone decides the next slot.
 */
#include "levels/phases/RPGTileContainer.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/EnumKey.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "levels/runner/CubeStackManager.h"
#include "services/audio/SFX.h"
#include "services/audio/SoundManager.h"

#include <cstddef>

namespace {

void PlaySound(SFX sound) {
    if (auto* sounds = Corvane::Template::SoundManager::Instance())
        sounds->PlaySFX(engine::EnumKey(sound), 1.0f);
}

} // namespace

void RPGTileContainer::AddTile(engine::Transform& tile) {
    tile.SetParent(&transform(), true);
    const std::size_t held = tiles.size();
    // Slots lie one cubeHalfHeight apart, so with two tiles held the third aims 2.5 of them above
    // the container. The point is computed once, from where the container is now.
    const engine::Vector3 target =
        transform().position() +
        engine::Vector3::up() * ((static_cast<float>(held) + 0.5f) * CubeStackManager::cubeHalfHeight);
    const float distance = (target - tile.position()).magnitude();
    // A tile 3.5 away flies for 0.5 s and rises 1.75.
    const float duration = distance / JUMP_SPEED;

    // The callbacks run after this call and the tile may be gone by then, so they look it up
    // through a Ref each time.
    const engine::Ref<engine::Transform> flying(&tile);
    // Euler angles read back wrap at 360, so the half turn is driven from the starting angles.
    const engine::Vector3 startEuler = tile.eulerAngles();
    auto turn = engine::Tweens::Float(0.0f, 180.0f, duration, [flying, startEuler](float angle) {
        if (engine::Transform* live = flying.get())
            live->rotation(engine::Quaternion::Euler(startEuler + engine::Vector3(angle, 0.0f, 0.0f)));
    });
    auto sequence = engine::Tweens::Sequence();
    // Join plays the turn alongside the jump; appending it would start it only after the landing.
    sequence->Append(engine::DOJump(tile, target, distance * 0.5f, 1, duration)).Join(turn);
    sequence->SetEase(engine::Ease::InOutSine);
    sequence->OnStart([] { PlaySound(SFX::TileCurrency); });
    sequence->OnComplete([flying] {
        PlaySound(SFX::TileCollect);
        if (engine::Transform* live = flying.get()) {
            if (auto* collider = live->GetComponent<engine::Collider>()) collider->enabled(true);
        }
    });
    tiles.push_back(flying);
}

void RPGTileContainer::Reflect(engine::TypeBuilder<RPGTileContainer>& t) {
    t.Base<engine::Behaviour>();
    t.Field("tiles", &RPGTileContainer::tiles).NotSerialized();
}
