#pragma once
#include "core/runtime/GlobalLogConfigSO.h"

#include "engine/base/Format.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

// The tagged console logger of development builds. It prints only messages whose tag the global log
// configuration lists (its defaults when there is no configuration asset), as one coloured line with
// the game time and frame number.
//
// The logging calls exist only in builds that define CORVANE_DEBUG (the CMake option of that name).
// Elsewhere they are empty and optimised away; their arguments are still evaluated, so a caller whose
// message costs something to build uses the CV_LOG... macros below, which drop the whole call.
class CVDebug {
public:
    static constexpr std::string_view k_DefaultTag = Corvane::Logging::GlobalLogConfigSO::k_DefaultTag;

    // "<color=#73acff>[CORVANE_DEBUG]</color> <color=#ff85be>[tag]</color>:: message - [Time: t - Frame: f]"
    // with the scaled game time and the frame count. Safe from any thread.
    static std::string FormatLogMessage(const engine::FormatArg& message, std::string_view tag);

#ifdef CORVANE_DEBUG
    // The context object is accepted for the callers' sake; the engine console has no use for it.
    static void Log(const engine::FormatArg& message, std::string_view tag = k_DefaultTag,
                    const engine::Object* context = nullptr);
    static void LogWarning(const engine::FormatArg& message, std::string_view tag = k_DefaultTag,
                           const engine::Object* context = nullptr);
    static void LogError(const engine::FormatArg& message, std::string_view tag = k_DefaultTag,
                         const engine::Object* context = nullptr);
    // The engine's formatted messages, without tag filter or decoration.
    static void LogWarningFormat(std::string_view format, const std::vector<std::string>& args);
    static void LogErrorFormat(std::string_view format, const std::vector<std::string>& args);
    static void LogException(const std::exception& exception, const engine::Object* context = nullptr);
#else
    template <class... A> static void Log(A&&...) {}
    template <class... A> static void LogWarning(A&&...) {}
    template <class... A> static void LogError(A&&...) {}
    template <class... A> static void LogWarningFormat(A&&...) {}
    template <class... A> static void LogErrorFormat(A&&...) {}
    template <class... A> static void LogException(A&&...) {}
#endif

    // Whether CVDebug prints this tag now.
    static bool IsTagIncluded(std::string_view tag);
};

#ifdef CORVANE_DEBUG
#define CV_LOG(...) ::CVDebug::Log(__VA_ARGS__)
#define CV_LOG_WARNING(...) ::CVDebug::LogWarning(__VA_ARGS__)
#define CV_LOG_ERROR(...) ::CVDebug::LogError(__VA_ARGS__)
#define CV_LOG_WARNING_FORMAT(...) ::CVDebug::LogWarningFormat(__VA_ARGS__)
#define CV_LOG_ERROR_FORMAT(...) ::CVDebug::LogErrorFormat(__VA_ARGS__)
#define CV_LOG_EXCEPTION(...) ::CVDebug::LogException(__VA_ARGS__)
#else
#define CV_LOG(...) ((void)0)
#define CV_LOG_WARNING(...) ((void)0)
#define CV_LOG_ERROR(...) ((void)0)
#define CV_LOG_WARNING_FORMAT(...) ((void)0)
#define CV_LOG_ERROR_FORMAT(...) ((void)0)
#define CV_LOG_EXCEPTION(...) ((void)0)
#endif
