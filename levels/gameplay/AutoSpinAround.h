#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

// A decoration that spins about its own axes: every frame it turns by `speed` x frame time x
// `rotateDirection` (Euler degrees), so by default 0.15 degrees a second about its local z.
class AutoSpinAround : public engine::Behaviour {
public:
    const engine::Vector3& rotateDirection() const noexcept { return m_RotateDirection; }
    void rotateDirection(const engine::Vector3& value) noexcept { m_RotateDirection = value; }
    float speed() const noexcept { return m_Speed; }
    void speed(float value) noexcept { m_Speed = value; }

    static void Reflect(engine::TypeBuilder<AutoSpinAround>& t);

protected:
    void Update() override;

private:
    engine::Vector3 m_RotateDirection{0.0f, 0.0f, 0.15f};
    float m_Speed = 1.0f;
};
