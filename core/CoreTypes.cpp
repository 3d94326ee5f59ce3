#include "core/CoreTypes.h"

#include "core/CoreSceneComponentTypes.h"
#include "core/events/EventChannelSO.h"
#include "core/events/EventCode.h"
#include "core/events/GameEventListeners.h"
#include "core/events/GameEventNotifier.h"
#include "core/ranges/CoreRangeTypes.h"
#include "core/serialization/EditorAttributes.h"
#include "core/variables/EnumIconDictionarySO.h"
#include "core/variables/GenericVariableReference.h"
#include "core/variables/HashtableBundleVariableReference.h"
#include "core/variables/ListAssets.h"
#include "core/variables/ObjectVariables.h"
#include "core/variables/ValueVariables.h"
#include "engine/assets/ObjectCodecs.h"
#include "engine/assets/TypeBuilder.h"

void RegisterCoreTypes() {
    engine::RegisterEngineTypes();

    engine::Register<Tessarine::Events::EventCode>();
    engine::Register<Tessarine::Events::GameEventListeners::EventTuple>();
    engine::Register<Tessarine::Events::GameEventListeners>();
    engine::Register<Tessarine::Events::GameEventNotifier>();
    engine::Register<EventChannelSO>();
    engine::Register<EnumIconDictionarySO>();
    engine::Register<WindowMenuItemAttribute::Mode>();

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

    RegisterCoreRangeTypes(); // ranges, progress, preference variables and saved data
    RegisterCoreSceneComponentTypes(); // event relays, frame-rate request
}
