/*
 * Samples each segment of the sibling Bezier at even parameter steps and writes the results into
 * the sibling LineRenderer. Rebuild does the work, either called directly or from Update when
 * autoUpdate is set. Both components are looked up on first use and kept.
 */
#include "ui/geometry/BezierLineRenderer.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane {

void BezierLineRenderer::Reflect(engine::TypeBuilder<BezierLineRenderer>& t) {
    t.Base<engine::Behaviour>();
    t.Field("segmentCount", &BezierLineRenderer::segmentCount);
    t.Field("autoUpdate", &BezierLineRenderer::autoUpdate);
}

Bezier* BezierLineRenderer::bezier() {
    if (!_bezier) {
        _bezier = engine::Ref<Bezier>(GetComponent<Bezier>());
    }
    return _bezier.get();
}

engine::LineRenderer* BezierLineRenderer::lineRenderer() {
    if (!_lineRenderer) {
        _lineRenderer = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
    }
    return _lineRenderer.get();
}

void BezierLineRenderer::Update() {
    if (autoUpdate) {
        Rebuild();
    }
}

void BezierLineRenderer::Rebuild() {
    const Bezier* curve = bezier();
    engine::LineRenderer* line = lineRenderer();
    // An empty curve leaves the line's previous positions in place.
    if (curve == nullptr || line == nullptr || curve->controlPoints.empty()) {
        return;
    }
    // This is the class's own SegmentCount, pieces per curve segment and at least 1, so the
    // division below is defined; curve->SegmentCount() counts the curve's segments.
    const int pieces = SegmentCount();
    const int perSegment = pieces + 1;
    const int segments = curve->SegmentCount();
    // Three unlooped points at 20 pieces need 2 * 21 = 42 positions; 20 and 21 coincide at the
    // joint.
    line->positionCount(segments * perSegment);
    line->loop = curve->loop;
    line->useWorldSpace = false;
    for (int i = 0; i < segments; ++i) {
        engine::Vector3 p0, p1, p2, p3;
        curve->SegmentControlPoints(i, p0, p1, p2, p3);
        for (int s = 0; s <= pieces; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(pieces);
            line->SetPosition(i * perSegment + s, Bezier::BezierPathCalculation(p0, p1, p2, p3, t));
        }
    }
}

} // namespace Corvane
