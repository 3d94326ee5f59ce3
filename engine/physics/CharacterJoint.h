#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>

class btTypedConstraint;

namespace engine {

class Rigidbody;

namespace detail {
struct PhysicsWorld;
}

// A ball-and-socket joint with twist and swing limits (a limb's joint), between the rigid body on
// its own object and `connectedBody` (none: the world). `anchor` is in the object's space; `axis`
// is the twist axis and `swingAxis` the first swing axis. The twist limit is symmetric: the larger of
// the two twist limits' sizes. It holds while enabled and both bodies are simulated.
class CharacterJoint : public Behaviour {
public:
    CharacterJoint();
    ~CharacterJoint() override;

    Rigidbody* connectedBody() const { return m_ConnectedBody.get(); }
    void connectedBody(Rigidbody* body);
    const Vector3& anchor() const noexcept { return m_Anchor; }
    void anchor(const Vector3& value);
    const Vector3& axis() const noexcept { return m_Axis; }
    void axis(const Vector3& value);
    const Vector3& swingAxis() const noexcept { return m_SwingAxis; }
    void swingAxis(const Vector3& value);
    float lowTwistLimit() const noexcept { return m_LowTwistLimit; }
    float highTwistLimit() const noexcept { return m_HighTwistLimit; }
    float swing1Limit() const noexcept { return m_Swing1Limit; }
    float swing2Limit() const noexcept { return m_Swing2Limit; }
    void SetLimits(float lowTwist, float highTwist, float swing1, float swing2);
    // True while the constraint is in the simulation.
    bool isAttached() const noexcept;

    static void Reflect(TypeBuilder<CharacterJoint>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::PhysicsWorld;

    void Attach();
    void Detach();
    void Rebuild();

    Ref<Rigidbody> m_ConnectedBody;
    Vector3 m_Anchor;
    Vector3 m_Axis{1, 0, 0};
    Vector3 m_SwingAxis{0, 1, 0};
    float m_LowTwistLimit = -20.0f;
    float m_HighTwistLimit = 70.0f;
    float m_Swing1Limit = 40.0f;
    float m_Swing2Limit = 40.0f;
    std::unique_ptr<btTypedConstraint> m_Constraint;
    Rigidbody* m_Body = nullptr; // the bodies the constraint was made between
    Rigidbody* m_Connected = nullptr;
};

} // namespace engine
