/*
 * Enters core's content types into the engine's registries, group by group. RegisterCoreTypes is
 * the one entry point: it registers the engine and UI types first, then calls the helpers in the
 * anonymous namespace, which consist of registration calls and keep no state of their own. The
 * order of the groups follows the references between types. The last step queues the file logger's
 * hook for the BeforeSplash phase. A new content type needs its own line in one of the groups.
 */
#include "core/CoreTypes.h"

#include "core/events/EventChannelSO.h"
#include "core/events/EventCode.h"
#include "core/events/GameEventListeners.h"
#include "core/events/GameEventNotifier.h"
#include "core/events/LifecycleEventRelay.h"
#include "core/events/OnTouchInteractionCallback.h"
#include "core/helpers/CultureTextFormatConfig.h"
#include "core/helpers/FPSRequest.h"
#include "core/helpers/LocalizationTerm.h"
#include "core/helpers/NumberFormatConfig.h"
#include "core/helpers/ScreenShotHelper.h"
#include "core/helpers/TransformConstraint.h"
#include "core/persistence/HighestAchievedPPrefFloatTracker.h"
#include "core/persistence/PPrefBoolVariable.h"
#include "core/persistence/PPrefDatetimeVariable.h"
#include "core/persistence/PPrefFloatVariable.h"
#include "core/persistence/PPrefIntVariable.h"
#include "core/persistence/PPrefStringVariable.h"
#include "core/persistence/PPrefVector3Variable.h"
#include "core/persistence/SavedDataManager.h"
#include "core/persistence/SavedDataSO.h"
#include "core/ranges/Range.h"
#include "core/ranges/RangeFloatProgressSO.h"
#include "core/ranges/RangeFloatVariable.h"
#include "core/ranges/RangeIntProgressSO.h"
#include "core/ranges/RangeIntVariable.h"
#include "core/ranges/RangePPrefFloatProgressSO.h"
#include "core/ranges/RangePPrefFloatVariable.h"
#include "core/ranges/RangePPrefIntProgressSO.h"
#include "core/ranges/RangePPrefIntVariable.h"
#include "core/ranges/RangeVector3Variable.h"
#include "core/runtime/FileLogger.h"
#include "core/runtime/GlobalLogConfigSO.h"
#include "core/runtime/InternalLogger.h"
#include "core/runtime/InternalLoggerSetting.h"
#include "core/runtime/RoutineRunner.h"
#include "core/serialization/EditorAttributes.h"
#include "core/variables/EnumIconDictionarySO.h"
#include "core/variables/GenericVariableReference.h"
#include "core/variables/HashtableBundleVariableReference.h"
#include "core/variables/ListAssets.h"
#include "core/variables/ObjectVariables.h"
#include "core/variables/ValueVariables.h"
#include "engine/assets/ObjectCodecs.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Startup.h"
#include "engine/storage/SaveFileEncryptionReflect.h"
#include "engine/ui/UiTypes.h"

#include <cstdint>

