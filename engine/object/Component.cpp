/*
 * Forwards transform, name and tag calls to the owning scene object.
 */
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

namespace engine {

namespace {
// Has static lifetime because name() returns a reference to it when there is no owner.
const std::string k_DetachedName;
}

// Needs an attached component, as the tag calls do.
Transform& Component::transform() const {
    return m_Owner->transform();
}

const std::string& Component::name() const {
    return m_Owner != nullptr ? m_Owner->name() : k_DetachedName;
}

void Component::name(std::string value) {
    if (m_Owner != nullptr) {
        m_Owner->name(std::move(value));
    }
}

const std::string& Component::tag() const {
    return m_Owner->tag();
}

void Component::tag(std::string value) {
    m_Owner->tag(std::move(value));
}

bool Component::CompareTag(std::string_view tag) const {
    return m_Owner->CompareTag(tag);
}

} // namespace engine
