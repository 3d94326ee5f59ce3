#pragma once
#include <cstdint>

namespace engine {
class Transform;
}

namespace engine::detail {

// Told when the arrangement around a transform changes: it got another parent (told for the old
// parent too), its children were reordered (told for the parent), its object was activated or
// deactivated, or a component of its object was added, removed, enabled or disabled. One listener, set
// by the layer that keeps derived state (the UI marks the affected layouts); none by default. Main thread.
using HierarchyListener = void (*)(Transform& changed);
void SetHierarchyListener(HierarchyListener listener) noexcept;
void HierarchyChanged(Transform& changed);

// Moves on with every HierarchyChanged, with every scene or root object added, whenever a behaviour
// goes live or stops (enabled on an active object or not), so a search of the loaded scenes that found
// nothing finds nothing again while it stays the same, and what was read from the tree (the UI's hit
// candidates, canvas nesting) holds. Main thread.
// Inline: every cache of the frame asks it, often several times per object.
inline std::uint64_t g_ContentVersion = 0;
inline std::uint64_t SceneContentVersion() noexcept {
    return g_ContentVersion;
}
inline void SceneContentChanged() noexcept {
    ++g_ContentVersion;
}

// Moves on whenever an object's layer is set to another one (what a physics query kept holds while
// it stays). Main thread.
inline std::uint64_t g_LayersVersion = 0;
inline std::uint64_t LayersVersion() noexcept {
    return g_LayersVersion;
}
inline void LayerChanged() noexcept {
    ++g_LayersVersion;
}

} // namespace engine::detail
