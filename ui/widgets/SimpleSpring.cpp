/*
 * Offset and velocity persist between calls, so each Simulate continues from the last step and
 * from any Pinch made since.
 */
#include "ui/widgets/SimpleSpring.h"

#include "engine/assets/TypeBuilder.h"

void SimpleSpring::Reset() {
    _position = engine::Vector3();
    _v = engine::Vector3();
}

engine::Vector3 SimpleSpring::Simulate(float time, float stiffness, float loss) {
    const float k = time * stiffness;
    // Loss applies per call, unscaled by time: with k 0.1, an offset of 1 at rest becomes 0.9.
    _v = _v * (1.0f - loss) - _position * k;
    _position = _position + _v;
    return _position;
}

void SimpleSpring::Pinch(const engine::Vector3& direction) {
    _position = _position + ((direction + _position) - _position) * 0.3f;
}

void SimpleSpring::Reflect(engine::TypeBuilder<SimpleSpring>& t) {
    t.Field("_position", &SimpleSpring::_position).Private();
    t.Field("_v", &SimpleSpring::_v).Private();
}
