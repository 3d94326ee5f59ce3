/*
 * Turns each recorded SDK call into one JSON line at the end of a file. The four factories each
 * fill the one value member that matches their kind, and Append uses that kind to choose which
 * member to write. The file is opened and closed within each Append, so no handle is held between
 * calls.
 */
#include "engine/sdk/SdkCallLog.h"

#include "engine/base/Json.h"
#include "engine/log/Log.h"

#include <fstream>

namespace engine {

SdkCallField SdkCallField::Text(std::string name, std::string value) {
    SdkCallField f;
    f.name = std::move(name);
    f.text = std::move(value);
    return f;
}

SdkCallField SdkCallField::Integer(std::string name, long long value) {
    SdkCallField f;
    f.name = std::move(name);
    f.kind = Kind::Integer;
    f.integer = value;
    return f;
}

SdkCallField SdkCallField::Number(std::string name, double value) {
    SdkCallField f;
    f.name = std::move(name);
    f.kind = Kind::Number;
    f.number = value;
    return f;
}

SdkCallField SdkCallField::Flag(std::string name, bool value) {
    SdkCallField f;
    f.name = std::move(name);
    f.kind = Kind::Flag;
    f.flag = value;
    return f;
}

SdkCallLog::SdkCallLog(std::filesystem::path path) : m_Path(std::move(path)) {}

void SdkCallLog::Append(const std::string& sdk, const std::string& call,
                        const std::vector<SdkCallField>& fields) {
    // The fields share one object with the two fixed entries, so a field named "sdk" or "call"
    // would replace that entry, and of two fields with the same name the later one stays.
    Json line = Json::object();
    line["sdk"] = sdk;
    line["call"] = call;
    for (const SdkCallField& f : fields) {
        switch (f.kind) {
        case SdkCallField::Kind::Text:
            line[f.name] = f.text;
            break;
        case SdkCallField::Kind::Integer:
            line[f.name] = f.integer;
            break;
        case SdkCallField::Kind::Number:
            line[f.name] = f.number;
            break;
        case SdkCallField::Kind::Flag:
            line[f.name] = f.flag;
            break;
        }
    }
    // A failure to create the folder needs no check of its own: the open then fails and the stream
    // test at the end catches it.
    std::error_code ignored;
    if (m_Path.has_parent_path()) std::filesystem::create_directories(m_Path.parent_path(), ignored);
    std::ofstream out(m_Path, std::ios::app | std::ios::binary);
    // Invalid UTF-8 in a text becomes U+FFFD rather than failing the line.
    out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    // Flushing first brings buffered write errors into the stream's state; otherwise they would
    // show only at closing, after the test.
    out.flush();
    if (!out && !m_Warned) {
        m_Warned = true;
        Log::Warning("Could not write the SDK call log " + m_Path.string());
    }
}

} // namespace engine
