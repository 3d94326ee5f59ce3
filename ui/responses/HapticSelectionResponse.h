#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "services/haptics/HapticTypes.h"
#include "ui/responses/ISelectionResponse.h"

// Plays a flash haptic when the player selects; selections made by code stay silent.
class HapticSelectionResponse : public engine::Behaviour, public ISelectionResponse {
public:
    void Select(bool isForceSelect) override;
    void Deselect() override {}

    HapticTypes hapticType = HapticTypes::Selection;

    static void Reflect(engine::TypeBuilder<HapticSelectionResponse>& t);
};
