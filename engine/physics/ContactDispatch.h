#pragma once
// Engine-internal: delivery of contact events to behaviours.
#include "engine/physics/PhysicsWorld.h"

#include <vector>

namespace engine::detail {

enum class ContactPhase { Enter, Stay, Exit };

struct ContactAccess {
    // Sends one event of a pair to the behaviours of both sides: first the lower instance id's
    // collider's object (then its body's object, when that is another), then the other's.
    static void Send(ContactPhase phase, bool trigger, const PairRecord& pair);

private:
    static bool Joined(const Collider& c);
    // The behaviours with contact hooks on the collider's object and its body's, cached per collider.
    static const std::vector<Behaviour*>& Listeners(Collider& self);
    static void SendTo(ContactPhase phase, bool trigger, const PairRecord& pair, bool firstSide);
    static void Call(Behaviour& b, ContactPhase phase, bool trigger, Collider& other,
                     const Collision* collision);
};

} // namespace engine::detail
