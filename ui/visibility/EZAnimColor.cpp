/*
 * Blends the graphic's color between the two ends by the parameter it is given, and registers the
 * graphic for content.
 */
#include "ui/visibility/EZAnimColor.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

void EZAnimColor::SetAnimationCallBack() {
    AnimationCallBack = [this](float v) {
        // Looked up at each call: without a graphic the write is skipped, yet the play still runs
        // on and completes.
        if (engine::Graphic* target = m_Graphic.get()) {
            target->color(from + (to - from) * v);
        }
    };
}

void EZAnimColor::Reflect(engine::TypeBuilder<EZAnimColor>& t) {
    t.Base<EZAnim<engine::Color>>();
    t.Field("graphic", &EZAnimColor::m_Graphic);
}

} // namespace Corvane
