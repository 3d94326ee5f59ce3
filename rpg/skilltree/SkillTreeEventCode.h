#pragma once
#include "engine/base/Enum.h"

namespace Corvane::RPG {

// Bus keys of the skill-tree screen; both are raised without a payload.
enum class SkillTreeEventCode { OnRequestShow = 0, OnRequestHide = 1 };

ZR_ENUM(SkillTreeEventCode, "Corvane::RPG::SkillTreeEventCode", OnRequestShow, OnRequestHide)

} // namespace Corvane::RPG
