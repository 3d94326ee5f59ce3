#pragma once
#include "core/runtime/Singleton.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "items/CurrencyType.h"
#include "items/ResourceLocationProvider.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Corvane::RPG {

class PerkSO;
class PerkSystemUI;

// The framework's perk picker: offers up to m_MaxPerkCount random perks that are still available,
// lets the player reroll the offer for currency and applies the chosen one. How often each perk was
// taken is kept for the life of the picker only.
class PerkSystem : public Singleton<PerkSystem> {
public:
    using StackCounts = std::unordered_map<const PerkSO*, int32_t>;
    using PerkEvent = engine::Event<PerkSO&>;

    virtual void NotifyPerkAppliedEvent(PerkSO& perk);
    // Offers a fresh draw on the screen; with no available perk it logs "No available perk to show".
    virtual void ShowPerkSelectionUI(bool isReroll);
    // Applies a paid perk: counted and announced only when its Apply succeeded (a perk the player
    // cannot afford is refused and reported false).
    virtual bool ApplyPerkSO(PerkSO& perk);
    virtual void SetInitialPerkSOs(std::vector<engine::Ref<PerkSO>> perks);
    virtual int32_t GetStackCount(const PerkSO* perk) const;
    // Takes one count away (the perk is then offered again when it had reached its maximum).
    virtual void ClearStackCount(const PerkSO* perk);
    virtual void ClearAllStackCount();
    // The available perks of the pool in a uniformly random order, at most `count` of them.
    virtual std::vector<PerkSO*> RandomizePerkSOs(int32_t count) const;
    virtual const StackCounts& GetAllPerkStackCounts() const { return m_PerkStackCounts; }

    int32_t maxPerkCount() const noexcept { return m_MaxPerkCount; }
    void maxPerkCount(int32_t value) noexcept { m_MaxPerkCount = value; }
    bool isAutoPauseWhenShow() const noexcept { return m_IsAutoPauseWhenShow; }
    void isAutoPauseWhenShow(bool value) noexcept { m_IsAutoPauseWhenShow = value; }
    bool isAutoHideWhenSelectPerk() const noexcept { return m_IsAutoHideWhenSelectPerk; }
    void isAutoHideWhenSelectPerk(bool value) noexcept { m_IsAutoHideWhenSelectPerk = value; }
    bool allowReroll() const noexcept { return m_AllowReroll; }
    void allowReroll(bool value) noexcept { m_AllowReroll = value; }
    float rerollCost() const noexcept { return m_RerollCost; }
    void rerollCost(float value) noexcept { m_RerollCost = value; }
    CurrencyType rerollCurrencyType() const noexcept { return m_RerollCurrencyType; }
    void rerollCurrencyType(CurrencyType value) noexcept { m_RerollCurrencyType = value; }
    const ResourceLocationProvider& rerollResourceLocationProvider() const noexcept {
        return m_RerollResourceLocationProvider;
    }
    void rerollResourceLocationProvider(ResourceLocationProvider value) {
        m_RerollResourceLocationProvider = std::move(value);
    }
    PerkSystemUI* systemUI() const noexcept { return m_PerkSystemUI.get(); }
    void systemUI(engine::Ref<PerkSystemUI> value) { m_PerkSystemUI = std::move(value); }
    const std::vector<engine::Ref<PerkSO>>& initialPerkSOs() const noexcept { return m_InitialPerkSOs; }

    PerkEvent onPerkApplied = PerkEvent::WithEmptyHandler();

    static void Reflect(engine::TypeBuilder<PerkSystem>& t);

private:
    int32_t m_MaxPerkCount = 3;
    bool m_IsAutoPauseWhenShow = false;
    bool m_IsAutoHideWhenSelectPerk = true;
    bool m_AllowReroll = true;
    float m_RerollCost = 100.0f;
    CurrencyType m_RerollCurrencyType = CurrencyType::Standard;
    ResourceLocationProvider m_RerollResourceLocationProvider;
    engine::Ref<PerkSystemUI> m_PerkSystemUI;
    std::vector<engine::Ref<PerkSO>> m_InitialPerkSOs;
    StackCounts m_PerkStackCounts;
};

} // namespace Corvane::RPG
