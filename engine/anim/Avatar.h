#pragma once
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"

namespace engine {

// The bones of a humanoid skeleton, numbered as rigs and content number them.
enum class HumanBodyBones {
    Hips = 0,
    LeftUpperLeg = 1,
    RightUpperLeg = 2,
    LeftLowerLeg = 3,
    RightLowerLeg = 4,
    LeftFoot = 5,
    RightFoot = 6,
    Spine = 7,
    Chest = 8,
    Neck = 9,
    Head = 10,
    LeftShoulder = 11,
    RightShoulder = 12,
    LeftUpperArm = 13,
    RightUpperArm = 14,
    LeftLowerArm = 15,
    RightLowerArm = 16,
    LeftHand = 17,
    RightHand = 18,
    LeftToes = 19,
    RightToes = 20,
    LeftEye = 21,
    RightEye = 22,
    Jaw = 23,
    UpperChest = 54,
    LastBone = 55,
};
ZR_ENUM(HumanBodyBones, "engine::HumanBodyBones", Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg,
        RightLowerLeg, LeftFoot, RightFoot, Spine, Chest, Neck, Head, LeftShoulder, RightShoulder,
        LeftUpperArm, RightUpperArm, LeftLowerArm, RightLowerArm, LeftHand, RightHand, LeftToes, RightToes,
        LeftEye, RightEye, Jaw, UpperChest, LastBone)

// One humanoid bone and the name of the transform that plays it in the character's hierarchy.
struct HumanBone {
    HumanBodyBones humanBone = HumanBodyBones::Hips;
    std::string boneName;
    static void Reflect(TypeBuilder<HumanBone>& t);
};

// How a model's hierarchy maps to a skeleton (a data asset). A humanoid avatar names the transform of
// each humanoid bone it has; a generic one (isHuman false) has no humanoid bones.
class Avatar : public DataAsset {
public:
    static void Reflect(TypeBuilder<Avatar>& t);
    bool isHuman = true;
    std::vector<HumanBone> human;
    // The transform name of a bone, or nullptr when the avatar has none for it.
    const std::string* BoneName(HumanBodyBones bone) const;
};

} // namespace engine
