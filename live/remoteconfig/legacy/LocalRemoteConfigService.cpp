/*
 * Answers typed lookups from a serialized table of texts. GetString is the one place that reads
 * the table; the other getters write their default as text, hand it to GetString and parse
 * whatever comes back, so stored texts and defaults take the same path.
 */
#include "live/remoteconfig/legacy/LocalRemoteConfigService.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Culture.h"
#include "engine/base/Error.h"
#include "engine/base/NumberText.h"
#include "live/remoteconfig/RemoteText.h"

#include <cctype>

using Corvane::RemoteConfigManagement::Lower;
using Corvane::RemoteConfigManagement::Trim;

std::string LocalRemoteConfigService::GetString(const std::string& key,
                                                const std::string& defaultValue) const {
    std::string value;
    return m_LocalConfigDictionary.TryGetValue(key, value) ? value : defaultValue;
}

float LocalRemoteConfigService::GetFloat(const std::string& key, float defaultValue) const {
    const auto culture = engine::Culture::Current();
    // Writing and parsing must share one culture: where the decimal sign is a comma, 0.5 is
    // written "0,5" and has to be read back the same way.
    const std::string text = GetString(key, engine::FormatNumber(defaultValue, "R", *culture));
    return engine::ParseFloat(text, *culture);
}

int32_t LocalRemoteConfigService::GetInt(const std::string& key, int32_t defaultValue) const {
    const auto culture = engine::Culture::Current();
    const std::string text = GetString(key, engine::FormatNumber(defaultValue, "D", *culture));
    return engine::ParseInt(text, *culture);
}

bool LocalRemoteConfigService::GetBool(const std::string& key, bool defaultValue) const {
    const std::string text = GetString(key, defaultValue ? "True" : "False");
    // Case and outer white space do not matter, but "1" and "0" throw.
    const std::string lower = Lower(Trim(text));
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw engine::FormatError("String '" + text + "' was not recognized as a valid Boolean.");
}

void LocalRemoteConfigService::Reflect(engine::TypeBuilder<LocalRemoteConfigService>& t) {
    t.Base<Corvane::RemoteConfigServiceComponent>();
    t.Field("localConfigDictionary", &LocalRemoteConfigService::m_LocalConfigDictionary).Private();
}
