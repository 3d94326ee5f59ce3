#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/IPunishment.h"
#include "items/ItemModule.h"

// What an item takes away when its punishment is applied.
class PunishmentModule : public ItemModule, public IPunishment {
public:
    void TakePunishment() override = 0;

    static void Reflect(engine::TypeBuilder<PunishmentModule>& t);
};
