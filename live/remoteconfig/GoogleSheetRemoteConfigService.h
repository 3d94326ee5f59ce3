#pragma once
#include "live/remoteconfig/IRemoteConfigService.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::RemoteConfigManagement {

// Values from a published spreadsheet, downloaded once as CSV over https. The sheet's header row
// names the columns "Parameter Key" and "Parameter Value" (in any place, among others); every further
// row gives one key and its value, a later row replacing an earlier one, an empty value skipped.
// Cells are split on "," only: no quoting, no trimming. A sheet that does not read leaves the old
// values and reports nothing, so the manager's timeout ends the fetch as failed. An address that is
// not https is refused (cleartext values could be altered on the way).
class GoogleSheetRemoteConfigService : public IRemoteConfigService {
public:
    using ValueDictionary = std::map<std::string, std::string>;

    static constexpr std::string_view k_KeyTitle = "Parameter Key";
    static constexpr std::string_view k_ValueTitle = "Parameter Value";

    engine::Event<bool>& onRemoteFetchCompleted() override { return m_OnRemoteFetchCompleted; }
    // Nothing without an address; else one download, whose outcome comes in a later frame.
    void Initialize() override;
    bool IsRemoteConfigsReady() const override { return m_IsRemoteConfigsReady; }
    // The stored text read in the invariant culture, or the default for a key the sheet lacks. A
    // stored text that does not read as the type is a FormatError.
    float GetFloat(const std::string& key, float defaultValue) const override;
    double GetDouble(const std::string& key, double defaultValue) const override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
    int64_t GetLong(const std::string& key, int64_t defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    // "true" or "false" in any case.
    bool GetBool(const std::string& key, bool defaultValue) const override;

    const std::string& remoteUrl() const noexcept { return m_RemoteUrl; }
    void remoteUrl(std::string url) { m_RemoteUrl = std::move(url); }
    const ValueDictionary& remoteValues() const noexcept { return m_RemoteValueDictionary; }

    // The download's outcome: on success the text is read as the new values (a text that does not
    // read ends here, logged), then the service is ready as the download was and reports it.
    void HandleDownloadResult(bool isSucceeded, const std::string& text);
    // The key-value pairs of a sheet; a FormatError for empty text, a header without either title,
    // or a row too short to reach either column (an empty row included).
    static ValueDictionary ParseCsv(std::string_view csv);

    static void Reflect(engine::TypeBuilder<GoogleSheetRemoteConfigService>& t);

private:
    std::string m_RemoteUrl;
    bool m_IsRemoteConfigsReady = false;
    ValueDictionary m_RemoteValueDictionary;
    engine::Event<bool> m_OnRemoteFetchCompleted = engine::Event<bool>::WithEmptyHandler();
};

} // namespace Corvane::RemoteConfigManagement
