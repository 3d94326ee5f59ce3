/*
 * Forwards messages to the engine log after two checks: the logger's own switch, then its tag in
 * the shared settings.
 */
#include "core/runtime/InternalLogger.h"

#include "core/runtime/InternalLoggerSetting.h"
#include "engine/assets/TypeBuilder.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace Corvane {

// The switch is tested first, so a logger that is off never causes the settings asset to be
// loaded. Tags are compared exactly, and nothing is cached, so changed settings apply from the
// next message.
bool InternalLogger::IsLogEnabled() const {
    if (!enableLogger) return false;
    const InternalLoggerSetting* settings = InternalLoggerSetting::Instance();
    return settings != nullptr && std::find(settings->EnabledTags.begin(), settings->EnabledTags.end(),
                                            tag) != settings->EnabledTags.end();
}

void InternalLogger::Log(std::string_view msg) const {
    if (IsLogEnabled()) engine::Log::Info(msg);
}

void InternalLogger::LogWarning(std::string_view msg) const {
    if (IsLogEnabled()) engine::Log::Warning(msg);
}

void InternalLogger::LogError(std::string_view msg) const {
    if (IsLogEnabled()) engine::Log::Error(msg);
}

void InternalLogger::Reflect(engine::TypeBuilder<InternalLogger>& t) {
    t.Field("enableLogger", &InternalLogger::enableLogger).Private();
    t.Field("tag", &InternalLogger::tag).Private();
}

} // namespace Corvane
