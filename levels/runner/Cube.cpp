/*
 * Registers the two cube components for reflection; only the group has fields to expose, since a
 * carried cube adds no data of its own.
 */
#include "levels/runner/Cube.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"

void Cube::Reflect(engine::TypeBuilder<Cube>& t) {
    t.Base<engine::Behaviour>();
}

void CubeStack::Reflect(engine::TypeBuilder<CubeStack>& t) {
    t.Base<engine::Behaviour>();
    t.Field("firstCube", &CubeStack::firstCube);
    t.Field("prefabCube", &CubeStack::prefabCube);
    t.Field("cubeCount", &CubeStack::cubeCount);
    t.Field("cubes", &CubeStack::cubes);
}
