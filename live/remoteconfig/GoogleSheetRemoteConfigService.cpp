/*
 * Downloads a sheet as CSV text over https and keeps its key and value columns as a dictionary of
 * strings. Initialize starts the download, its callback passes the text to HandleDownloadResult,
 * and that parses it, stores the result, sets the ready flag and raises the fetch event. Getters
 * look only at the dictionary, not at the flag, and convert the stored text on each call. An
 * absent key gives the default, whereas text that is present is always parsed.
 */
#include "live/remoteconfig/GoogleSheetRemoteConfigService.h"

#include "core/helpers/RemoteDataDownloader.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Culture.h"
#include "engine/base/Error.h"
#include "engine/base/NumberText.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "live/remoteconfig/RemoteText.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::RemoteConfigManagement {

namespace {

// Lines as a text reader gives them: ended by LF, CR or CR LF; a break at the very end starts no line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // The pieces are views into the given text, so they are valid only as long as that text is.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // CR LF is skipped as one break. In "a\r\nb" the break is at 1 and the next line starts at
        // 3; stepping by 1 would add an empty line between "a" and "b".
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

// Splits at every comma, and quotes have no special meaning. "a,,b" gives three cells with an
// empty one in the middle, "a," gives two, and an empty line gives one empty cell, so the result
// is never empty.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const auto end = line.find(',', start);
        cells.push_back(
            line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return cells;
        start = end + 1;
    }
}

// Titles must match exactly, including letter case and spaces. If a title appears twice, the
// leftmost column wins.
std::size_t ColumnOf(const std::vector<std::string_view>& header, std::string_view title) {
    const auto found = std::find(header.begin(), header.end(), title);
    if (found == header.end()) {
        throw engine::FormatError("The CSV header has no \"" + std::string(title) + "\" column");
    }
    return static_cast<std::size_t>(found - header.begin());
}

bool IsHttps(std::string_view url) {
    constexpr std::string_view k_Scheme = "https://";
    // Checked first so that the loop below cannot index past the end of a short address.
    if (url.size() < k_Scheme.size()) return false;
    for (std::size_t i = 0; i < k_Scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != k_Scheme[i]) return false;
    }
    return true;
}

} // namespace

// Gives either a complete dictionary or a FormatError, never a partial result. The two columns may
// stand in any order and among others, because they are found by their header titles.
GoogleSheetRemoteConfigService::ValueDictionary
GoogleSheetRemoteConfigService::ParseCsv(std::string_view csv) {
    const std::vector<std::string_view> lines = SplitLines(csv);
    if (lines.empty() || lines.front().empty()) {
        throw engine::FormatError("CSV data is empty");
    }
    const std::vector<std::string_view> header = SplitCells(lines.front());
    const std::size_t keyColumn = ColumnOf(header, k_KeyTitle);
    const std::size_t valueColumn = ColumnOf(header, k_ValueTitle);
    ValueDictionary values;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = SplitCells(lines[i]);
        // The row must reach the further of the two columns: with the key in column 0 and the
        // value in column 2, it needs at least three cells. Index 1 is the second line of the
        // sheet, hence i + 1 in the message.
        if (cells.size() <= std::max(keyColumn, valueColumn)) {
            throw engine::FormatError("CSV line " + std::to_string(i + 1) + " has too few cells");
        }
        // A row with an empty value is left out, so its key gives the caller's default. Among rows
        // with the same key the last non-empty value wins; a later empty one does not clear it.
        if (!cells[valueColumn].empty()) {
            // Copied into strings because the cells are views into the CSV text, which the
            // dictionary outlives.
            values[std::string(cells[keyColumn])] = std::string(cells[valueColumn]);
        }
    }
    return values;
}

void GoogleSheetRemoteConfigService::Initialize() {
    // Without an address nothing is downloaded and no event is raised.
    if (m_RemoteUrl.empty()) return;
    if (!IsHttps(m_RemoteUrl)) {
        engine::Log::Error("The remote config sheet address must be https; nothing is downloaded");
        return;
    }
    // The service lives in the settings asset for the whole run; the download ends within it.
    Utils::RemoteDataDownloader::Download(
        m_RemoteUrl, false, true,
        [this](const Utils::RemoteDataDownloader::Operation& operation, bool isSucceeded) {
            // The response is read only after a success; a failure passes on an empty text, which
            // is not parsed.
            HandleDownloadResult(isSucceeded, isSucceeded ? operation->webRequest().text() : std::string());
        });
}

