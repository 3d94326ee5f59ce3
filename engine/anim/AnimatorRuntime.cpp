/*
 * Runs the state machine of one controller. Setters and play requests only store values; Update
 * then applies the pending request, advances the current state and any blend target while
 * reporting events, finishes a due blend, and last looks for a transition to begin. Parameters,
 * playing states and requests hold raw pointers into the controller asset, so its lists must not
 * change while it is bound, and the code checks m_Controller before following them.
 */
#include "engine/anim/AnimatorRuntime.h"

#include <cmath>

#include "engine/log/Log.h"

namespace engine {

using PT = AnimatorControllerParameterType;

void AnimatorRuntime::controller(Ref<AnimatorController> c) {
    m_Controller = std::move(c);
    // The old parameter and state pointers belong to the previous controller, so they must be
    // rebuilt at once.
    Rebind();
}

// Also drops a pending request and a running blend, but keeps the playback speed. Without a
// controller it leaves everything empty.
void AnimatorRuntime::Rebind() {
    m_Params.clear();
    m_Current = {};
    m_Next = {};
    m_Request = {};
    m_BlendElapsed = m_BlendDuration = 0.0f;
    if (!m_Controller) return;
    for (const auto& p : m_Controller->parameters)
        m_Params.push_back(
            Param{&p, AnimatorStringToHash(p.name), p.defaultFloat, p.defaultInt, p.defaultBool});
    m_Current.state = m_Controller->DefaultState();
    // Marks the start as not yet reported, so an event at time 0 fires in the first forward step.
    m_Current.fresh = true;
}

// Matches name and type together, so setting a Bool through SetFloat warns and changes nothing.
// With no controller, setters do nothing silently.
AnimatorRuntime::Param* AnimatorRuntime::FindParam(const std::string& name, PT type, const char* op) {
    if (!m_Controller) return nullptr;
    for (auto& p : m_Params)
        if (p.def->name == name && p.def->type == type) return &p;
    Log::Warning(std::string(op) + ": Parameter '" + name + "' does not exist.");
    return nullptr;
}

AnimatorRuntime::Param* AnimatorRuntime::FindParam(int32_t hash, PT type, const char* op) {
    if (!m_Controller) return nullptr;
    for (auto& p : m_Params)
        if (p.hash == hash && p.def->type == type) return &p;
    Log::Warning(std::string(op) + ": Parameter with hash " + std::to_string(hash) + " does not exist.");
    return nullptr;
}

// Unlike the setters' lookup, this ignores the type and doesn't warn. GetFloat on an Int parameter
// therefore returns its default float, as SetInteger writes only the integer slot.
const AnimatorRuntime::Param* AnimatorRuntime::FindParam(const std::string& name) const {
    if (!m_Controller) return nullptr; // the controller asset is gone
    for (const auto& p : m_Params)
        if (p.def->name == name) return &p;
    return nullptr;
}

bool AnimatorRuntime::HasParameter(const std::string& name) const {
    return FindParam(name) != nullptr;
}

void AnimatorRuntime::SetFloat(const std::string& n, float v) {
    if (auto* p = FindParam(n, PT::Float, "SetFloat")) p->f = v;
}
void AnimatorRuntime::SetInteger(const std::string& n, int32_t v) {
    if (auto* p = FindParam(n, PT::Int, "SetInteger")) p->i = v;
}
void AnimatorRuntime::SetBool(const std::string& n, bool v) {
    if (auto* p = FindParam(n, PT::Bool, "SetBool")) p->b = v;
}
void AnimatorRuntime::SetTrigger(const std::string& n) {
    if (auto* p = FindParam(n, PT::Trigger, "SetTrigger")) p->b = true;
}
void AnimatorRuntime::ResetTrigger(const std::string& n) {
    if (auto* p = FindParam(n, PT::Trigger, "ResetTrigger")) p->b = false;
}
void AnimatorRuntime::SetFloat(int32_t h, float v) {
    if (auto* p = FindParam(h, PT::Float, "SetFloat")) p->f = v;
}
void AnimatorRuntime::SetBool(int32_t h, bool v) {
    if (auto* p = FindParam(h, PT::Bool, "SetBool")) p->b = v;
}
void AnimatorRuntime::SetTrigger(int32_t h) {
    if (auto* p = FindParam(h, PT::Trigger, "SetTrigger")) p->b = true;
}
void AnimatorRuntime::ResetTrigger(int32_t h) {
    if (auto* p = FindParam(h, PT::Trigger, "ResetTrigger")) p->b = false;
}

float AnimatorRuntime::GetFloat(const std::string& n) const {
    const auto* p = FindParam(n);
    return p ? p->f : 0.0f;
}
int32_t AnimatorRuntime::GetInteger(const std::string& n) const {
    const auto* p = FindParam(n);
    return p ? p->i : 0;
}
bool AnimatorRuntime::GetBool(const std::string& n) const {
    const auto* p = FindParam(n);
    return p ? p->b : false;
}

const AnimatorState* AnimatorRuntime::StateOrWarn(const std::string& name, const char* op) const {
    const AnimatorState* s = m_Controller ? m_Controller->FindState(name) : nullptr;
    if (!s) Log::Warning(std::string(op) + ": State could not be found: " + name);
    return s;
}

// There is one request slot: a later request before the next Update replaces the earlier one,
// while a null state leaves it untouched.
void AnimatorRuntime::Enqueue(const AnimatorState* s, float offset, float duration, bool normalized) {
    if (!s) return;
    m_Request = {s, offset, duration, normalized, true};
}

void AnimatorRuntime::Play(const std::string& stateName, float normalizedTime) {
    Enqueue(StateOrWarn(stateName, "Animator.Play"), normalizedTime, 0.0f, false);
}

void AnimatorRuntime::Play(int32_t stateHash, float normalizedTime) {
    const AnimatorState* s = m_Controller ? m_Controller->FindState(stateHash) : nullptr;
    if (!s) Log::Warning("Animator.Play: State could not be found: hash " + std::to_string(stateHash));
    Enqueue(s, normalizedTime, 0.0f, false);
}

void AnimatorRuntime::CrossFade(const std::string& stateName, float normalizedDuration, float offset) {
    // The fraction is turned into seconds when Update applies the request, using the length of the
    // state current at that point.
    Enqueue(StateOrWarn(stateName, "Animator.CrossFade"), offset, normalizedDuration, true);
}

void AnimatorRuntime::CrossFadeInFixedTime(const std::string& stateName, float seconds, float offset) {
    Enqueue(StateOrWarn(stateName, "Animator.CrossFadeInFixedTime"), offset, seconds, false);
}

float AnimatorRuntime::StateSpeed(const AnimatorState& s) const {
    float v = s.speed;
    if (!s.speedParameter.empty())
        if (const auto* p = FindParam(s.speedParameter)) v *= p->f;
    // A missing speed parameter leaves the state's own speed unchanged; a present one at 0 freezes
    // the state.
    return v;
}

AnimatorStateInfo AnimatorRuntime::Info(const Playing& p) const {
    AnimatorStateInfo info;
    if (!p.state || !m_Controller) return info;
    info.name = p.state->name;
    info.shortNameHash = AnimatorStringToHash(p.state->name);
    info.normalizedTime = p.time;
    info.length = p.state->clip ? p.state->clip->length : 0.0f;
    info.loop = p.state->clip && p.state->clip->loop;
    info.speed = StateSpeed(*p.state);
    return info;
}

void AnimatorRuntime::Advance(Playing& p, float dt, const EventSink& sink) {
    if (!p.state) return;
    const AnimationClip* clip = p.state->clip.get();
    const float length = clip && clip->length > 0.0f ? clip->length : 0.0f;
    const float prev = p.time;
    const float step = dt * m_Speed * StateSpeed(*p.state);
    // Time is counted in clip lengths: a 0.5 s step on a 2 s clip adds 0.25. Without a usable
    // length, the first positive step jumps to at least 1, so exit times up to 1 can be met.
    p.time = length > 0.0f ? prev + step / length : (step > 0.0f ? std::max(prev, 1.0f) : prev);
    const bool fresh = p.fresh;
    p.fresh = false;
    // Running backwards moves the time but reports no events.
    if (!clip || !sink || p.time < prev) return;
    const bool loop = clip->loop;
    // A looping clip's time keeps growing, so its whole part is the cycle number. Going from 0.9
    // to 1.2 visits cycles 0 and 1, and an event at 0.1 fires as 1.1. A non-looping clip checks
    // cycle 0 alone, so its events don't repeat.
    const int first = loop ? static_cast<int>(std::floor(prev)) : 0;
    const int last = loop ? static_cast<int>(std::floor(p.time)) : 0;
    for (int k = first; k <= last; ++k) {
        // Within a cycle events fire in list order, so time order relies on the clip's list being
        // sorted.
        for (const auto& e : clip->events) {
            const float at = static_cast<float>(k) + e.normalizedTime;
            // The step covers times after prev up to and including p.time, so an event on the
            // boundary of two steps fires once. A fresh start also includes prev itself, which no
            // earlier step covered.
            const bool after = at > prev || (fresh && at >= prev);
            if (after && at <= p.time) sink(e);
        }
    }
}

// All conditions must hold, and an empty list passes. An unknown parameter blocks the transition,
// even under IfNot.
bool AnimatorRuntime::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const auto& c : t.conditions) {
        const Param* p = FindParam(c.parameter);
        if (!p) return false;
        const float value = p->def->type == PT::Float ? p->f : static_cast<float>(p->i);
        switch (c.mode) {
        case AnimatorConditionMode::If:
            if (!p->b) return false;
            break;
        case AnimatorConditionMode::IfNot:
            if (p->b) return false;
            break;
        case AnimatorConditionMode::Greater:
            if (!(value > c.threshold)) return false;
            break;
        case AnimatorConditionMode::Less:
            if (!(value < c.threshold)) return false;
            break;
        case AnimatorConditionMode::Equals:
            if (value != c.threshold) return false;
            break;
        case AnimatorConditionMode::NotEqual:
            if (value == c.threshold) return false;
            break;
        }
    }
    return true;
}

