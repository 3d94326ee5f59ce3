#pragma once
#include "engine/base/Enum.h"

#include <cstdint>

enum class VisibilityState : std::uint8_t { Visible = 0, Hidden = 1 };
ZR_ENUM(VisibilityState, "VisibilityState", Visible, Hidden)
