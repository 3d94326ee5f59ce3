#pragma once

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

} // namespace engine
