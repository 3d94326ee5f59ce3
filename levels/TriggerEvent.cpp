/*
 * Turns the physics step's contact hooks into filtered events and a list of the colliders inside.
 * Each hook applies the same tag test first, and the list is updated before the event is raised,
 * so listeners see it with the newcomer added or the leaver removed.
 */
#include "levels/TriggerEvent.h"

#include "engine/assets/TypeBuilder.h"
#include "levels/gameplay/TagFilters.h"

#include <algorithm>

bool TriggerEvent::Passes(const engine::Collider& other) const {
    return TagFilters::Passes(other.sceneObject().tag(), m_TagFilter, m_TagFilterExclude);
}

void TriggerEvent::OnTriggerEnter(engine::Collider& other) {
    if (!Passes(other)) return;
    m_EnteredObjects.emplace_back(&other);
    OnTriggerEnteredEvent.Invoke(other);
}

void TriggerEvent::OnTriggerStay(engine::Collider& other) {
    if (!Passes(other)) return;
    OnTriggerStayEvent.Invoke(other);
}

void TriggerEvent::OnTriggerExit(engine::Collider& other) {
    if (!Passes(other)) return;
    const auto first =
        std::find_if(m_EnteredObjects.begin(), m_EnteredObjects.end(),
                     [&](const engine::Ref<engine::Collider>& entered) { return entered.get() == &other; });
    if (first != m_EnteredObjects.end()) {
        m_EnteredObjects.erase(first);
    }
    // Runs after the single erase above: when A leaves, a list of A, A and a destroyed collider
    // becomes just A.
    std::erase_if(m_EnteredObjects, [](const engine::Ref<engine::Collider>& entered) { return !entered; });
    OnTriggerExitedEvent.Invoke(other);
}

void TriggerEvent::Reflect(engine::TypeBuilder<TriggerEvent>& t) {
    t.Base<engine::Behaviour>();
    t.Field("TagFilter", &TriggerEvent::m_TagFilter).Private();
    t.Field("TagFilterExclude", &TriggerEvent::m_TagFilterExclude).Private();
}
