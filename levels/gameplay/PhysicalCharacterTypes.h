#pragma once

// Registers the general gameplay components: the grenade, the ragdoll, the force-driven controller's
// link, the placers, the contact relays and the spinner. Also registers the framework types they build
// on (registration is idempotent).
void RegisterPhysicalCharacterTypes();
