/*
 * Sets the frame rate once, on waking; changing targetFPS later does nothing by itself. Vertical
 * sync is turned off because it would override the target.
 */
#include "core/helpers/FPSRequest.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/player/Application.h"
#include "engine/runtime/Time.h"

namespace Corvane::Utils {

void FPSRequest::Awake() {
    engine::Application::targetFrameRate(targetFPS);
    engine::Time::vSyncCount(0);
}

void FPSRequest::Reflect(engine::TypeBuilder<FPSRequest>& t) {
    t.Base<engine::Behaviour>();
    t.Field("targetFPS", &FPSRequest::targetFPS);
}

} // namespace Corvane::Utils