namespace {

// EventCode goes in first because the tuple, the notifier and the channel each reflect a field of
// that type. EventTuple likewise precedes GameEventListeners, whose reflected list holds tuples.
void RegisterEventTypes() {
    engine::Register<Tessarine::Events::EventCode>();
    engine::Register<Tessarine::Events::GameEventListeners::EventTuple>();
    engine::Register<Tessarine::Events::GameEventListeners>();
    engine::Register<Tessarine::Events::GameEventNotifier>();
    engine::Register<EventChannelSO>();
    engine::Register<EnumIconDictionarySO>();
    // The nested Mode is a type of its own; this line doesn't register the attribute class around
    // it.
    engine::Register<WindowMenuItemAttribute::Mode>();
    engine::Register<Tessarine::Events::OnTouchInteractionCallback>();
    engine::Register<Tessarine::Events::LifecycleEventRelay>();
}

// Nine value kinds each have a variable and a matching reference, so a new kind needs a line in
// both runs. The generic and the hashtable bundle references have no variable of their own in this
// list, and the two list assets close the group.
void RegisterVariableTypes() {
    engine::Register<BoolVariable>();
    engine::Register<IntVariable>();
    engine::Register<FloatVariable>();
    engine::Register<StringVariable>();
    engine::Register<Vector3Variable>();
    engine::Register<ColorVariable>();
    engine::Register<AnimationCurveVariable>();
    engine::Register<SceneObjectVariable>();
    engine::Register<DataAssetVariable>();
    engine::Register<BoolVariableReference>();
    engine::Register<IntVariableReference>();
    engine::Register<FloatVariableReference>();
    engine::Register<StringVariableReference>();
    engine::Register<Vector3VariableReference>();
    engine::Register<ColorVariableReference>();
    engine::Register<AnimationCurveVariableReference>();
    engine::Register<SceneObjectVariableReference>();
    engine::Register<DataAssetVariableReference>();
    engine::Register<GenericVariableReference>();
    engine::Register<HashtableBundleVariableReference>();
    engine::Register<SceneObjectListSO>();
    engine::Register<DataAssetListSO>();
}

void RegisterPersistenceTypes() {
    engine::Register<PPrefBoolVariable>();
    engine::Register<PPrefIntVariable>();
    engine::Register<PPrefFloatVariable>();
    engine::Register<PPrefStringVariable>();
    engine::Register<PPrefDatetimeVariable>();
    engine::Register<PPrefVector3Variable>();
    engine::Register<HighestAchievedPPrefFloatTracker>();
    engine::Register<engine::SaveFileEncryption>();
    engine::Register<SavedData>();
    // The empty angle brackets pick the template's default arguments. Any other instantiation of
    // SavedDataSO is a separate C++ type that this line doesn't cover.
    engine::Register<SavedDataSO<>>();
    engine::Register<SavedDataManager>();
}

// Range<Vector3> goes by the short name content uses.
void RegisterRangeTypes() {
    // Each instantiation of Range is a distinct type, so a range over a further element type needs
    // its own line. These two pass no name, unlike the vector range below.
    engine::Register<Range<float>>();
    engine::Register<Range<std::int32_t>>();
    engine::Register<Range<engine::Vector3>>("Range<Vector3>");
    engine::Register<RangeFloatValue>();
    engine::Register<RangeIntValue>();
    engine::Register<RangeVector3Value>();
    engine::Register<RangeFloatVariable>();
    engine::Register<RangeIntVariable>();
    engine::Register<RangeVector3Variable>();
    engine::Register<RangePPrefFloatVariable>();
    engine::Register<RangePPrefIntVariable>();
    engine::Register<RangeFloatProgressSO>();
    engine::Register<RangeIntProgressSO>();
    engine::Register<RangePPrefFloatProgressSO>();
    engine::Register<RangePPrefIntProgressSO>();
}

// Repeats the list of RegisterCoreFormattingTypes and adds FPSRequest. A type added to one list
// doesn't reach the other by itself.
void RegisterFormattingAndLoggingTypes() {
    engine::RegisterEnum<LocalizationTerm>();
    engine::Register<CultureTextFormatConfig>();
    engine::Register<NumberFormatConfig>();
    engine::Register<Corvane::Logging::StackTraceLogType>();
    engine::Register<Corvane::Logging::GlobalLogConfigSO>();
    engine::Register<InternalLoggerSetting>();
    engine::Register<Corvane::InternalLogger>();
    engine::Register<Corvane::RoutineRunner::InteruptBehaviour>();
    engine::Register<Corvane::RoutineRunner>();
    engine::Register<Corvane::Utils::FPSRequest>();
}

// The nested ScreenShotConfiguration is registered separately, ahead of the class that contains
// it.
void RegisterHelperTypes() {
    engine::Register<TransformConstraint>();
    engine::Register<Axis>();
    engine::Register<Corvane::EditorUtil::ScreenShotHelper::ScreenShotConfiguration>();
    engine::Register<Corvane::EditorUtil::ScreenShotHelper>();
}

} // namespace

// Several modules may call this in one process, so each step has to tolerate being repeated. Keep
// the engine and UI registrations at the top, since the groups below build on them.
void RegisterCoreTypes() {
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes(); // icon dictionaries hold sprites
    RegisterEventTypes();
    RegisterVariableTypes();
    RegisterPersistenceTypes(); // before the ranges: the preference-backed ranges refer to them
    RegisterRangeTypes();
    RegisterFormattingAndLoggingTypes();
    RegisterHelperTypes();
    // The Once form fits a function that may run repeatedly: with three calling modules, the file
    // logger should still be initialized a single time. RegisterCoreFormattingTypes, which is
    // meant to be called once, uses plain OnStartup.
    engine::OnStartupOnce(engine::StartupPhase::BeforeSplash,
                          &Corvane::Logging::FileLogger::OnEngineInitialized);
}
