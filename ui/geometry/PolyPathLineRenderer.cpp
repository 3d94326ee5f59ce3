/*
 * Copies the points of the sibling PolyPath one for one into the sibling LineRenderer. Rebuild
 * does this on request, or on each Update while autoUpdate is set. Both components are looked up
 * on first use and kept.
 */
#include "ui/geometry/PolyPathLineRenderer.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane {

void PolyPathLineRenderer::Reflect(engine::TypeBuilder<PolyPathLineRenderer>& t) {
    t.Base<engine::Behaviour>();
    t.Field("autoUpdate", &PolyPathLineRenderer::autoUpdate);
}

PolyPath* PolyPathLineRenderer::polyPath() {
    // A failed lookup is not remembered, so a component added later is found on the next call.
    if (!_polyPath) {
        _polyPath = engine::Ref<PolyPath>(GetComponent<PolyPath>());
    }
    return _polyPath.get();
}

engine::LineRenderer* PolyPathLineRenderer::lineRenderer() {
    if (!_lineRenderer) {
        _lineRenderer = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
    }
    return _lineRenderer.get();
}

void PolyPathLineRenderer::Update() {
    if (autoUpdate) {
        Rebuild();
    }
}

void PolyPathLineRenderer::Rebuild() {
    const PolyPath* path = polyPath();
    engine::LineRenderer* line = lineRenderer();
    if (path == nullptr || line == nullptr) {
        return;
    }
    const auto& points = path->points();
    // The count is set first so that each index written below has a slot; an empty path sets it to
    // 0.
    line->positionCount(static_cast<int>(points.size()));
    line->useWorldSpace = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        line->SetPosition(static_cast<int>(i), points[i].position);
    }
}

} // namespace Corvane
