#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/base/WiredEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

#include <string>
#include <string_view>
#include <vector>

// Relays contacts to code and to content-wired listeners. With `isFilterByTag` (the default) a contact
// passes only when the other's tag is one of `tagFilter` (by default only "Untagged"); without it
// every contact passes. A passing contact raises the plain event, then the wired one.
class TriggerCallbackRelay : public engine::Behaviour {
public:
    using ColliderEvent = engine::Event<engine::Collider&>;

    ColliderEvent OnTriggerEntered = ColliderEvent::WithEmptyHandler();
    ColliderEvent OnTriggerStayed = ColliderEvent::WithEmptyHandler();
    ColliderEvent OnTriggerExited = ColliderEvent::WithEmptyHandler();
    engine::WiredEvent<> onTriggerEnterEvent;
    engine::WiredEvent<> onTriggerStayEvent;
    engine::WiredEvent<> onTriggerExitEvent;

    bool isFilterByTag() const noexcept { return m_IsFilterByTag; }
    void isFilterByTag(bool value) noexcept { m_IsFilterByTag = value; }
    const std::vector<std::string>& tagFilter() const noexcept { return m_TagFilter; }
    void tagFilter(std::vector<std::string> value) { m_TagFilter = std::move(value); }

    static void Reflect(engine::TypeBuilder<TriggerCallbackRelay>& t);

    // Contact hooks (the physics step calls them).
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Relay(engine::Collider& other, const ColliderEvent& plain, const engine::WiredEvent<>& wired) const;

    bool m_IsFilterByTag = true;
    std::vector<std::string> m_TagFilter{"Untagged"};
};

// The same for solid contacts; the plain events carry the collision record and the other's tag is that
// of the other collision's object.
class CollisionCallbackRelay : public engine::Behaviour {
public:
    using CollisionEvent = engine::Event<const engine::Collision&>;

    CollisionEvent OnCollisionEntered = CollisionEvent::WithEmptyHandler();
    CollisionEvent OnCollisionStayed = CollisionEvent::WithEmptyHandler();
    CollisionEvent OnCollisionExited = CollisionEvent::WithEmptyHandler();
    engine::WiredEvent<> onCollisionEnterEvent;
    engine::WiredEvent<> onCollisionStayEvent;
    engine::WiredEvent<> onCollisionExitEvent;

    bool isFilterByTag() const noexcept { return m_IsFilterByTag; }
    void isFilterByTag(bool value) noexcept { m_IsFilterByTag = value; }
    const std::vector<std::string>& tagFilter() const noexcept { return m_TagFilter; }
    void tagFilter(std::vector<std::string> value) { m_TagFilter = std::move(value); }

    static void Reflect(engine::TypeBuilder<CollisionCallbackRelay>& t);

    // Contact hooks (the physics step calls them).
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    void Relay(const engine::Collision& collision, const CollisionEvent& plain,
               const engine::WiredEvent<>& wired) const;

    bool m_IsFilterByTag = true;
    std::vector<std::string> m_TagFilter{"Untagged"};
};
