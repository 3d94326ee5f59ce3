/*
 * Registers three scene components, two event relays and the frame-rate request, with no state or
 * ordering between them. RegisterCoreTypes lists the same three.
 */
#include "core/CoreSceneComponentTypes.h"

#include "core/events/LifecycleEventRelay.h"
#include "core/events/OnTouchInteractionCallback.h"
#include "core/helpers/FPSRequest.h"
#include "engine/assets/TypeBuilder.h"

void RegisterCoreSceneComponentTypes() {
    engine::Register<Tessarine::Events::OnTouchInteractionCallback>();
    engine::Register<Tessarine::Events::LifecycleEventRelay>();
    engine::Register<Corvane::Utils::FPSRequest>();
}
