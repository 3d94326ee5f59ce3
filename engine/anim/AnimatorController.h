#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/base/Enum.h"
#include "engine/object/Ref.h"

namespace engine {

// A named moment of a clip, as a fraction of the clip's length, that calls a method by name.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int32_t intParameter = 0;

    static void Reflect(TypeBuilder<AnimationEvent>& t);
};

// A clip as the animator sees it (a data asset): a length and its events (no curves are sampled
// headless).
class AnimationClip : public DataAsset {
public:
    AnimationClip() = default;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;

    static void Reflect(TypeBuilder<AnimationClip>& t);
};

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
ZR_ENUM(AnimatorControllerParameterType, "AnimatorControllerParameterType", Float, Int, Bool, Trigger)

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;

    static void Reflect(TypeBuilder<AnimatorControllerParameter>& t);
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
ZR_ENUM(AnimatorConditionMode, "AnimatorConditionMode", If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;

    static void Reflect(TypeBuilder<AnimatorCondition>& t);
};

// A transition out of `from` (empty: from any state) into `to`. With an exit time it may only
// fire once the source state's normalised time has reached `exitTime`; `duration` is the blend,
// in seconds when `fixedDuration`, else as a fraction of the source state's length.
struct AnimatorStateTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool fixedDuration = true;
    // An any-state transition may not re-enter the state it targets.
    bool canTransitionToSelf = false;

    static void Reflect(TypeBuilder<AnimatorStateTransition>& t);
};

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1.0f;
    // Name of a float parameter that multiplies the speed; empty for none.
    std::string speedParameter;

    static void Reflect(TypeBuilder<AnimatorState>& t);
};

// The state machine content describes (a data asset): parameters, states (the first is the
// default unless `defaultState` names one) and transitions in priority order.
class AnimatorController : public DataAsset {
public:
    AnimatorController() = default;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
    std::string defaultState;

    const AnimatorState* FindState(const std::string& stateName) const;
    const AnimatorState* FindState(int hash) const;
    const AnimatorState* DefaultState() const;

    static void Reflect(TypeBuilder<AnimatorController>& t);
};

// Stable hash of a state or parameter name (the same text, the same number).
int32_t AnimatorStringToHash(const std::string& name);

} // namespace engine
