#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/TypeName.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Destroy.h"
#include "engine/object/FindObjects.h"
#include "engine/object/Ref.h"
#include "engine/player/SceneManager.h"

#include <cstdint>
#include <string>

// A component type with one registered instance, reachable through Instance(). When none is
// registered, the first active one in the loaded scenes is found (even one whose Awake has not run)
// and cached; one is never created. A search that found none is repeated only once the scenes changed. A
// second copy destroys its whole object at its Awake unless duplicates are allowed, in which case the newer
// copy takes over. Subclasses that extend Awake call Singleton<T>::Awake() first and stop when the component
// is no longer alive (a destroyed duplicate).
template <class T> class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!s_Instance) {
            // A search that found nothing is not repeated until the scenes change: callers ask every
            // frame while no instance exists.
            const std::uint64_t version = engine::SceneSearchVersion();
            if (s_MissedAtValid && s_MissedAt == version) return nullptr;
            s_Instance = engine::Ref<T>(engine::FindFirstObjectOfType<T>());
            s_MissedAtValid = !s_Instance;
            s_MissedAt = version;
        }
        return s_Instance.get();
    }

    static void Reflect(engine::TypeBuilder<Singleton>& t) {
        t.template Base<engine::Behaviour>();
        t.Field("m_Verbose", &Singleton::m_Verbose).Protected();
        t.Field("m_KeepAlive", &Singleton::m_KeepAlive).Protected();
        t.Field("m_DuplicateAllow", &Singleton::m_DuplicateAllow).Protected();
    }

protected:
    Singleton() = default;

    void Awake() override {
        T* registered = s_Instance.get();
        if (registered != nullptr && static_cast<Singleton*>(registered) != this) {
            if (!m_DuplicateAllow) {
                if (m_Verbose) {
                    engine::Log::Info("Destroy duplicate singleton " + engine::TypeName<T>());
                }
                engine::DestroyImmediate(sceneObject());
                return;
            }
        } else if (!m_DuplicateAllow && m_KeepAlive) {
            engine::MarkKeepAlive(sceneObject());
        }
        s_Instance = engine::Ref<T>(sceneObject().template GetComponent<T>());
    }

    bool m_Verbose = true;
    bool m_KeepAlive = false;
    bool m_DuplicateAllow = false;

private:
    // Never cleared: once its object is destroyed it stops being alive and the next read looks again.
    static inline engine::Ref<T> s_Instance;
    static inline bool s_MissedAtValid = false;
    static inline std::uint64_t s_MissedAt = 0;
};
