#pragma once
#include <cstdint>

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;

// What a UI component means to pointer hit tests, reachable with one cast per component (the hit
// test walks every object of a canvas each time a pointer is tested).
class IRaycastNode {
public:
    virtual ~IRaycastNode() = default;
    virtual Canvas* AsCanvas() { return nullptr; }
    virtual CanvasGroup* AsCanvasGroup() { return nullptr; }
    virtual Mask* AsMask() { return nullptr; }
    virtual Graphic* AsGraphic() { return nullptr; }
};

namespace detail {

// Moves on whenever an input switch of the UI changes through its setter: a graphic's raycastTarget, a
// canvas group's interactable, blocksRaycasts or ignoreParentGroups. Together with SceneContentVersion
// it tells the hit test and the controls that what they read from the tree still holds. Main thread.
inline std::uint64_t g_UiSwitchesVersion = 0;
inline std::uint64_t UiSwitchesVersion() noexcept {
    return g_UiSwitchesVersion;
}
inline void UiSwitchesChanged() noexcept {
    ++g_UiSwitchesVersion;
}

} // namespace detail

} // namespace engine
