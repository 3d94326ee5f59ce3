#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector4.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/RaycastNode.h"

namespace engine {

template <class T> class TypeBuilder;

class Camera;
class Canvas;

// Hides part of its children: they show only inside its graphic's shape (its rectangle without a
// graphic), or, inverted, only outside it (a hole: a cut-out over everything else). Pointer hits on
// them count inside its rectangle (outside it when inverted).
class Mask : public Behaviour, public IRaycastNode {
public:
    static void Reflect(TypeBuilder<Mask>& t);
    Mask* AsMask() override { return this; }
    bool showMaskGraphic = true;
    bool inverted = false;
    bool IsRaycastLocationValid(const Vector2& screenPoint) const;
};

// A mask by rectangle alone (no graphic, never inverted): the fast scissor path. `padding` insets the
// rectangle from its left, bottom, right and top edges (x, y, z, w), for hits and for the scissor it draws
// with.
class RectMask2D : public Mask {
public:
    static void Reflect(TypeBuilder<RectMask2D>& t);
    Vector4 padding;
};

// Hit-tests the graphics of its own canvas (not those of nested canvases). A graphic is hit when it
// is active and enabled, a raycast target, its rectangle holds the point, every mask above it
// holds the point and its canvas groups block raycasts. Depth is the draw order within the canvas.
// A screen canvas is hit at the pointer's pixel; a world-space canvas where the pointer's ray through
// its event camera meets the canvas plane (inside that camera's viewport); its hits carry the distance
// along the ray and the lowest sorting order, which the event system sorts after every screen hit,
// nearest first.
class GraphicRaycaster : public BaseRaycaster {
public:
    static void Reflect(TypeBuilder<GraphicRaycaster>& t);
    bool ignoreReversedGraphics = true;
    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) override;
    Canvas* canvas() const;
    // See RectTransformUtility::EventCamera.
    Camera* eventCamera() const;
};

} // namespace engine
