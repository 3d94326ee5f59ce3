/*
 * Two parallel relays pass physics contacts on to listeners. In both, the three contact hooks hand
 * their own pair of events to one shared Relay, which applies the tag filter and raises the pair.
 * The filter test is a free function used by both classes, so a change to it affects triggers and
 * collisions alike.
 */
#include "levels/gameplay/CallbackRelays.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"

#include <algorithm>

namespace {

// The match is exact and case-sensitive: with the filter {"Player"}, "Player" passes and "player"
// does not. With filtering on, an empty list lets nothing through.
bool PassesFilter(bool isFilterByTag, const std::vector<std::string>& filter, std::string_view tag) {
    return !isFilterByTag || std::find(filter.begin(), filter.end(), tag) != filter.end();
}

} // namespace

void TriggerCallbackRelay::Relay(engine::Collider& other, const ColliderEvent& plain,
                                 const engine::WiredEvent<>& wired) const {
    if (!PassesFilter(m_IsFilterByTag, m_TagFilter, other.sceneObject().tag())) return;
    // Code listeners run before the wired ones, which get no argument and so cannot tell who
    // touched.
    plain.Invoke(other);
    wired.Invoke();
}

void TriggerCallbackRelay::OnTriggerEnter(engine::Collider& other) {
    Relay(other, OnTriggerEntered, onTriggerEnterEvent);
}

void TriggerCallbackRelay::OnTriggerStay(engine::Collider& other) {
    Relay(other, OnTriggerStayed, onTriggerStayEvent);
}

void TriggerCallbackRelay::OnTriggerExit(engine::Collider& other) {
    Relay(other, OnTriggerExited, onTriggerExitEvent);
}

// The plain events are not registered here; code subscribes to them at run time.
void TriggerCallbackRelay::Reflect(engine::TypeBuilder<TriggerCallbackRelay>& t) {
    t.Base<engine::Behaviour>();
    t.Field("isFilterByTag", &TriggerCallbackRelay::m_IsFilterByTag).Private();
    t.Field("tagFilter", &TriggerCallbackRelay::m_TagFilter).Private();
    t.Field("onTriggerEnterEvent", &TriggerCallbackRelay::onTriggerEnterEvent);
    t.Field("onTriggerStayEvent", &TriggerCallbackRelay::onTriggerStayEvent);
    t.Field("onTriggerExitEvent", &TriggerCallbackRelay::onTriggerExitEvent);
}

void CollisionCallbackRelay::Relay(const engine::Collision& collision, const CollisionEvent& plain,
                                   const engine::WiredEvent<>& wired) const {
    const engine::SceneObject* other = collision.sceneObject();
    // The null test must come before tag() is read. It also applies with filtering off, so a
    // collision without an object is dropped either way.
    if (other == nullptr || !PassesFilter(m_IsFilterByTag, m_TagFilter, other->tag())) return;
    plain.Invoke(collision);
    wired.Invoke();
}

void CollisionCallbackRelay::OnCollisionEnter(const engine::Collision& collision) {
    Relay(collision, OnCollisionEntered, onCollisionEnterEvent);
}

void CollisionCallbackRelay::OnCollisionStay(const engine::Collision& collision) {
    Relay(collision, OnCollisionStayed, onCollisionStayEvent);
}

void CollisionCallbackRelay::OnCollisionExit(const engine::Collision& collision) {
    Relay(collision, OnCollisionExited, onCollisionExitEvent);
}

void CollisionCallbackRelay::Reflect(engine::TypeBuilder<CollisionCallbackRelay>& t) {
    t.Base<engine::Behaviour>();
    t.Field("isFilterByTag", &CollisionCallbackRelay::m_IsFilterByTag).Private();
    t.Field("tagFilter", &CollisionCallbackRelay::m_TagFilter).Private();
    t.Field("onCollisionEnterEvent", &CollisionCallbackRelay::onCollisionEnterEvent);
    t.Field("onCollisionStayEvent", &CollisionCallbackRelay::onCollisionStayEvent);
    t.Field("onCollisionExitEvent", &CollisionCallbackRelay::onCollisionExitEvent);
}
