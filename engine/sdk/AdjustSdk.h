#pragma once
#include "engine/sdk/SdkCallLog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The attribution SDK: only its request for the player's tracking authorisation. The game reaches it
// only through Current(). Main thread only.
class AdjustSdk {
public:
    virtual ~AdjustSdk() = default;

    // Asks the player; `completion` comes later with the authorisation status. `callbackObjectName`
    // names the object the SDK answers through.
    virtual void RequestTrackingAuthorizationWithCompletionHandler(std::function<void(int status)> completion,
                                                                   const std::string& callbackObjectName) = 0;

    // The SDK of the run: a RecordingAdjustSdk until another is installed; a fresh engine (the test
    // world) puts a new recorder back.
    static AdjustSdk& Current();
    // Installs the SDK; null installs a new recorder.
    static void Install(std::shared_ptr<AdjustSdk> sdk);
};

struct AdjustCall {
    std::string callbackObjectName; // the one call: the tracking-authorisation request
};

// The attribution SDK of this build: nothing leaves the machine. Requests are kept in memory
// (calls()), also appended to a JSON-lines log when one is given; they stay unanswered until
// AnswerTrackingAuthorization.
class RecordingAdjustSdk final : public AdjustSdk {
public:
    RecordingAdjustSdk() = default;
    explicit RecordingAdjustSdk(std::shared_ptr<SdkCallLog> log) : m_Log(std::move(log)) {}

    void RequestTrackingAuthorizationWithCompletionHandler(std::function<void(int status)> completion,
                                                           const std::string& callbackObjectName) override;

    // Answers every pending request with the status, in the order they were made.
    void AnswerTrackingAuthorization(int status);

    const std::vector<AdjustCall>& calls() const noexcept { return m_Calls; }

    // The installed SDK when it is a recorder, else nullptr.
    static RecordingAdjustSdk* Installed();

private:
    std::shared_ptr<SdkCallLog> m_Log;
    std::vector<AdjustCall> m_Calls;
    std::vector<std::function<void(int)>> m_Pending;
};

} // namespace engine
