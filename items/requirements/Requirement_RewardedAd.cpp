/*
 * Keeps a per-item ad count in the preferences and compares it with the required number. The count
 * is read back on every check, so raising the requirement from 3 to 5 makes a stored 3 fall short
 * again.
 */
#include "items/requirements/Requirement_RewardedAd.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/storage/Prefs.h"
#include "items/ItemSO.h"

std::string Requirement_RewardedAd::ProgressKey() const {
    // Dereferences m_ItemSO, so both progress methods test it before they build the key.
    return "RewardedAdProgress_" + m_ItemSO->guid();
}

int32_t Requirement_RewardedAd::progressRewardedAd() const {
    if (!m_ItemSO) return 0;
    return engine::Prefs::GetInt(ProgressKey(), 0);
}

void Requirement_RewardedAd::progressRewardedAd(int32_t value) {
    if (!m_ItemSO) return;
    // With 3 required, 5 is stored as 3 and -1 as 0.
    if (value < 0)
        value = 0;
    else if (value > m_RequiredRewardedAd)
        value = m_RequiredRewardedAd;
    engine::Prefs::SetInt(ProgressKey(), value);
}

bool Requirement_RewardedAd::IsMeetRequirement() const {
    return progressRewardedAd() >= m_RequiredRewardedAd;
}

void Requirement_RewardedAd::ExecuteRequirement() {
    progressRewardedAd(m_RequiredRewardedAd);
}

void Requirement_RewardedAd::Reflect(engine::TypeBuilder<Requirement_RewardedAd>& t) {
    t.Base<Requirement>();
    t.Field("m_RequiredRewardedAd", &Requirement_RewardedAd::m_RequiredRewardedAd).Protected();
    t.Field("m_ItemSO", &Requirement_RewardedAd::m_ItemSO).Protected();
}
