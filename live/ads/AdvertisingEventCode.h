#pragma once
#include "engine/base/Enum.h"

// Bus keys of the ads. OnShowAd carries [AdsType, AdsLocation] for an interstitial and [AdsType,
// AdsLocation, parameters (std::vector<std::string>)] for a rewarded video; OnCloseAd carries [AdsType,
// AdsLocation, bool watched] and [AdsType, AdsLocation, bool rewarded, parameters]; the not-available
// notice carries nothing.
enum class AdvertisingEventCode { OnShowAd = 0, OnCloseAd = 1, OnShowAdNotAvailableNotice = 2 };
ZR_ENUM(AdvertisingEventCode, "AdvertisingEventCode", OnShowAd, OnCloseAd, OnShowAdNotAvailableNotice)
