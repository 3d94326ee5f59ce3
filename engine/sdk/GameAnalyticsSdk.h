#pragma once
#include "engine/base/Enum.h"
#include "engine/sdk/SdkCallLog.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
ZR_ENUM(ProgressionStatus, "engine::ProgressionStatus", Undefined, Start, Complete, Fail)

// GameAnalytics, the outside analytics service: design events, progression events and its remote
// configuration. The game reaches it only through Current(). Main thread only.
class GameAnalyticsSdk {
public:
    virtual ~GameAnalyticsSdk() = default;

    // Idempotent: a second call does nothing.
    virtual void Initialize() = 0;
    virtual bool isInitialized() const = 0;
    virtual void NewDesignEvent(const std::string& eventId) = 0;
    virtual void NewDesignEvent(const std::string& eventId, float value) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02 = "",
                                     const std::string& progression03 = "",
                                     std::optional<int> score = std::nullopt) = 0;
    virtual bool IsRemoteConfigsReady() const = 0;
    // The remote value of the key, or the default when there is none (or the configuration is not ready).
    virtual std::string GetRemoteConfigsValueAsString(const std::string& key,
                                                      const std::string& defaultValue) const = 0;

    // The service of the run: a RecordingGameAnalyticsSdk until another is installed; a fresh engine
    // (the test world) puts a new recorder back.
    static GameAnalyticsSdk& Current();
    // Installs the service; null installs a new recorder.
    static void Install(std::shared_ptr<GameAnalyticsSdk> sdk);
};

// One call that reached the recorder.
struct GameAnalyticsCall {
    enum class Kind { Initialize, DesignEvent, ProgressionEvent };
    Kind kind = Kind::Initialize;
    std::string eventId; // design events
    std::optional<float> value;
    ProgressionStatus status = ProgressionStatus::Undefined;
    std::string progression01, progression02, progression03;
    std::optional<int> score;
};

// The GameAnalytics of this build: nothing leaves the machine. Every call is kept in memory
// (calls()), and also appended to a JSON-lines log when one is given. The remote configuration is
// what tests set (ready, with no values, until they say otherwise).
class RecordingGameAnalyticsSdk final : public GameAnalyticsSdk {
public:
    RecordingGameAnalyticsSdk() = default;
    explicit RecordingGameAnalyticsSdk(std::shared_ptr<SdkCallLog> log) : m_Log(std::move(log)) {}

    void Initialize() override;
    bool isInitialized() const override { return m_Initialized; }
    void NewDesignEvent(const std::string& eventId) override;
    void NewDesignEvent(const std::string& eventId, float value) override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02 = "", const std::string& progression03 = "",
                             std::optional<int> score = std::nullopt) override;
    bool IsRemoteConfigsReady() const override { return m_RemoteReady; }
    std::string GetRemoteConfigsValueAsString(const std::string& key,
                                              const std::string& defaultValue) const override;

    const std::vector<GameAnalyticsCall>& calls() const noexcept { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }
    void SetRemoteConfigs(bool ready, std::map<std::string, std::string> values = {});

    // The installed service when it is a recorder, else nullptr.
    static RecordingGameAnalyticsSdk* Installed();

private:
    void Record(GameAnalyticsCall call);

    std::shared_ptr<SdkCallLog> m_Log;
    std::vector<GameAnalyticsCall> m_Calls;
    bool m_Initialized = false;
    bool m_RemoteReady = true;
    std::map<std::string, std::string> m_RemoteValues;
};

} // namespace engine
