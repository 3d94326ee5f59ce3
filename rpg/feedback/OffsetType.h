#pragma once
#include "engine/base/Enum.h"

// How a feedback offset is read: as a multiple of the entity's visual size, or in world units.
enum class OffsetType { ScaleWithSize = 0, FixedValue = 1 };
ZR_ENUM(OffsetType, "OffsetType", ScaleWithSize, FixedValue)
