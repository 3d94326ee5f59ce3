#pragma once
#include "engine/anim/Avatar.h"
#include "engine/base/Enum.h"

namespace Corvane::RPG {

// Where an effect sits on an entity's body.
enum class VFXAnchor {
    Hip = 0,
    Foot_Left = 1,
    Foot_Right = 2,
    Head = 3,
};
ZR_ENUM(VFXAnchor, "Corvane::RPG::VFXAnchor", Hip, Foot_Left, Foot_Right, Head)

struct VFXAnchorExtensions {
    // Unknown anchors fall back to the hips.
    static constexpr engine::HumanBodyBones ToHumanBodyBones(VFXAnchor anchor) noexcept {
        switch (anchor) {
        case VFXAnchor::Foot_Left:
            return engine::HumanBodyBones::LeftFoot;
        case VFXAnchor::Foot_Right:
            return engine::HumanBodyBones::RightFoot;
        case VFXAnchor::Head:
            return engine::HumanBodyBones::Head;
        case VFXAnchor::Hip:
            break;
        }
        return engine::HumanBodyBones::Hips;
    }
};

} // namespace Corvane::RPG
