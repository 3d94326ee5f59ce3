#include "levels/TriggerEvent.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"

bool TriggerEvent::Passes(const engine::Collider& other) const {
    if (m_TagFilters.empty()) {
        return true;
    }
    return std::any_of(m_TagFilters.begin(), m_TagFilters.end(),
                       [&](const std::string& tag) { return other.CompareTag(tag); });
}

void TriggerEvent::OnTriggerEnter(engine::Collider& other) {
    if (!Passes(other)) {
        return;
    }
    m_EnteredObjects.emplace_back(&other);
    OnTriggerEnteredEvent.Invoke(other);
}

void TriggerEvent::OnTriggerExit(engine::Collider& other) {
    if (!Passes(other)) {
        return;
    }
    // Destroyed colliders leave silently; drop them with the one that left.
    std::erase_if(m_EnteredObjects, [&](const engine::Ref<engine::Collider>& entered) {
        return !entered || entered.get() == &other;
    });
    OnTriggerExitedEvent.Invoke(other);
}

void TriggerEvent::Reflect(engine::TypeBuilder<TriggerEvent>& t) {
    t.Base<engine::Behaviour>();
    t.Field("tagFilters", &TriggerEvent::m_TagFilters).Private();
}
