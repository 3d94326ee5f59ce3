#pragma once
#include "engine/base/Boxed.h"
#include "engine/sdk/SdkCallLog.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The parameters of one app event, by name.
using FacebookEventParameters = std::map<std::string, Boxed>;

// The social network's SDK: its initialisation, app activation and app events. The game reaches it
// only through Current(). Main thread only.
class FacebookSdk {
public:
    virtual ~FacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Starts initialising. onInitComplete comes once it has ended (IsInitialized tells whether it
    // succeeded); onHideGame comes with false whenever the SDK hides the game and with true when it
    // shows it again. Either may be empty.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                             const FacebookEventParameters& parameters) = 0;

    // The SDK of the run: a RecordingFacebookSdk until another is installed; a fresh engine (the test
    // world) puts a new recorder back.
    static FacebookSdk& Current();
    // Installs the SDK; null installs a new recorder.
    static void Install(std::shared_ptr<FacebookSdk> sdk);
};

struct FacebookCall {
    enum class Kind { Init, ActivateApp, LogAppEvent };
    Kind kind = Kind::Init;
    std::string logEvent; // LogAppEvent
    std::optional<float> valueToSum;
    FacebookEventParameters parameters;
};

// The social SDK of this build: nothing leaves the machine. Every call is kept in memory (calls()),
// and also appended to a JSON-lines log when one is given. Init completes inside the call,
// successfully, unless the recorder was made to wait: then CompleteInit ends it.
class RecordingFacebookSdk final : public FacebookSdk {
public:
    enum class InitMode { CompletesAtOnce, WaitsForCompleteInit };

    explicit RecordingFacebookSdk(InitMode mode = InitMode::CompletesAtOnce,
                                  std::shared_ptr<SdkCallLog> log = nullptr)
        : m_Mode(mode), m_Log(std::move(log)) {}

    bool IsInitialized() const override { return m_Initialized; }
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onHideGame) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                     const FacebookEventParameters& parameters) override;

    // Ends a pending initialisation: the SDK reports `succeeded` and the init-complete callback runs.
    void CompleteInit(bool succeeded);
    // The SDK hides the game (false) or shows it again (true): the hide-game callback runs.
    void SetGameShown(bool isGameShown);

    const std::vector<FacebookCall>& calls() const noexcept { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }

    // The installed SDK when it is a recorder, else nullptr.
    static RecordingFacebookSdk* Installed();

private:
    void Record(FacebookCall call);

    InitMode m_Mode;
    std::shared_ptr<SdkCallLog> m_Log;
    std::vector<FacebookCall> m_Calls;
    bool m_Initialized = false;
    std::function<void()> m_OnInitComplete;
    std::function<void(bool)> m_OnHideGame;
};

} // namespace engine
