/*
 * Drives enabled animators from one frame-loop system and routes clip events to component methods.
 * Constructing an animator adds it to the shared list and installs the system on first use;
 * destroying it takes it off the list. On each tick an animator picks its delta time and steps its
 * runtime, which hands reached events back through Dispatch to AnimationEvents::Send. Send
 * consults a process-wide handler table, so a receiver must be registered before an event naming
 * it fires.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <map>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/pool/ListPool.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

// By function name, then by receiver type: one handler per pair.
std::map<std::string, std::map<std::type_index, AnimationEvents::Handler>>& Handlers() {
    // Built on first use, so registrations made during static initialisation of other files find
    // it ready.
    static std::map<std::string, std::map<std::type_index, AnimationEvents::Handler>> handlers;
    return handlers;
}

} // namespace

void EnsureAnimatorSystem() {
    static const bool installed = [] {
        // After the tween update, before LateUpdate: animation events reach scripts in the same frame.
        FrameSystems::Add(
            FramePhase::Tween, "Animators",
            [] {
                // A copy, as an event may add animators.
                auto animators = ListPool<Animator*>::ScopedCopy(Animator::all());
                for (Animator* a : *animators)
                    if (a->isActiveAndEnabled()) a->Advance(Time::deltaTime(), Time::unscaledDeltaTime());
            },
            100);
        return true;
    }();
    (void)installed;
}

void AnimationEvents::Register(const std::string& functionName, std::type_index receiver, Handler handler) {
    Handlers()[functionName].insert_or_assign(receiver, std::move(handler));
}

bool AnimationEvents::Send(SceneObject& object, const AnimationEvent& e) {
    bool taken = false;
    const auto named = Handlers().find(e.functionName);
    if (named == Handlers().end()) return false;
    for (Component* c : object.GetComponents<Component>()) {
        // Components that aren't a Behaviour skip the enabled check and stay eligible.
        if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && !b->isActiveAndEnabled()) continue;
        // Handlers of each registered type are offered the component; those built by the Register
        // templates return false when their cast fails. A component can match both its own type
        // and a base type, and then both run.
        for (const auto& byReceiver : named->second) {
            try {
                // The call stands left of ||, so an earlier success can't short-circuit it.
                taken = byReceiver.second(*c, e) || taken;
            } catch (const std::exception& ex) {
                Log::Exception(ex);
                // A throwing handler counts as a receiver, so the missing-receiver warning isn't
                // logged on top of the exception.
                taken = true;
            }
        }
    }
    return taken;
}

Animator::Animator() {
    s_All.push_back(this);
    EnsureAnimatorSystem();
}

Animator::~Animator() {
    std::erase(s_All, this);
}

void Animator::Awake() {
    // Setting a controller rebinds the runtime, so one already in place is left alone; setting it
    // again would wipe parameter values and play requests made before waking.
    if (m_ControllerField && m_Runtime.controller() != m_ControllerField)
        m_Runtime.controller(m_ControllerField);
}

// The layer argument is ignored, here and in the layer-taking calls below.
void Animator::Play(const std::string& state, int, float normalizedTime) {
    m_Runtime.Play(state, normalizedTime);
}

void Animator::CrossFade(const std::string& state, float normalizedDuration, int, float offset) {
    m_Runtime.CrossFade(state, normalizedDuration, offset);
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds, int, float offset) {
    m_Runtime.CrossFadeInFixedTime(state, seconds, offset);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    return m_Runtime.GetCurrentAnimatorStateInfo();
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const {
    return m_Runtime.GetNextAnimatorStateInfo();
}
bool Animator::IsInTransition(int) const {
    return m_Runtime.IsInTransition();
}

namespace {

Transform* FindByName(Transform& t, const std::string& name) {
    if (t.sceneObject().name() == name) return &t;
    for (int i = 0; i < t.childCount(); ++i)
        if (Transform* found = FindByName(t.GetChild(i), name)) return found;
    return nullptr;
}

} // namespace

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    if (!isHuman()) return nullptr;
    const std::string* boneName = avatar->BoneName(bone);
    return boneName == nullptr ? nullptr : FindByName(transform(), *boneName);
}

void Animator::Dispatch(const AnimationEvent& e) {
    if (!AnimationEvents::Send(sceneObject(), e))
        Log::Warning("AnimationEvent '" + e.functionName + "' on animator " + name() + " has no receiver.");
}

void Animator::Advance(float deltaTime, float unscaledDeltaTime) {
    const float dt = updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime;
    m_Runtime.Update(dt, [this](const AnimationEvent& e) { Dispatch(e); });
}

} // namespace engine
