#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    int32_t shortNameHash = 0;
    // Fraction of the clip played; grows past 1 as a looping clip repeats.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(const std::string& n) const { return n == name; }
};

// Plays one controller: parameter values, the current state (and the next one during a blend),
// transitions and clip events. Play and cross-fade requests take effect at the next Update, which
// also advances time by delta x speed x the state's speed and reports every event whose time was
// reached in that step, in time order, to the sink. A controller swap resets parameters and state.
class AnimatorRuntime {
public:
    using EventSink = std::function<void(const AnimationEvent&)>;

    Ref<AnimatorController> controller() const { return m_Controller; }
    void controller(Ref<AnimatorController> c);
    float speed() const { return m_Speed; }
    void speed(float s) { m_Speed = s; }

    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int32_t value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(int32_t hash, float value);
    void SetBool(int32_t hash, bool value);
    void SetTrigger(int32_t hash);
    void ResetTrigger(int32_t hash);
    float GetFloat(const std::string& name) const;
    int32_t GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    void Play(const std::string& stateName, float normalizedTime = 0.0f);
    void Play(int32_t stateHash, float normalizedTime = 0.0f);
    // Blend over a fraction of the current state's length.
    void CrossFade(const std::string& stateName, float normalizedDuration, float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(const std::string& stateName, float seconds, float normalizedTimeOffset = 0.0f);
    // Back to the default state and default parameter values.
    void Rebind();

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const { return Info(m_Current); }
    AnimatorStateInfo GetNextAnimatorStateInfo() const { return Info(m_Next); }
    bool IsInTransition() const { return m_Next.state != nullptr; }

    void Update(float deltaTime, const EventSink& sink);

private:
    struct Param {
        const AnimatorControllerParameter* def;
        int32_t hash;
        float f = 0.0f;
        int32_t i = 0;
        bool b = false;
    };
    struct Playing {
        const AnimatorState* state = nullptr;
        float time = 0.0f; // normalised
        bool fresh = false;
    };
    struct Request {
        const AnimatorState* state = nullptr;
        float offset = 0.0f;
        float seconds = 0.0f;
        bool normalized = false;
        bool active = false;
    };

    Param* FindParam(const std::string& name, AnimatorControllerParameterType type, const char* op);
    Param* FindParam(int32_t hash, AnimatorControllerParameterType type, const char* op);
    const Param* FindParam(const std::string& name) const;
    const AnimatorState* StateOrWarn(const std::string& name, const char* op) const;
    AnimatorStateInfo Info(const Playing& p) const;
    float StateSpeed(const AnimatorState& s) const;
    void Advance(Playing& p, float dt, const EventSink& sink);
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    void Begin(const AnimatorState* to, float offset, float blendSeconds);
    void EvaluateTransitions();
    void Enqueue(const AnimatorState* s, float offset, float duration, bool normalized);

    Ref<AnimatorController> m_Controller;
    std::vector<Param> m_Params;
    Playing m_Current;
    Playing m_Next;
    float m_BlendElapsed = 0.0f;
    float m_BlendDuration = 0.0f;
    Request m_Request;
    float m_Speed = 1.0f;
};

} // namespace engine
