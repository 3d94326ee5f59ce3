/*
 * Enters the formatting, logging and routine types into the engine's registries, then hands the
 * file logger's initializer to the BeforeSplash phase. The initializer is passed as a function
 * pointer, so it isn't called here. The same types appear in RegisterFormattingAndLoggingTypes in
 * core/CoreTypes.cpp, and the two lists are kept in step by hand.
 */
#include "core/CoreFormattingTypes.h"

#include "core/helpers/CultureTextFormatConfig.h"
#include "core/helpers/LocalizationTerm.h"
#include "core/helpers/NumberFormatConfig.h"
#include "core/runtime/FileLogger.h"
#include "core/runtime/GlobalLogConfigSO.h"
#include "core/runtime/InternalLogger.h"
#include "core/runtime/InternalLoggerSetting.h"
#include "core/runtime/RoutineRunner.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Startup.h"

void RegisterCoreFormattingTypes() {
    engine::RegisterEnum<LocalizationTerm>();
    engine::Register<CultureTextFormatConfig>();
    engine::Register<NumberFormatConfig>();
    engine::Register<Corvane::Logging::StackTraceLogType>();
    engine::Register<Corvane::Logging::GlobalLogConfigSO>();
    engine::Register<InternalLoggerSetting>();
    engine::Register<Corvane::InternalLogger>();
    engine::Register<Corvane::RoutineRunner::InteruptBehaviour>();
    engine::Register<Corvane::RoutineRunner>();
    engine::OnStartup(engine::StartupPhase::BeforeSplash, &Corvane::Logging::FileLogger::OnEngineInitialized);
}
