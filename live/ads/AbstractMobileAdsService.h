#pragma once
#include "live/ads/AbstractAdsService.h"

#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Monetization {

// The ad-unit ids of one platform; nothing reads them until a real network is wired in.
struct Placements {
    bool LoadInterstitial = true;
    std::string Interstitial;
    bool LoadRewarded = true;
    std::string Rewarded;
    bool LoadBanner = true;
    std::string Banner;

    static void Reflect(engine::TypeBuilder<Placements>& t);
};

// The base of the ad-network services: the app keys and ad units per platform (content settings, never
// code), initialised at creation. The build runs on Android's settings.
class AbstractMobileAdsService : public AbstractAdsService {
public:
    const std::string& Key() const noexcept { return AndroidKey; }
    const Corvane::Monetization::Placements& Placements() const noexcept { return AndroidPlacements; }
    bool IsTestMode() const noexcept { return isTestMode; }

    virtual void Initialize() = 0;

    static void Reflect(engine::TypeBuilder<AbstractMobileAdsService>& t);

protected:
    AbstractMobileAdsService() = default;

    void Awake() override { Initialize(); }

    bool isTestMode = false;
    std::string AndroidKey;
    Corvane::Monetization::Placements AndroidPlacements;
    std::string IOSKey;
    Corvane::Monetization::Placements IOSPlacements;
};

// Placeholders for the ad networks the game may ship with. No network SDK is part of this build, so
// each keeps every default: never initialised, nothing ready, a show only logs and calls nothing back.
class MediationAdsService : public AbstractMobileAdsService {
public:
    void Initialize() override {}
    static void Reflect(engine::TypeBuilder<MediationAdsService>& t);
};

class NetworkAdsService : public AbstractMobileAdsService {
public:
    void Initialize() override {}
    static void Reflect(engine::TypeBuilder<NetworkAdsService>& t);
};

class PublisherAdsService : public AbstractMobileAdsService {
public:
    void Initialize() override {}
    static void Reflect(engine::TypeBuilder<PublisherAdsService>& t);
};

} // namespace Corvane::Monetization
