#pragma once
#include "engine/assets/TypeBuilderFwd.h"

#include <string>
#include <string_view>

namespace Corvane {

// A logger owned by one object (a manager, a service), serialised as a field of its owner. Its messages
// reach the console unchanged, only while it is switched on and its tag is enabled in the settings
// (InternalLoggerSetting). Without a settings asset nothing prints.
class InternalLogger {
public:
    InternalLogger() : tag("default") {}

    bool IsEnabled() const noexcept { return enableLogger; }

    void Log(std::string_view msg) const;
    void LogWarning(std::string_view msg) const;
    void LogError(std::string_view msg) const;

    static void Reflect(engine::TypeBuilder<InternalLogger>& t);

private:
    bool IsLogEnabled() const;

    bool enableLogger = false;
    std::string tag;
};

} // namespace Corvane
