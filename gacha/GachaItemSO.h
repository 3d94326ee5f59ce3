#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/ItemSO.h"

#include <cstdint>

// An item that packs can drop as item cards (gear or a character), from the arena index given here on.
class GachaItemSO : public ItemSO {
public:
    virtual int32_t foundInArena() const { return m_FoundInArena; }
    virtual void foundInArena(int32_t value) { m_FoundInArena = value; }

    static void Reflect(engine::TypeBuilder<GachaItemSO>& t);

protected:
    GachaItemSO() = default;

private:
    int32_t m_FoundInArena = 1;
};
