#pragma once
#include "engine/base/Enum.h"

// Bus keys of pack opening. OnUnpackStart asks for an opening with [list of cards, list of packs, list of
// offered packs], any of them none; OnUnpackDone and OnOpenSubPackStart belong to the opening screen:
// OnUnpackDone [SubPackInfoList] when it closes (at once for a request with nothing to show),
// OnOpenSubPackStart [shared SubPackInfo] when the first card of a pack comes out.
enum class UnpackEventCode { OnUnpackStart = 0, OnUnpackDone = 1, OnOpenSubPackStart = 2 };
ZR_ENUM(UnpackEventCode, "UnpackEventCode", OnUnpackStart, OnUnpackDone, OnOpenSubPackStart)
