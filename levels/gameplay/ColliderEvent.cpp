/*
 * Filters solid contacts by the other object's tag, keeps a list of those in progress and raises
 * an event for each passing one. The list is updated before the event goes out, so a listener that
 * reads it sees the state after the change.
 */
#include "levels/gameplay/ColliderEvent.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "levels/gameplay/TagFilters.h"

#include <algorithm>

bool ColliderEvent::Passes(const engine::Collision& collision) const {
    const engine::SceneObject* other = collision.sceneObject();
    return other != nullptr && TagFilters::Passes(other->tag(), m_TagFilter, m_TagFilterExclude);
}

void ColliderEvent::OnCollisionEnter(const engine::Collision& collision) {
    if (!Passes(collision)) return;
    m_EnteredObjects.push_back(collision);
    OnColliderEnteredEvent.Invoke(collision);
}

void ColliderEvent::OnCollisionStay(const engine::Collision& collision) {
    if (!Passes(collision)) return;
    OnColliderStayEvent.Invoke(collision);
}

void ColliderEvent::OnCollisionExit(const engine::Collision& collision) {
    if (!Passes(collision)) return;
    const auto first = std::find(m_EnteredObjects.begin(), m_EnteredObjects.end(), collision);
    // Only one record goes per exit, so a pair entered twice needs two exits. An exit without a
    // record still raises its event.
    if (first != m_EnteredObjects.end()) {
        m_EnteredObjects.erase(first);
    }
    // A destroyed collider reads as null here, which is how its leftover records are recognised.
    std::erase_if(m_EnteredObjects,
                  [](const engine::Collision& entered) { return entered.collider() == nullptr; });
    OnColliderExitedEvent.Invoke(collision);
}

void ColliderEvent::Reflect(engine::TypeBuilder<ColliderEvent>& t) {
    t.Base<engine::Behaviour>();
    t.Field("TagFilter", &ColliderEvent::m_TagFilter).Private();
    t.Field("TagFilterExclude", &ColliderEvent::m_TagFilterExclude).Private();
}
