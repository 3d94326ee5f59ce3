#pragma once
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Routine.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Collider;
class Collision;

namespace detail {
struct ContactAccess;
struct HookDetector;
struct RoutineRecord;
struct RoutineScheduler;

// The per-frame hooks the frame loop visits only for behaviours that override them.
enum FrameHook : std::uint8_t {
    k_FixedUpdateHook = 0,
    k_UpdateHook = 1,
    k_LateUpdateHook = 2,
    k_FrameHookCount = 3
};
inline constexpr std::uint8_t k_AllFrameHooks = 0b111;
} // namespace detail

// A component with an enabled flag and the lifecycle hooks; game components derive from it. Hooks are
// empty by default; the frame loop visits a behaviour for FixedUpdate, Update and LateUpdate only when
// its class overrides them (known when it is added through AddComponent or MakeComponent).
class Behaviour : public Component {
public:
    bool enabled() const noexcept { return m_Enabled; }
    void enabled(bool value);
    // Enabled, on an object active in the hierarchy, and its OnEnable ran.
    bool isActiveAndEnabled() const noexcept { return m_Live; }

    // Runs the routine's first step inside the call. Fails with an error log and an empty handle when
    // the object is inactive or the behaviour is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    // Stops a routine started on this behaviour. A routine that stops itself finishes its current step.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    // Routines of this behaviour that have not ended.
    int runningRoutineCount() const noexcept { return static_cast<int>(m_Routines.size()); }

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*pauseStatus*/) {}
    virtual void OnApplicationQuit() {}
    // Editor-time validation; never called at run time.
    virtual void OnValidate() {}
    // Contact hooks of the physics layer (engine/physics), called inside the physics step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend struct detail::LifecycleAccess;
    friend struct detail::ContactAccess;
    friend struct detail::HookDetector;
    friend struct detail::RoutineScheduler;

    std::uint8_t m_FrameHooks = detail::k_AllFrameHooks;
    bool m_ContactHooks = true; // the class overrides a contact hook (or was not made by AddComponent)
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Live = false; // OnEnable ran and OnDisable has not since
    std::int32_t m_Slots[detail::k_FrameHookCount] = {-1, -1, -1};
    std::vector<detail::RoutineRecord*> m_Routines;
};

namespace detail {

// Which per-frame hooks a behaviour class overrides. A hook the class redeclares but hides from the
// engine (private or protected) counts as overridden.
struct HookDetector {
    template <class T, class M> static constexpr bool Differs(M) {
        return !std::is_same_v<M, void (Behaviour::*)()>;
    }

    template <class T> static constexpr std::uint8_t MaskOf() {
        std::uint8_t mask = 0;
        if constexpr (requires { &T::FixedUpdate; }) {
            if (Differs<T>(&T::FixedUpdate)) mask |= 1u << k_FixedUpdateHook;
        } else {
            mask |= 1u << k_FixedUpdateHook;
        }
        if constexpr (requires { &T::Update; }) {
            if (Differs<T>(&T::Update)) mask |= 1u << k_UpdateHook;
        } else {
            mask |= 1u << k_UpdateHook;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if (Differs<T>(&T::LateUpdate)) mask |= 1u << k_LateUpdateHook;
        } else {
            mask |= 1u << k_LateUpdateHook;
        }
        return mask;
    }

    // Whether the class overrides any contact hook; the physics layer skips those that do not.
    template <class T> static constexpr bool HasContactHooks() {
        if constexpr (requires {
                          &T::OnTriggerEnter;
                          &T::OnTriggerStay;
                          &T::OnTriggerExit;
                          &T::OnCollisionEnter;
                          &T::OnCollisionStay;
                          &T::OnCollisionExit;
                      }) {
            using Trigger = void (Behaviour::*)(Collider&);
            using Contact = void (Behaviour::*)(const Collision&);
            return !std::is_same_v<decltype(&T::OnTriggerEnter), Trigger> ||
                   !std::is_same_v<decltype(&T::OnTriggerStay), Trigger> ||
                   !std::is_same_v<decltype(&T::OnTriggerExit), Trigger> ||
                   !std::is_same_v<decltype(&T::OnCollisionEnter), Contact> ||
                   !std::is_same_v<decltype(&T::OnCollisionStay), Contact> ||
                   !std::is_same_v<decltype(&T::OnCollisionExit), Contact>;
        } else {
            return true;
        }
    }

    template <class T> static void Stamp(T& behaviour) {
        static_cast<Behaviour&>(behaviour).m_FrameHooks = MaskOf<T>();
        static_cast<Behaviour&>(behaviour).m_ContactHooks = HasContactHooks<T>();
    }
};

} // namespace detail

template <class T> void detail::StampFrameHooks(T& behaviour) {
    HookDetector::Stamp<T>(behaviour);
}

} // namespace engine
