#include "engine/runtime/FrameSystems.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/sdk/PublisherSdk.h"

namespace engine {

namespace {

// The installed services; a fresh engine gives fresh recorders, so no test sees another's calls.
struct InstalledSdks {
    std::shared_ptr<GameAnalyticsSdk> gameAnalytics;
    std::shared_ptr<PublisherSdk> publisher;
};

InstalledSdks& Sdks() {
    static InstalledSdks installed;
    [[maybe_unused]] static const bool resets = [] {
        OnEngineReset([] { installed = {}; });
        return true;
    }();
    return installed;
}

} // namespace

GameAnalyticsSdk& GameAnalyticsSdk::Current() {
    InstalledSdks& sdks = Sdks();
    if (!sdks.gameAnalytics) sdks.gameAnalytics = std::make_shared<RecordingGameAnalyticsSdk>();
    return *sdks.gameAnalytics;
}

void GameAnalyticsSdk::Install(std::shared_ptr<GameAnalyticsSdk> sdk) {
    Sdks().gameAnalytics = sdk ? std::move(sdk) : std::make_shared<RecordingGameAnalyticsSdk>();
}

RecordingGameAnalyticsSdk* RecordingGameAnalyticsSdk::Installed() {
    return dynamic_cast<RecordingGameAnalyticsSdk*>(&Current());
}

void RecordingGameAnalyticsSdk::Record(GameAnalyticsCall call) {
    if (m_Log) {
        std::vector<SdkCallField> fields;
        const char* name = "Initialize";
        if (call.kind == GameAnalyticsCall::Kind::DesignEvent) {
            name = "NewDesignEvent";
            fields.push_back(SdkCallField::Text("eventId", call.eventId));
            if (call.value) fields.push_back(SdkCallField::Number("value", *call.value));
        } else if (call.kind == GameAnalyticsCall::Kind::ProgressionEvent) {
            name = "NewProgressionEvent";
            fields.push_back(SdkCallField::Text("status", EnumText(call.status)));
            fields.push_back(SdkCallField::Text("progression01", call.progression01));
            fields.push_back(SdkCallField::Text("progression02", call.progression02));
            fields.push_back(SdkCallField::Text("progression03", call.progression03));
            if (call.score) fields.push_back(SdkCallField::Integer("score", *call.score));
        }
        m_Log->Append("GameAnalytics", name, fields);
    }
    m_Calls.push_back(std::move(call));
}

void RecordingGameAnalyticsSdk::Initialize() {
    if (m_Initialized) return;
    m_Initialized = true;
    Record({});
}

void RecordingGameAnalyticsSdk::NewDesignEvent(const std::string& eventId) {
    GameAnalyticsCall call;
    call.kind = GameAnalyticsCall::Kind::DesignEvent;
    call.eventId = eventId;
    Record(std::move(call));
}

void RecordingGameAnalyticsSdk::NewDesignEvent(const std::string& eventId, float value) {
    GameAnalyticsCall call;
    call.kind = GameAnalyticsCall::Kind::DesignEvent;
    call.eventId = eventId;
    call.value = value;
    Record(std::move(call));
}

void RecordingGameAnalyticsSdk::NewProgressionEvent(ProgressionStatus status,
                                                    const std::string& progression01,
                                                    const std::string& progression02,
                                                    const std::string& progression03,
                                                    std::optional<int> score) {
    GameAnalyticsCall call;
    call.kind = GameAnalyticsCall::Kind::ProgressionEvent;
    call.status = status;
    call.progression01 = progression01;
    call.progression02 = progression02;
    call.progression03 = progression03;
    call.score = score;
    Record(std::move(call));
}

std::string RecordingGameAnalyticsSdk::GetRemoteConfigsValueAsString(const std::string& key,
                                                                     const std::string& defaultValue) const {
    if (!m_RemoteReady) return defaultValue;
    const auto found = m_RemoteValues.find(key);
    return found != m_RemoteValues.end() ? found->second : defaultValue;
}

void RecordingGameAnalyticsSdk::SetRemoteConfigs(bool ready, std::map<std::string, std::string> values) {
    m_RemoteReady = ready;
    m_RemoteValues = std::move(values);
}

PublisherSdk& PublisherSdk::Current() {
    InstalledSdks& sdks = Sdks();
    if (!sdks.publisher) sdks.publisher = std::make_shared<RecordingPublisherSdk>();
    return *sdks.publisher;
}

void PublisherSdk::Install(std::shared_ptr<PublisherSdk> sdk) {
    Sdks().publisher = sdk ? std::move(sdk) : std::make_shared<RecordingPublisherSdk>();
}

RecordingPublisherSdk* RecordingPublisherSdk::Installed() {
    return dynamic_cast<RecordingPublisherSdk*>(&Current());
}

void RecordingPublisherSdk::GameStarted(int levelNumber) {
    if (m_Log) m_Log->Append("Publisher", "GameStarted", {SdkCallField::Integer("levelNumber", levelNumber)});
    m_Calls.push_back({PublisherCall::Kind::GameStarted, levelNumber});
}

void RecordingPublisherSdk::GameFinished(bool completed, float score, int levelNumber) {
    if (m_Log) {
        m_Log->Append("Publisher", "GameFinished",
                      {SdkCallField::Flag("completed", completed), SdkCallField::Number("score", score),
                       SdkCallField::Integer("levelNumber", levelNumber)});
    }
    m_Calls.push_back({PublisherCall::Kind::GameFinished, levelNumber, completed, score});
}

} // namespace engine
