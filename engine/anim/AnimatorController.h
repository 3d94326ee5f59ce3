#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A named moment of a clip, as a fraction of the clip's length, that calls a method by name.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int32_t intParameter = 0;
};

// A clip as the animator sees it: a length and its events (no curves are sampled headless).
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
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
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    // Name of a float parameter that multiplies the speed; empty for none.
    std::string speedParameter;
};

// The state machine content describes: parameters, states (the first is the default unless
// `defaultState` names one) and transitions in priority order.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
    std::string defaultState;

    const AnimatorState* FindState(const std::string& stateName) const;
    const AnimatorState* FindState(int hash) const;
    const AnimatorState* DefaultState() const;
};

// Stable hash of a state or parameter name (the same text, the same number).
int32_t AnimatorStringToHash(const std::string& name);

}  // namespace engine
