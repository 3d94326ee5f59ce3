#pragma once
#include "core/runtime/StackTraceLogType.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Logging {

// The global log configuration, at resources/Corvane/GlobalLogConfig: which tags the tagged logger
// prints and how the file logger writes.
class GlobalLogConfigSO : public engine::DataAsset {
public:
    static constexpr std::string_view k_CorvaneDebugDefineSymbol = "CORVANE_DEBUG";
    static constexpr std::string_view k_DefaultTag = "Default";
    static constexpr std::string_view k_ResourcePath = "Corvane/GlobalLogConfig";

    // The asset, or nullptr when the content has none.
    static GlobalLogConfigSO* Instance();
    // The tags printed when there is no configuration asset (the asset's own defaults).
    static const std::vector<std::string>& DefaultTagFilters();

    // The development-mode flag of the game configuration, read at each call (false without one).
    static bool isDevModeEnabled();
    bool isLoggingInEditorEnabled() const noexcept { return m_IsLoggingInEditorEnabled; }
    bool isLoggingInBuildEnabled() const { return isDevModeEnabled() && m_IsLoggingInBuildEnabled; }
    bool saveLogToFile() const { return isDevModeEnabled() && m_SaveLogToFile; }
    int32_t maxBufferSize() const noexcept { return m_MaxBufferSize; }
    StackTraceLogType saveStackTraceLogType() const noexcept { return m_SaveStackTraceLogType; }

    // Exact, case-sensitive.
    bool IsTagIncluded(std::string_view tag) const;

    static void Reflect(engine::TypeBuilder<GlobalLogConfigSO>& t);

private:
    friend class FileLogger; // reads the file switches directly, as set in the editor

    bool m_IsLoggingInEditorEnabled = true;
    bool m_IsLoggingInBuildEnabled = false;
    std::vector<std::string> m_LogTagFilters = DefaultTagFilters();
    bool m_SaveLogToFile = false;
    int32_t m_MaxBufferSize = 16384;
    StackTraceLogType m_SaveStackTraceLogType =
        StackTraceLogType::Error | StackTraceLogType::Warning | StackTraceLogType::Exception;
};

} // namespace Corvane::Logging
