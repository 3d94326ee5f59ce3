/*
 * Plays the configured haptic through the HapticManager instance when the player makes a
 * selection.
 */
#include "ui/responses/HapticSelectionResponse.h"

#include "engine/assets/TypeBuilder.h"
#include "services/haptics/HapticManager.h"

void HapticSelectionResponse::Select(bool isForceSelect) {
    // Tested first, so a forced selection does not even ask for the manager.
    if (isForceSelect) {
        return;
    }
    // A scene without the haptic manager simply has no vibration.
    if (HapticManager* manager = HapticManager::Instance()) {
        manager->PlayFlashHaptic(hapticType);
    }
}

void HapticSelectionResponse::Reflect(engine::TypeBuilder<HapticSelectionResponse>& t) {
    t.Base<engine::Behaviour>();
    t.Field("hapticType", &HapticSelectionResponse::hapticType);
}
