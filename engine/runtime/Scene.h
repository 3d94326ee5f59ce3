#pragma once
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A handle to a loaded (or once loaded) scene. Handles stay comparable after the scene is unloaded;
// an unloaded or default handle is not valid and has no roots.
class Scene {
public:
    Scene() noexcept = default;
    explicit Scene(int handle) noexcept : m_Handle(handle) {}

    int handle() const noexcept { return m_Handle; }
    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    int buildIndex() const;
    // The scene that keeps objects alive across single loads.
    bool isKeepAlive() const;

    int rootCount() const;
    // Root scene objects in their order.
    std::vector<SceneObject*> GetRootObjects() const;
    void GetRootObjects(std::vector<SceneObject*>& out) const;

    bool operator==(const Scene&) const noexcept = default;

private:
    int m_Handle = 0;
};

} // namespace engine
