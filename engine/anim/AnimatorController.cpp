/*
 * Resolves states by name or hash with linear searches that return pointers into the controller's
 * own state list, so changing that list can invalidate them.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

int32_t AnimatorStringToHash(const std::string& name) {
    // FNV-1a, folded into a signed 32-bit value.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
    for (const auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::FindState(int hash) const {
    for (const auto& s : states)
        if (AnimatorStringToHash(s.name) == hash) return &s;
    return nullptr;
}

// A default name that matches no state falls back to the first one; the result is null only
// without states.
const AnimatorState* AnimatorController::DefaultState() const {
    if (!defaultState.empty())
        if (const auto* s = FindState(defaultState)) return s;
    return states.empty() ? nullptr : &states.front();
}

} // namespace engine
