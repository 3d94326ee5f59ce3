#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/RaycastNode.h"

namespace engine {

template <class T> class TypeBuilder;

class Camera;
class Canvas;
class Graphic;
class RectTransform;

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

private:
    // The canvas's tree as the hit test walks it, kept while the scene's content and the UI's switches
    // stay as they were (see Rebuild): the objects on the way to a graphic that can be hit or to a mask
    // that hides graphics from the draw order, in walk order. Positions, sizes, rotations, paddings and
    // mask settings are read from them live each time.
    struct HitNode {
        Transform* transform = nullptr;
        const RectTransform* rect = nullptr;  // null for a plain transform
        int parent = -1;                      // index of the parent node, -1 for the canvas
        int end = 0;                          // one past the last node below this one
        int firstMask = 0, maskCount = 0;     // in m_Masks
        int firstTarget = 0, targetCount = 0; // in m_Targets
        int hiddenGraphics = 0; // graphics below that this object's masks leave out of the order
    };
    struct HitMask {
        const Mask* mask = nullptr;
        bool rect = false; // a RectMask2D: its padding counts, it is never inverted
        // The settings the last answer read.
        bool inverted = false;
        Vector4 padding;
    };
    struct HitTarget {
        Graphic* graphic = nullptr;
        int depth = 0;   // draw order within the canvas when no mask leaves graphics out
        Vector4 padding; // the raycast padding the last answer read
    };
    struct HitProbe {
        Vector3 local;
        Quaternion rotation;
        Vector2 size;
    };
    void Rebuild(Canvas& owner);
    void Collect(Transform& t, Canvas& owner, bool blocks, int parent, int& depth);
    // Whether the last answer of a screen canvas still holds at this pointer position: nothing it read
    // changed (see Raycast).
    bool AnswerHolds(const Vector2& position) const;
    // The largest local version of the nodes' transforms and shape version of their rectangles.
    std::pair<std::uint64_t, std::uint64_t> NodeVersions() const;

    std::vector<HitNode> m_Nodes;
    std::vector<HitMask> m_Masks;
    std::vector<HitTarget> m_Targets;
    std::vector<HitProbe> m_Probes;
    // The canvas on this object, looked up again when the content moves on.
    Canvas* m_Canvas = nullptr;
    std::uint64_t m_CanvasVersion = ~std::uint64_t{0};
    // The canvas's world-to-local matrix and world rotation while its pose stays at m_PoseVersion.
    std::uint64_t m_PoseVersion = ~std::uint64_t{0};
    Matrix4x4 m_WorldToLocal;
    Quaternion m_Rotation;
    const Canvas* m_BuiltFor = nullptr;
    std::uint64_t m_BuiltContent = ~std::uint64_t{0};
    std::uint64_t m_BuiltSwitches = ~std::uint64_t{0};
    // The last answer on a screen canvas: its hits at m_AnswerAt, while the tree stays as built and the
    // canvas's pose and size, every node's transform and rectangle, the masks' and graphics' settings
    // and ignoreReversedGraphics stay as they were read (a pointer at rest over an unchanged UI).
    // Versions only grow, each change taking a number above every earlier one, so the largest local
    // version of the nodes' transforms and the largest shape version of their rectangles tell whether
    // any of them changed.
    bool m_HasAnswer = false;
    Vector2 m_AnswerAt;
    std::uint64_t m_AnswerPose = 0, m_AnswerSize = 0;
    std::uint64_t m_AnswerLocal = 0, m_AnswerShape = 0;
    bool m_AnswerIgnoresReversed = true;
    std::vector<RaycastResult> m_Answer;
};

} // namespace engine
