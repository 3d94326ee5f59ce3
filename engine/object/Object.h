#pragma once
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct ObjectAccess;
}

// Base of every engine object (scene objects, components, data assets). The engine owns every
// object; game code makes them through the engine and ends them with engine::Destroy.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique for the run; its decimal text is used as a key by game code.
    int GetInstanceID() const noexcept { return m_InstanceId; }

    virtual const std::string& name() const { return m_Name; }
    virtual void name(std::string value) { m_Name = std::move(value); }

    // The name the reflection registry knows the type by (the demangled C++ name unless the registry
    // registered another).
    virtual std::string TypeName() const;

    // Expires when the object is destroyed. Ref<T> and delegates bound to the object test it.
    std::weak_ptr<const void> LifeToken() const { return m_Life; }
    bool IsAlive() const noexcept { return m_Life != nullptr; }

    // "name (TypeName)", for messages.
    std::string ToString() const;

protected:
    Object();
    explicit Object(std::string name);

private:
    friend struct detail::ObjectAccess;

    int m_InstanceId;
    std::string m_Name;
    std::shared_ptr<const char> m_Life;
};

namespace detail {

// Engine-internal operations on objects.
struct ObjectAccess {
    static void EndLife(Object& object) noexcept { object.m_Life.reset(); }
};

} // namespace detail

} // namespace engine
