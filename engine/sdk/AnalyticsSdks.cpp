/*
 * Holds the installed instance of four SDK interfaces and implements their recorders, which keep
 * calls in memory instead of sending them. Current() makes a recorder when its slot is empty,
 * Install() replaces the slot, and Installed() casts whatever is current to the recorder type. A
 * recorded call goes to the call log first, if there is one, and then into m_Calls. Callbacks
 * passed in are held until CompleteInit, SetGameShown or AnswerTrackingAuthorization fires them,
 * and an engine reset empties all four slots.
 */
#include "engine/runtime/FrameSystems.h"
#include "engine/sdk/AdjustSdk.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/sdk/PublisherSdk.h"

namespace engine {

namespace {

// The installed services; a fresh engine gives fresh recorders, so no test sees another's calls.
struct InstalledSdks {
    // Null until the first Current() or Install(), and null again after a reset; the other slots
    // work the same way.
    std::shared_ptr<GameAnalyticsSdk> gameAnalytics;
    std::shared_ptr<PublisherSdk> publisher;
    std::shared_ptr<FacebookSdk> facebook;
    std::shared_ptr<AdjustSdk> adjust;
};

InstalledSdks& Sdks() {
    static InstalledSdks installed;
    // The static's initialiser registers the reset callback exactly once, on the first use of the
    // slots. Before that there is nothing to clear.
    [[maybe_unused]] static const bool resets = [] {
        // Gives up the slots' shares, so a reference obtained from Current() must not be used
        // after a reset unless something else owns that SDK.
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
    // The previous SDK loses this slot's share, which destroys it if no other owner is left;
    // references to it then dangle.
    Sdks().gameAnalytics = sdk ? std::move(sdk) : std::make_shared<RecordingGameAnalyticsSdk>();
}

RecordingGameAnalyticsSdk* RecordingGameAnalyticsSdk::Installed() {
    // Because this goes through Current(), an empty slot is filled with a recorder and that one is
    // returned. The result is nullptr only while another implementation is installed.
    return dynamic_cast<RecordingGameAnalyticsSdk*>(&Current());
}

void RecordingGameAnalyticsSdk::Record(GameAnalyticsCall call) {
    if (m_Log) {
        std::vector<SdkCallField> fields;
        // A kind that matches neither branch below is logged under this name with no fields.
        const char* name = "Initialize";
        if (call.kind == GameAnalyticsCall::Kind::DesignEvent) {
            name = "NewDesignEvent";
            fields.push_back(SdkCallField::Text("eventId", call.eventId));
            // Written only when the call carries a value, so an event with value 0 differs in the
            // log from one without a value.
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
    // Moved last, because the log entry above still reads the call's strings.
    m_Calls.push_back(std::move(call));
}

void RecordingGameAnalyticsSdk::Initialize() {
    // Once the flag is set, a repeated call is neither logged nor kept.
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
    // Until the configs are marked ready, stored values are ignored. With "speed" stored as "2",
    // asking for "speed" gives the default while not ready and "2" afterwards; an unknown key
    // gives the default in both cases.
    if (!m_RemoteReady) return defaultValue;
    const auto found = m_RemoteValues.find(key);
    return found != m_RemoteValues.end() ? found->second : defaultValue;
}

void RecordingGameAnalyticsSdk::SetRemoteConfigs(bool ready, std::map<std::string, std::string> values) {
    m_RemoteReady = ready;
    // Replaces the whole map: keys from an earlier call that are missing here are gone, not
    // merged.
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

namespace {

// One app-event parameter as a field of the call log; values of other types are written as their type.
SdkCallField ParameterField(const std::string& name, const Boxed& value) {
    if (const auto* i = value.GetIf<int32_t>()) return SdkCallField::Integer(name, *i);
    if (const auto* l = value.GetIf<int64_t>()) return SdkCallField::Integer(name, *l);
    if (const auto* f = value.GetIf<float>()) return SdkCallField::Number(name, *f);
    if (const auto* d = value.GetIf<double>()) return SdkCallField::Number(name, *d);
    if (const auto* b = value.GetIf<bool>()) return SdkCallField::Flag(name, *b);
    if (const auto* t = value.GetIf<std::string>()) return SdkCallField::Text(name, *t);
    // Reached when no test above matched; the entry shows which type was passed, but the value
    // itself is not logged.
    return SdkCallField::Text(name, value.typeName());
}

} // namespace

FacebookSdk& FacebookSdk::Current() {
    InstalledSdks& sdks = Sdks();
    if (!sdks.facebook) sdks.facebook = std::make_shared<RecordingFacebookSdk>();
    return *sdks.facebook;
}

void FacebookSdk::Install(std::shared_ptr<FacebookSdk> sdk) {
    Sdks().facebook = sdk ? std::move(sdk) : std::make_shared<RecordingFacebookSdk>();
}

RecordingFacebookSdk* RecordingFacebookSdk::Installed() {
    return dynamic_cast<RecordingFacebookSdk*>(&Current());
}

void RecordingFacebookSdk::Record(FacebookCall call) {
    if (m_Log) {
        const char* name = "Init";
        std::vector<SdkCallField> fields;
        if (call.kind == FacebookCall::Kind::ActivateApp) {
            name = "ActivateApp";
        } else if (call.kind == FacebookCall::Kind::LogAppEvent) {
            name = "LogAppEvent";
            fields.push_back(SdkCallField::Text("logEvent", call.logEvent));
            if (call.valueToSum) fields.push_back(SdkCallField::Number("valueToSum", *call.valueToSum));
            for (const auto& [key, value] : call.parameters)
                fields.push_back(ParameterField(key, value));
        }
        m_Log->Append("Facebook", name, fields);
    }
    m_Calls.push_back(std::move(call));
}

void RecordingFacebookSdk::Init(std::function<void()> onInitComplete,
                                std::function<void(bool isGameShown)> onHideGame) {
    // Stored before CompleteInit can run below, since that is where the callback is picked up. A
    // second Init replaces both callbacks, so a completion still waiting from the first is
    // dropped.
    m_OnInitComplete = std::move(onInitComplete);
    m_OnHideGame = std::move(onHideGame);
    Record({});
    // In any other mode the completion stays stored until CompleteInit is called from outside.
    if (m_Mode == InitMode::CompletesAtOnce) CompleteInit(true);
}

void RecordingFacebookSdk::CompleteInit(bool succeeded) {
    // Set before the callback runs, so code inside it already sees the outcome. The callback is
    // also run after a failure and gets no argument telling the two apart.
    m_Initialized = succeeded;
    // Taken out first: the callback may start another initialisation.
    std::function<void()> callback = std::move(m_OnInitComplete);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // CompleteInit then changes the flag but calls nothing.
    m_OnInitComplete = nullptr;
    if (callback) callback();
}

void RecordingFacebookSdk::SetGameShown(bool isGameShown) {
    // The callback stays stored, unlike the completion, so it can fire many times.
    if (m_OnHideGame) m_OnHideGame(isGameShown);
}

void RecordingFacebookSdk::ActivateApp() {
    FacebookCall call;
    call.kind = FacebookCall::Kind::ActivateApp;
    Record(std::move(call));
}

void RecordingFacebookSdk::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                       const FacebookEventParameters& parameters) {
    FacebookCall call;
    call.kind = FacebookCall::Kind::LogAppEvent;
    call.logEvent = logEvent;
    call.valueToSum = valueToSum;
    call.parameters = parameters;
    Record(std::move(call));
}

AdjustSdk& AdjustSdk::Current() {
    InstalledSdks& sdks = Sdks();
    if (!sdks.adjust) sdks.adjust = std::make_shared<RecordingAdjustSdk>();
    return *sdks.adjust;
}

void AdjustSdk::Install(std::shared_ptr<AdjustSdk> sdk) {
    Sdks().adjust = sdk ? std::move(sdk) : std::make_shared<RecordingAdjustSdk>();
}

RecordingAdjustSdk* RecordingAdjustSdk::Installed() {
    return dynamic_cast<RecordingAdjustSdk*>(&Current());
}

void RecordingAdjustSdk::RequestTrackingAuthorizationWithCompletionHandler(
    std::function<void(int status)> completion, const std::string& callbackObjectName) {
    if (m_Log) {
        m_Log->Append("Adjust", "RequestTrackingAuthorizationWithCompletionHandler",
                      {SdkCallField::Text("callbackObjectName", callbackObjectName)});
    }
    m_Calls.push_back({callbackObjectName});
    // An empty completion is queued too and skipped when the answer comes.
    m_Pending.push_back(std::move(completion));
}

void RecordingAdjustSdk::AnswerTrackingAuthorization(int status) {
    // The queue is taken out first, so a completion that asks again lands in the emptied m_Pending
    // and waits for the next answer instead of growing the list being walked. Each completion is
    // thus answered at most once.
    std::vector<std::function<void(int)>> pending = std::move(m_Pending);
    m_Pending.clear();
    for (const auto& completion : pending) {
        if (completion) completion(status);
    }
}

} // namespace engine
