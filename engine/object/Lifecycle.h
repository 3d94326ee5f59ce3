#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"

#include <exception>
#include <vector>

namespace engine::detail {

// Defined in Destroy.cpp: ends a data asset (or any other object that is neither a scene object nor a
// component) through the installed destroyer; false when it is not such an object or none is installed.
bool DestroyOtherObject(Object& object);

// The lifecycle rules: creation hooks, enable and disable, deferred and immediate destroys, pending
// starts and the per-frame hook lists.
struct LifecycleAccess {
    // Awake / OnEnable for every object of the subtree that is active in the hierarchy.
    static void Activate(SceneObject& root);
    // OnDisable (and routine stops) for every object of the subtree that left the active hierarchy.
    static void Deactivate(SceneObject& root);
    static void ComponentAttached(Component& component);
    static void EnabledChanged(Behaviour& behaviour);

    static void Destroy(Object& object, float delaySeconds);
    static void DestroyImmediate(Object& object);

    // Frame phases.
    static void RunPendingStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunDueDestroys();

    // Every behaviour that is active and enabled, in scene and hierarchy order.
    static void CollectLiveBehaviours(std::vector<Behaviour*>& out);
    // Calls fn on every live behaviour, catching and reporting what it throws.
    template <class F> static void ForEachLiveBehaviour(const char* hook, F&& fn);

    // Ends every object of every scene with its hooks (quit), or silently (a fresh engine).
    static void DestroyAll(bool runHooks);
    static void Reset();

    static int visitedCount(FrameHook hook) noexcept;

    // The log entry for an exception a hook or routine step threw: "<kind>: <message>" with the
    // object's name and the hook in the stack text.
    static void ReportException(const Object& where, const char* hook, const std::exception_ptr& error);

    static void CallAwake(Behaviour& b);
    static void WakeAndEnable(Behaviour& b);
    static void EndObject(SceneObject& root);
    static void EndComponent(Component& component);
    static std::vector<RoutineRecord*>& RoutinesOf(Behaviour& b) { return b.m_Routines; }
    static void SetSlot(Behaviour& b, FrameHook hook, std::int32_t slot) { b.m_Slots[hook] = slot; }
    static void Enable(Behaviour& b);
    static void Disable(Behaviour& b);
    static void CallHook(Behaviour& b, const char* hook, void (Behaviour::*method)());
    static void Focus(Behaviour& b, bool value) { b.OnApplicationFocus(value); }
    static void Pause(Behaviour& b, bool value) { b.OnApplicationPause(value); }
    static void Quit(Behaviour& b) { b.OnApplicationQuit(); }
};

template <class F> void LifecycleAccess::ForEachLiveBehaviour(const char* hook, F&& fn) {
    std::vector<Behaviour*> live;
    CollectLiveBehaviours(live);
    for (Behaviour* behaviour : live) {
        if (!behaviour->IsAlive() || !behaviour->isActiveAndEnabled()) {
            continue;
        }
        try {
            fn(*behaviour);
        } catch (...) {
            ReportException(*behaviour, hook, std::current_exception());
        }
    }
}

} // namespace engine::detail
