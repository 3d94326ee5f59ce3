#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "ui/geometry/Bezier.h"

#include <cstdint>

namespace Corvane {

// Draws the Bezier curve of its object with the object's line renderer, in local space:
// `segmentCount` straight pieces per segment, each segment's end written again as the next one's start.
class BezierLineRenderer : public engine::Behaviour {
public:
    std::int32_t segmentCount = 20;
    bool autoUpdate = false;

    void Rebuild();

    static void Reflect(engine::TypeBuilder<BezierLineRenderer>& t);

protected:
    // In play the line follows the curve only when asked to.
    void Update() override;

private:
    int SegmentCount() const { return segmentCount < 1 ? 1 : segmentCount; }
    Bezier* bezier();
    engine::LineRenderer* lineRenderer();

    engine::Ref<Bezier> _bezier;
    engine::Ref<engine::LineRenderer> _lineRenderer;
};

} // namespace Corvane
