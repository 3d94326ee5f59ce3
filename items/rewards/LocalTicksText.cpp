/*
 * Converts moments to decimal tick text and back, replacing unusable text with a fallback time.
 * Read reports such text through WarnOnce, which remembers the reported keys in a mutex-guarded
 * set shared by all callers.
 */
#include "items/rewards/LocalTicksText.h"

#include "engine/base/NumberText.h"
#include "engine/log/Log.h"

#include <mutex>
#include <set>

namespace LocalTicksText {
namespace {

std::mutex s_Mutex;
std::set<std::string> s_WarnedKeys;

void WarnOnce(const std::string& key, std::string_view text) {
    {
        const std::lock_guard lock(s_Mutex);
        // insert reports false for a key already present. Only the key counts, so different bad
        // text under it stays silent too.
        if (!s_WarnedKeys.insert(key).second) {
            return;
        }
    }
    // Logged after the lock is released, so logging never holds up other threads at the set.
    engine::Log::Warning("Stored time '" + std::string(text) + "' of " + key +
                         " is not a tick count; reading it as the earliest time");
}

} // namespace

std::string Write(engine::DateTime moment) {
    return std::to_string(moment.Ticks());
}

engine::DateTime Read(std::string_view text, const std::string& key) {
    const auto ticks = engine::TryParseLong(text);
    // The range is checked before a DateTime is built from the number, so "-5" takes the fallback
    // as "abc" does.
    if (!ticks || *ticks < 0 || *ticks > engine::DateTime::MaxTicks) {
        WarnOnce(key, text);
        return engine::DateTime(0, engine::DateTimeKind::Local);
    }
    return engine::DateTime(*ticks, engine::DateTimeKind::Local);
}

void ResetWarnings() {
    const std::lock_guard lock(s_Mutex);
    s_WarnedKeys.clear();
}

} // namespace LocalTicksText
