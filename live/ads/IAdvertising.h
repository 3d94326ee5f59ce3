/*
 * Declares the abstract contract for interstitial, rewarded and banner ads, so that callers can
 * ask whether a format is ready and show it without knowing which service answers. It holds no
 * state.
 */
#pragma once
#include "live/AdsLocation.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvane::Monetization {

// What the ads manager and every ad service offer. Callbacks may be empty: an empty one is not called.
class IAdvertising {
public:
    using Callback = std::function<void()>;
    using AvailabilityCallback = std::function<void(bool)>;
    using Parameters = std::vector<std::string>;

    // Virtual, so that deleting an implementation through this interface runs the implementation's
    // own destructor.
    virtual ~IAdvertising() = default;

    virtual bool HasInitialized() const = 0;
    virtual bool IsReadyInterstitial() const = 0;
    virtual bool IsReadyRewarded() const = 0;
    virtual bool IsReadyBanner() const = 0;
    virtual void ShowInterstitialAd(AdsLocation location, Callback onCompleted,
                                    const Parameters& parameters) = 0;
    virtual void ShowRewardedAd(AdsLocation location, Callback onCompleted, Callback onFailed,
                                AvailabilityCallback onRVAvailable, const Parameters& parameters) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

protected:
    IAdvertising() = default;
    // Copying is protected: outside code can't assign one service to another through two interface
    // references.
    IAdvertising(const IAdvertising&) = default;
    IAdvertising& operator=(const IAdvertising&) = default;
};

} // namespace Corvane::Monetization
