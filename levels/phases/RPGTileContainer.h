#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Transform;
template <class T> class TypeBuilder;
} // namespace engine

// The stack that gathers the tiles a combat chain drops, for the next runner phase to pick up as cubes.
// A tile is counted the moment it is added, before it lands, so tiles added in quick succession get
// stacked targets.
class RPGTileContainer : public engine::Behaviour {
public:
    static constexpr float JUMP_SPEED = 7.0f;

    std::vector<engine::Ref<engine::Transform>> tiles;

    // Parents the tile here and jumps it (height half the distance, distance / JUMP_SPEED seconds, a
    // half turn about x on the way, in-out sine) to (n + 0.5) cube half-heights above the container,
    // n the tiles held before it. Its collider comes on when it lands.
    void AddTile(engine::Transform& tile);

    static void Reflect(engine::TypeBuilder<RPGTileContainer>& t);
};
