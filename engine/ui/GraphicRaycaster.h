#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/RaycastNode.h"

namespace engine {

class Canvas;

// Hides part of its children: pointer hits on them count only inside its rectangle.
class Mask : public Behaviour, public IRaycastNode {
public:
    static void Reflect(TypeBuilder<Mask>& t);
    Mask* AsMask() override { return this; }
    bool showMaskGraphic = true;
    bool IsRaycastLocationValid(const Vector2& screenPoint) const;
};

// A mask by rectangle alone (no graphic).
class RectMask2D : public Mask {
public:
    static void Reflect(TypeBuilder<RectMask2D>& t);
};

// Hit-tests the graphics of its own canvas (not those of nested canvases). A graphic is hit when it
// is active and enabled, a raycast target, its rectangle holds the point, every mask above it
// holds the point and its canvas groups block raycasts. Depth is the draw order within the canvas.
class GraphicRaycaster : public BaseRaycaster {
public:
    static void Reflect(TypeBuilder<GraphicRaycaster>& t);
    bool ignoreReversedGraphics = true;
    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) override;
    Canvas* canvas() const;
};

} // namespace engine