// Clears only the triggers the taken transition names, so a trigger stays set until a transition
// uses it or it is reset. Bool parameters keep their value.
void AnimatorRuntime::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions)
        for (auto& p : m_Params)
            if (p.def->name == c.parameter && p.def->type == PT::Trigger) p.b = false;
}

void AnimatorRuntime::Begin(const AnimatorState* to, float offset, float blendSeconds) {
    // With no blend time, or nothing to blend from, the switch is an immediate cut that also drops
    // any blend target.
    if (blendSeconds <= 0.0f || !m_Current.state) {
        m_Current = {to, offset, true};
        m_Next = {};
        return;
    }
    m_Next = {to, offset, true};
    m_BlendElapsed = 0.0f;
    m_BlendDuration = blendSeconds;
}

void AnimatorRuntime::EvaluateTransitions() {
    // No transition is considered during a blend; triggers set meanwhile wait until it ends.
    if (!m_Controller || !m_Current.state || m_Next.state) return;
    for (const auto& t : m_Controller->transitions) {
        const bool anyState = t.from.empty();
        if (!anyState && t.from != m_Current.state->name) continue;
        if (anyState && t.to == m_Current.state->name && !t.canTransitionToSelf) continue;
        // A transition with neither conditions nor an exit time never fires.
        if (t.conditions.empty() && !t.hasExitTime) continue;
        // The time isn't wrapped per loop: at 2.1 an exit time of 0.75 counts as passed, so the
        // transition can fire as soon as its conditions hold.
        if (t.hasExitTime && m_Current.time < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        const AnimatorState* to = m_Controller->FindState(t.to);
        // Checked before triggers are consumed, so a missing target doesn't use them up and later
        // transitions still get their turn.
        if (!to) continue;
        ConsumeTriggers(t);
        const float length = m_Current.state->clip ? m_Current.state->clip->length : 0.0f;
        // A relative duration of 0.25 on a 2 s clip gives a 0.5 s blend.
        Begin(to, 0.0f, t.fixedDuration ? t.duration : t.duration * length);
        return;
    }
}

void AnimatorRuntime::Update(float dt, const EventSink& sink) {
    if (!m_Controller) return;
    if (m_Request.active) {
        const float length = m_Current.state && m_Current.state->clip ? m_Current.state->clip->length : 0.0f;
        const float seconds = m_Request.normalized ? m_Request.seconds * length : m_Request.seconds;
        // A request overrides a running blend; the new fade starts from m_Current, not from the
        // abandoned target.
        m_Next = {};
        Begin(m_Request.state, m_Request.offset, seconds);
        // Cleared before advancing, so a Play called by an event handler below is kept for the
        // next Update.
        m_Request = {};
    }
    Advance(m_Current, dt, sink);
    if (m_Next.state) {
        Advance(m_Next, dt, sink);
        // The blend clock follows the animator's speed but not the states' speeds: at speed 2, a
        // 0.25 s blend ends after 0.125 s.
        m_BlendElapsed += dt * m_Speed;
        if (m_BlendElapsed >= m_BlendDuration) {
            // The target keeps the time it reached during the blend, so it continues without
            // restarting or repeating events.
            m_Current = m_Next;
            m_Next = {};
        }
    }
    // Runs after advancing, so exit times see this step's time and a state entered here first
    // moves in the next Update.
    EvaluateTransitions();
}

} // namespace engine
