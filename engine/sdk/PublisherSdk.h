#pragma once
#include "engine/sdk/SdkCallLog.h"

#include <memory>
#include <vector>

namespace engine {

// The publisher's analytics SDK: when a game (one chapter playthrough) starts and how it ends. The
// game reaches it only through Current(). Main thread only.
class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;

    virtual void GameStarted(int levelNumber) = 0;
    virtual void GameFinished(bool completed, float score, int levelNumber) = 0;

    // The SDK of the run: a RecordingPublisherSdk until another is installed; a fresh engine (the test
    // world) puts a new recorder back.
    static PublisherSdk& Current();
    // Installs the SDK; null installs a new recorder.
    static void Install(std::shared_ptr<PublisherSdk> sdk);
};

struct PublisherCall {
    enum class Kind { GameStarted, GameFinished };
    Kind kind = Kind::GameStarted;
    int levelNumber = 0;
    bool completed = false; // GameFinished
    float score = 0.0f;     // GameFinished
};

// The publisher SDK of this build: nothing leaves the machine. Every call is kept in memory (calls()),
// and also appended to a JSON-lines log when one is given.
class RecordingPublisherSdk final : public PublisherSdk {
public:
    RecordingPublisherSdk() = default;
    explicit RecordingPublisherSdk(std::shared_ptr<SdkCallLog> log) : m_Log(std::move(log)) {}

    void GameStarted(int levelNumber) override;
    void GameFinished(bool completed, float score, int levelNumber) override;

    const std::vector<PublisherCall>& calls() const noexcept { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }

    // The installed SDK when it is a recorder, else nullptr.
    static RecordingPublisherSdk* Installed();

private:
    std::shared_ptr<SdkCallLog> m_Log;
    std::vector<PublisherCall> m_Calls;
};

} // namespace engine
