/*
 * Registers the list of graphics with the type builder; the component has no behaviour of its own.
 */
#include "ui/widgets/MultiImageTargetGraphics.h"

#include "engine/assets/TypeBuilder.h"

void MultiImageTargetGraphics::Reflect(engine::TypeBuilder<MultiImageTargetGraphics>& t) {
    t.Base<engine::Behaviour>();
    t.Field("targetGraphics", &MultiImageTargetGraphics::targetGraphics).Private();
}
