/*
 * Looks up a humanoid bone's transform name by linear search, first match winning.
 */
#include "engine/anim/Avatar.h"

namespace engine {

const std::string* Avatar::BoneName(HumanBodyBones bone) const {
    if (!isHuman) return nullptr;
    for (const HumanBone& b : human)
        if (b.humanBone == bone) return &b.boneName;
    return nullptr;
}

} // namespace engine
