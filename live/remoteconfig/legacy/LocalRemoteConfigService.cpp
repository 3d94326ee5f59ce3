#include "live/remoteconfig/legacy/LocalRemoteConfigService.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Culture.h"
#include "engine/base/Error.h"
#include "engine/base/NumberText.h"

#include <cctype>

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view k_WhiteSpace = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(k_WhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(k_WhiteSpace) - first + 1);
}

} // namespace

std::string LocalRemoteConfigService::GetString(const std::string& key,
                                                const std::string& defaultValue) const {
    std::string value;
    return m_LocalConfigDictionary.TryGetValue(key, value) ? value : defaultValue;
}

float LocalRemoteConfigService::GetFloat(const std::string& key, float defaultValue) const {
    const auto culture = engine::Culture::Current();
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
    const std::string lower = Lower(Trim(text));
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw engine::FormatError("String '" + text + "' was not recognized as a valid Boolean.");
}

void LocalRemoteConfigService::Reflect(engine::TypeBuilder<LocalRemoteConfigService>& t) {
    t.Base<Corvane::RemoteConfigServiceComponent>();
    t.Field("localConfigDictionary", &LocalRemoteConfigService::m_LocalConfigDictionary).Private();
}
