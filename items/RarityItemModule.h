#pragma once
#include "engine/base/Event.h"
#include "items/ItemModule.h"
#include "items/RarityType.h"

// The item's rarity. Every set raises onRarityChanged, also when the value stays the same.
class RarityItemModule : public ItemModule {
public:
    engine::Event<RarityItemModule&> onRarityChanged;

    virtual RarityType rarityType() const { return m_RarityType; }
    virtual void rarityType(RarityType value);

    static void Reflect(engine::TypeBuilder<RarityItemModule>& t);

protected:
    RarityType m_RarityType = RarityType::Common;
};
