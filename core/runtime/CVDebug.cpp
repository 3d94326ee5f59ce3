/*
 * Filters log messages by tag, decorates them and passes them to the engine log. The tagged calls
 * ask IsTagIncluded first and then build the line with FormatLogMessage, while the format and
 * exception calls go straight to the engine. The filter and the formatter are compiled in every
 * build, the logging calls just with CORVANE_DEBUG.
 */
#include "core/runtime/CVDebug.h"

#include "engine/base/NumberText.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <mutex>

namespace {

// One builder reused for every message; callers may be on any thread, so it is locked while in use.
struct SharedBuilder {
    std::mutex mutex;
    std::string text;
};

// The function-local static is built on first use, and the language makes that initialisation
// thread-safe.
SharedBuilder& s_StringBuilder() {
    static SharedBuilder builder;
    return builder;
}

} // namespace

std::string CVDebug::FormatLogMessage(const engine::FormatArg& message, std::string_view tag) {
    const auto culture = engine::Culture::Current();
    // The message, time and frame become text before the lock is taken. The mutex is not
    // recursive, so a message whose Write logged in turn would otherwise lock it twice.
    const std::string messageText = message.Write("", *culture);
    const std::string time = engine::ToText(engine::Time::time());
    const std::string frame = engine::ToText(engine::Time::frameCount());
    auto& builder = s_StringBuilder();
    std::lock_guard lock(builder.mutex);
    builder.text.clear();
    builder.text.append("<color=#73acff>[")
        .append(Corvane::Logging::GlobalLogConfigSO::k_CorvaneDebugDefineSymbol)
        .append("]</color> <color=#ff85be>[")
        .append(tag)
        .append("]</color>:: ")
        .append(messageText)
        .append(" - [Time: ")
        .append(time)
        .append(" - Frame: ")
        .append(frame)
        .append("]");
    // The returned copy is made before the lock guard is destroyed, so another thread cannot clear
    // the text in between.
    return builder.text;
}

// When a configuration exists its answer is final; the default list is searched for an equal tag
// just when Instance returns null.
bool CVDebug::IsTagIncluded(std::string_view tag) {
    if (const auto* config = Corvane::Logging::GlobalLogConfigSO::Instance())
        return config->IsTagIncluded(tag);
    const auto& defaults = Corvane::Logging::GlobalLogConfigSO::DefaultTagFilters();
    return std::find(defaults.begin(), defaults.end(), tag) != defaults.end();
}

#ifdef CORVANE_DEBUG

// Testing the tag first spares a filtered message the formatting and the wait for the shared
// builder.
void CVDebug::Log(const engine::FormatArg& message, std::string_view tag, const engine::Object*) {
    if (IsTagIncluded(tag)) engine::Log::Info(FormatLogMessage(message, tag));
}

void CVDebug::LogWarning(const engine::FormatArg& message, std::string_view tag, const engine::Object*) {
    if (IsTagIncluded(tag)) engine::Log::Warning(FormatLogMessage(message, tag));
}

void CVDebug::LogError(const engine::FormatArg& message, std::string_view tag, const engine::Object*) {
    if (IsTagIncluded(tag)) engine::Log::Error(FormatLogMessage(message, tag));
}

namespace {
// Wraps each string as a format argument; args stays alive in the caller until FormatList has
// returned.
std::string FormatWithTexts(std::string_view format, const std::vector<std::string>& args) {
    const std::vector<engine::FormatArg> list(args.begin(), args.end());
    return engine::FormatList(format, list);
}
} // namespace

void CVDebug::LogWarningFormat(std::string_view format, const std::vector<std::string>& args) {
    engine::Log::Warning(FormatWithTexts(format, args));
}

void CVDebug::LogErrorFormat(std::string_view format, const std::vector<std::string>& args) {
    engine::Log::Error(FormatWithTexts(format, args));
}

void CVDebug::LogException(const std::exception& exception, const engine::Object*) {
    engine::Log::Exception(exception);
}

#endif
