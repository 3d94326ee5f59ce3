#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "levels/PolyPath.h"

namespace Corvane {

// Draws the polyline path of its object with the object's line renderer, in local space, never looped.
class PolyPathLineRenderer : public engine::Behaviour {
public:
    bool autoUpdate = false;

    void Rebuild();

    static void Reflect(engine::TypeBuilder<PolyPathLineRenderer>& t);

protected:
    void Update() override;

private:
    PolyPath* polyPath();
    engine::LineRenderer* lineRenderer();

    engine::Ref<PolyPath> _polyPath;
    engine::Ref<engine::LineRenderer> _lineRenderer;
};

} // namespace Corvane
