#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// One field of a recorded call, written as a JSON string, number or boolean.
struct SdkCallField {
    enum class Kind { Text, Integer, Number, Flag };
    std::string name;
    Kind kind = Kind::Text;
    std::string text;
    long long integer = 0;
    double number = 0.0;
    bool flag = false;

    static SdkCallField Text(std::string name, std::string value);
    static SdkCallField Integer(std::string name, long long value);
    static SdkCallField Number(std::string name, double value);
    static SdkCallField Flag(std::string name, bool value);
};

// Appends the calls of the recording SDKs to a file, one JSON object a line ({"sdk": ..., "call": ...,
// then the fields}), so a headless run leaves a trace of what it would have sent. Nothing leaves the
// machine. A line that cannot be written is dropped with one warning per log; the game goes on.
class SdkCallLog {
public:
    explicit SdkCallLog(std::filesystem::path path);

    const std::filesystem::path& path() const noexcept { return m_Path; }
    void Append(const std::string& sdk, const std::string& call, const std::vector<SdkCallField>& fields);

private:
    std::filesystem::path m_Path;
    bool m_Warned = false;
};

} // namespace engine
