#pragma once
#include "engine/base/Enum.h"

// The kind of an ad; the values travel on the bus.
enum class AdsType { Banner = 0, Interstitial = 1, Rewarded = 2 };
ZR_ENUM(AdsType, "AdsType", Banner, Interstitial, Rewarded)
