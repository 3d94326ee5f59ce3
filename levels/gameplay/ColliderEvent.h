#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/Collision.h"

#include <string>
#include <vector>

// TriggerEvent's twin for solid contacts: it relays collisions whose other object passes the tag
// lists (`TagFilter` empty or holding the tag, `TagFilterExclude` not holding it) and keeps the records
// of the contacts in progress. Entering appends the record, leaving removes the first equal record
// (same two colliders), staying changes nothing. Records of destroyed colliders (which never leave) go at the
// next exit.
class ColliderEvent : public engine::Behaviour {
public:
    using CollisionEvent = engine::Event<const engine::Collision&>;

    CollisionEvent OnColliderEnteredEvent = CollisionEvent::WithEmptyHandler();
    CollisionEvent OnColliderExitedEvent = CollisionEvent::WithEmptyHandler();
    CollisionEvent OnColliderStayEvent = CollisionEvent::WithEmptyHandler();

    // The live list.
    const std::vector<engine::Collision>& GetEnteredObjects() const noexcept { return m_EnteredObjects; }
    const std::vector<std::string>& TagFilter() const noexcept { return m_TagFilter; }
    void TagFilter(std::vector<std::string> value) { m_TagFilter = std::move(value); }
    const std::vector<std::string>& TagFilterExclude() const noexcept { return m_TagFilterExclude; }
    void TagFilterExclude(std::vector<std::string> value) { m_TagFilterExclude = std::move(value); }

    static void Reflect(engine::TypeBuilder<ColliderEvent>& t);

    // Contact hooks (the physics step calls them).
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    bool Passes(const engine::Collision& collision) const;

    std::vector<std::string> m_TagFilter;
    std::vector<std::string> m_TagFilterExclude;
    std::vector<engine::Collision> m_EnteredObjects;
};
