#pragma once

namespace Corvane::RPG {

// What one hit did to its receiver. damage is always whole: the amount actually subtracted.
struct DamageReceivedEventData {
    float damage = 0.0f;
    bool isInstantKill = false;
    bool isCrit = false;
    // The receiver's reflection roll succeeded on this hit.
    bool isReflectDamage = false;
};

} // namespace Corvane::RPG
