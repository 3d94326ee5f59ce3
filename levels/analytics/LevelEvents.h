#pragma once

namespace Corvane::Analytics {

class AnalyticsManager;

// The framework's level events. A sink implementing an event's ILogger gets the typed call; any other
// enabled sink gets SendEventLog(key, {"level_index": index}), a fresh record each. The sender logs its
// line through the manager's logger first; a failing sink ends that event's walk and is logged as an
// error, and the sender returns normally. Callers make sure a manager exists.

class LevelStartedEvent {
public:
    class ILogger {
    public:
        virtual ~ILogger() = default;
        virtual void LevelStarted(int levelIndex) = 0;
    };

    static void LevelStarted(AnalyticsManager& manager, int levelIndex);
};

class LevelAchievedEvent {
public:
    class ILogger {
    public:
        virtual ~ILogger() = default;
        virtual void LevelAchieved(int levelIndex) = 0;
    };

    static void LevelAchieved(AnalyticsManager& manager, int levelIndex);
};

class LevelFailedEvent {
public:
    class ILogger {
    public:
        virtual ~ILogger() = default;
        virtual void LevelFailed(int levelIndex) = 0;
    };

    static void LevelFailed(AnalyticsManager& manager, int levelIndex);
};

} // namespace Corvane::Analytics
