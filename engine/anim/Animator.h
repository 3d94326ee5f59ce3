#pragma once
#include "engine/base/Enum.h"
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/anim/AnimatorRuntime.h"
#include "engine/anim/Avatar.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };
ZR_ENUM(AnimatorUpdateMode, "engine::AnimatorUpdateMode", Normal, UnscaledTime)

// Plays an animator controller on its object. It advances in the frame loop after the tween
// phase (scaled time, or unscaled with UnscaledTime) and sends each clip event reached to the
// methods of that name on the components of its object (see AnimationEvents).
class Animator : public Behaviour {
public:
    static void Reflect(TypeBuilder<Animator>& t);
    Animator();
    ~Animator() override;

    Ref<AnimatorController> runtimeAnimatorController() const { return m_Runtime.controller(); }
    void runtimeAnimatorController(Ref<AnimatorController> c) {
        m_ControllerField = c;
        m_Runtime.controller(std::move(c));
    }
    float speed() const { return m_Runtime.speed(); }
    void speed(float s) { m_Runtime.speed(s); }
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool applyRootMotion = false;

    void SetTrigger(const std::string& n) { m_Runtime.SetTrigger(n); }
    void SetTrigger(int32_t h) { m_Runtime.SetTrigger(h); }
    void ResetTrigger(const std::string& n) { m_Runtime.ResetTrigger(n); }
    void ResetTrigger(int32_t h) { m_Runtime.ResetTrigger(h); }
    void SetFloat(const std::string& n, float v) { m_Runtime.SetFloat(n, v); }
    void SetFloat(int32_t h, float v) { m_Runtime.SetFloat(h, v); }
    void SetBool(const std::string& n, bool v) { m_Runtime.SetBool(n, v); }
    void SetBool(int32_t h, bool v) { m_Runtime.SetBool(h, v); }
    void SetInteger(const std::string& n, int32_t v) { m_Runtime.SetInteger(n, v); }
    float GetFloat(const std::string& n) const { return m_Runtime.GetFloat(n); }
    bool GetBool(const std::string& n) const { return m_Runtime.GetBool(n); }
    int32_t GetInteger(const std::string& n) const { return m_Runtime.GetInteger(n); }
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0.0f);
    void CrossFade(const std::string& state, float normalizedDuration, int layer = -1, float offset = 0.0f);
    void CrossFadeInFixedTime(const std::string& state, float seconds, int layer = -1, float offset = 0.0f);
    void Rebind() { m_Runtime.Rebind(); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    static int32_t StringToHash(const std::string& name) { return AnimatorStringToHash(name); }

    Ref<Avatar> avatar;
    // A humanoid avatar is set.
    bool isHuman() const { return avatar && avatar->isHuman; }
    // The transform of a humanoid bone: the first transform of the avatar's name for it in this
    // object's hierarchy (itself first, then depth-first, inactive ones included); nullptr for a
    // generic rig, a bone the avatar lacks, or one the hierarchy lacks.
    Transform* GetBoneTransform(HumanBodyBones bone) const;

    // One animator step (the frame loop calls it).
    void Advance(float deltaTime, float unscaledDeltaTime);
    static const std::vector<Animator*>& all() { return s_All; }

protected:
    // A controller set by content is taken up when the animator wakes.
    void Awake() override;

private:
    void Dispatch(const AnimationEvent& e);

    AnimatorRuntime m_Runtime;
    Ref<AnimatorController> m_ControllerField;
    static inline std::vector<Animator*> s_All;
};

// Which component methods clip events may call, by method name. A component type registers each
// method an animation event may name; the animator calls every registered method of that name
// on each enabled component of its object that is of the registering type. A type registers one
// method per name: registering again replaces it, so module registration may run any number of
// times. Unhandled events log a warning naming the function.
// Puts animator updates into the frame loop (after tweens, before LateUpdate); once per process.
void EnsureAnimatorSystem();

struct AnimationEvents {
    using Handler = std::function<bool(Component&, const AnimationEvent&)>;
    // The handler of `receiver` components for events naming `functionName`, replacing an earlier one.
    static void Register(const std::string& functionName, std::type_index receiver, Handler handler);
    template <class T> static void Register(const std::string& functionName, void (T::*method)(std::string)) {
        Register(functionName, typeid(T), [method](Component& c, const AnimationEvent& e) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)(e.stringParameter);
            return t != nullptr;
        });
    }
    template <class T>
    static void Register(const std::string& functionName, void (T::*method)(const std::string&)) {
        Register(functionName, typeid(T), [method](Component& c, const AnimationEvent& e) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)(e.stringParameter);
            return t != nullptr;
        });
    }
    template <class T> static void Register(const std::string& functionName, void (T::*method)(float)) {
        Register(functionName, typeid(T), [method](Component& c, const AnimationEvent& e) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)(e.floatParameter);
            return t != nullptr;
        });
    }
    template <class T> static void Register(const std::string& functionName, void (T::*method)(int32_t)) {
        Register(functionName, typeid(T), [method](Component& c, const AnimationEvent& e) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)(e.intParameter);
            return t != nullptr;
        });
    }
    template <class T> static void Register(const std::string& functionName, void (T::*method)()) {
        Register(functionName, typeid(T), [method](Component& c, const AnimationEvent&) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)();
            return t != nullptr;
        });
    }
    // Calls the handlers of the event's function on every component of `object`; false if none took it.
    static bool Send(SceneObject& object, const AnimationEvent& e);
};

} // namespace engine
