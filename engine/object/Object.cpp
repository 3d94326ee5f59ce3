#include "engine/object/Object.h"

#include "engine/base/TypeName.h"

#include <typeinfo>

namespace engine {
namespace {

int g_NextInstanceId = 1;

std::shared_ptr<const char> NewLifeToken() {
    static const char k_Alive = 1;
    // The token owns nothing: only its control block matters for liveness.
    return std::shared_ptr<const char>(&k_Alive, [](const char*) {});
}

} // namespace

Object::Object() : m_InstanceId(g_NextInstanceId++), m_Life(NewLifeToken()) {}

Object::Object(std::string name) : Object() {
    m_Name = std::move(name);
}

Object::~Object() = default;

std::string Object::TypeName() const {
    return engine::TypeName(typeid(*this));
}

std::string Object::ToString() const {
    return name() + " (" + TypeName() + ")";
}

} // namespace engine
