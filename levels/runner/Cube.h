#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class ObjectTemplate;
class SceneObject;
template <class T> class TypeBuilder;
} // namespace engine

// Marks a cube the hero carries; disabled once the cube has left the stack.
class Cube : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<Cube>& t);
};

// A group of cubes laid out on the track (and the tiles a fight drops): its templates and its cubes.
// No behaviour: the runner picks the group up through the cubes' "Cube" tag.
class CubeStack : public engine::Behaviour {
public:
    engine::Ref<engine::ObjectTemplate> firstCube;
    engine::Ref<engine::ObjectTemplate> prefabCube;
    int32_t cubeCount = 1;
    std::vector<engine::Ref<engine::SceneObject>> cubes;

    const std::vector<engine::Ref<engine::SceneObject>>& Cubes() const noexcept { return cubes; }

    static void Reflect(engine::TypeBuilder<CubeStack>& t);
};
