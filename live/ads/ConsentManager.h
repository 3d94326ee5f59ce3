#pragma once
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Monetization {

// Stands where a consent form would be collected before ads are requested. No consent service is
// part of this build: ads may always be requested, and the result (empty) is announced at the first
// frame.
class ConsentManager : public engine::Behaviour {
public:
    // Carries nothing yet.
    struct ResultReturnedEventData {};

    static inline engine::Event<const ResultReturnedEventData&> OnResultReturned =
        engine::Event<const ResultReturnedEventData&>::WithEmptyHandler();

    static bool CanRequestAds() noexcept { return true; }

    static void Reflect(engine::TypeBuilder<ConsentManager>& t);

protected:
    void Start() override { OnResultReturned.Invoke(ResultReturnedEventData{}); }

private:
    bool _isTestMode = false;
    std::vector<std::string> _testDeviceIds;
};

// Stands where the platform's tracking-permission request would be made; it does nothing here.
class ATTPermissionRequest : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<ATTPermissionRequest>& t);
};

} // namespace Corvane::Monetization
