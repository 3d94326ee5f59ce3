#pragma once
#include "engine/object/Ref.h"
#include "items/requirements/Requirement.h"

#include <cstdint>

class ItemSO;

// Own at least the number of cards of an item (0 without an item or card module); executing gives
// them up, with the card module's notification. The count is not floored at 0.
class Requirement_GachaCard : public Requirement {
public:
    int32_t requiredNumOfCards() const noexcept { return m_RequiredNumOfCards; }
    void requiredNumOfCards(int32_t count) noexcept { m_RequiredNumOfCards = count; }
    const engine::Ref<ItemSO>& gachaItemSO() const noexcept { return m_GachaItemSO; }
    void gachaItemSO(engine::Ref<ItemSO> item) { m_GachaItemSO = std::move(item); }

    int32_t currentNumOfCards() const;

    bool IsMeetRequirement() const override;
    void ExecuteRequirement() override;

    // Undoes an execution: the cards come back, with notification.
    void GiveBack();

    static void Reflect(engine::TypeBuilder<Requirement_GachaCard>& t);

protected:
    int32_t m_RequiredNumOfCards = 0;
    engine::Ref<ItemSO> m_GachaItemSO;

private:
    void AddCards(int64_t delta);
};