void GoogleSheetRemoteConfigService::HandleDownloadResult(bool isSucceeded, const std::string& text) {
    if (isSucceeded) {
        try {
            // ParseCsv finishes before the assignment, so a sheet that cannot be read leaves the
            // earlier values in place.
            m_RemoteValueDictionary = ParseCsv(text);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("The remote config sheet could not be read: ") + e.what());
            return;
        }
    }
    // The values and the flag are set before the event, so a listener that reads the service at
    // once sees the new state. A failed download clears the flag but keeps any values loaded
    // earlier.
    m_IsRemoteConfigsReady = isSucceeded;
    m_OnRemoteFetchCompleted.Invoke(isSucceeded);
}

std::string GoogleSheetRemoteConfigService::GetString(const std::string& key,
                                                      const std::string& defaultValue) const {
    const auto found = m_RemoteValueDictionary.find(key);
    return found != m_RemoteValueDictionary.end() ? found->second : defaultValue;
}

float GoogleSheetRemoteConfigService::GetFloat(const std::string& key, float defaultValue) const {
    const auto found = m_RemoteValueDictionary.find(key);
    if (found == m_RemoteValueDictionary.end()) return defaultValue;
    // The default covers only a missing key; a stored text goes to the parser whatever it holds.
    // The invariant culture makes "1.5" read the same on every device.
    return engine::ParseFloat(found->second, engine::Culture::Invariant(), engine::NumberStyles::Float);
}

double GoogleSheetRemoteConfigService::GetDouble(const std::string& key, double defaultValue) const {
    const auto found = m_RemoteValueDictionary.find(key);
    if (found == m_RemoteValueDictionary.end()) return defaultValue;
    return engine::ParseDouble(found->second, engine::Culture::Invariant(), engine::k_FloatStyles);
}

int32_t GoogleSheetRemoteConfigService::GetInt(const std::string& key, int32_t defaultValue) const {
    const auto found = m_RemoteValueDictionary.find(key);
    if (found == m_RemoteValueDictionary.end()) return defaultValue;
    return engine::ParseInt(found->second, engine::Culture::Invariant(), engine::NumberStyles::Integer);
}

int64_t GoogleSheetRemoteConfigService::GetLong(const std::string& key, int64_t defaultValue) const {
    const auto found = m_RemoteValueDictionary.find(key);
    if (found == m_RemoteValueDictionary.end()) return defaultValue;
    return engine::ParseLong(found->second, engine::Culture::Invariant(), engine::NumberStyles::Integer);
}

// Case and surrounding white space do not matter, so " TRUE " reads as true. Any other stored
// text, such as "1", throws instead of giving the default.
bool GoogleSheetRemoteConfigService::GetBool(const std::string& key, bool defaultValue) const {
    const auto found = m_RemoteValueDictionary.find(key);
    if (found == m_RemoteValueDictionary.end()) return defaultValue;
    const std::string lower = Lower(Trim(found->second));
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw engine::FormatError("String '" + found->second + "' was not recognized as a valid Boolean.");
}

// Only the address is a saved setting; the ready flag and the dictionary belong to the current run
// and are marked as not serialized.
void GoogleSheetRemoteConfigService::Reflect(engine::TypeBuilder<GoogleSheetRemoteConfigService>& t) {
    t.Base<IRemoteConfigService>();
    t.Field("m_RemoteUrl", &GoogleSheetRemoteConfigService::m_RemoteUrl).Private();
    t.Field("m_IsRemoteConfigsReady", &GoogleSheetRemoteConfigService::m_IsRemoteConfigsReady)
        .Private()
        .NotSerialized();
    t.Field("m_RemoteValueDictionary", &GoogleSheetRemoteConfigService::m_RemoteValueDictionary)
        .Private()
        .NotSerialized();
}

} // namespace Corvane::RemoteConfigManagement
