#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorRuntime.h"
#include "engine/object/Behaviour.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays an animator controller on its object. It advances in the frame loop after the tween
// phase (scaled time, or unscaled with UnscaledTime) and sends each clip event reached to the
// methods of that name on the components of its object (see AnimationEvents).
class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return runtime_.controller(); }
    void runtimeAnimatorController(std::shared_ptr<const AnimatorController> c) { runtime_.controller(std::move(c)); }
    float speed() const { return runtime_.speed(); }
    void speed(float s) { runtime_.speed(s); }
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool applyRootMotion = false;

    void SetTrigger(const std::string& n) { runtime_.SetTrigger(n); }
    void SetTrigger(int32_t h) { runtime_.SetTrigger(h); }
    void ResetTrigger(const std::string& n) { runtime_.ResetTrigger(n); }
    void ResetTrigger(int32_t h) { runtime_.ResetTrigger(h); }
    void SetFloat(const std::string& n, float v) { runtime_.SetFloat(n, v); }
    void SetFloat(int32_t h, float v) { runtime_.SetFloat(h, v); }
    void SetBool(const std::string& n, bool v) { runtime_.SetBool(n, v); }
    void SetBool(int32_t h, bool v) { runtime_.SetBool(h, v); }
    void SetInteger(const std::string& n, int32_t v) { runtime_.SetInteger(n, v); }
    float GetFloat(const std::string& n) const { return runtime_.GetFloat(n); }
    bool GetBool(const std::string& n) const { return runtime_.GetBool(n); }
    int32_t GetInteger(const std::string& n) const { return runtime_.GetInteger(n); }
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0.0f);
    void CrossFade(const std::string& state, float normalizedDuration, int layer = -1, float offset = 0.0f);
    void CrossFadeInFixedTime(const std::string& state, float seconds, int layer = -1, float offset = 0.0f);
    void Rebind() { runtime_.Rebind(); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    static int32_t StringToHash(const std::string& name) { return AnimatorStringToHash(name); }

    // One animator step (the frame loop calls it).
    void Advance(float deltaTime, float unscaledDeltaTime);
    static const std::vector<Animator*>& all() { return all_; }

private:
    void Dispatch(const AnimationEvent& e);

    AnimatorRuntime runtime_;
    static inline std::vector<Animator*> all_;
};

// Which component methods clip events may call, by method name. A component type registers each
// method an animation event may name; the animator calls every registered method of that name
// on each enabled component of its object that is of the registering type. Unhandled events
// log a warning naming the function.
// Puts animator updates into the frame loop (after tweens, before LateUpdate); once per process.
void EnsureAnimatorSystem();

struct AnimationEvents {
    using Handler = std::function<bool(Component&, const AnimationEvent&)>;
    static void Register(const std::string& functionName, Handler handler);
    template <class T>
    static void Register(const std::string& functionName, void (T::*method)(std::string)) {
        Register(functionName, [method](Component& c, const AnimationEvent& e) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)(e.stringParameter);
            return t != nullptr;
        });
    }
    template <class T>
    static void Register(const std::string& functionName, void (T::*method)(const std::string&)) {
        Register(functionName, [method](Component& c, const AnimationEvent& e) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)(e.stringParameter);
            return t != nullptr;
        });
    }
    template <class T>
    static void Register(const std::string& functionName, void (T::*method)(float)) {
        Register(functionName, [method](Component& c, const AnimationEvent& e) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)(e.floatParameter);
            return t != nullptr;
        });
    }
    template <class T>
    static void Register(const std::string& functionName, void (T::*method)(int32_t)) {
        Register(functionName, [method](Component& c, const AnimationEvent& e) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)(e.intParameter);
            return t != nullptr;
        });
    }
    template <class T>
    static void Register(const std::string& functionName, void (T::*method)()) {
        Register(functionName, [method](Component& c, const AnimationEvent&) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)();
            return t != nullptr;
        });
    }
    // Calls the handlers of the event's function on every component of `object`; false if none took it.
    static bool Send(SceneObject& object, const AnimationEvent& e);
};

}  // namespace engine
