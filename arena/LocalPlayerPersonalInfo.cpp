/*
 * Answers profile queries for the local player by reading the stored variables and the item and
 * flag managers at the time of the call. Avatar and frame share one helper that goes from a
 * catalogue to the thumbnail of its item in use. The flag is found through the country code, so
 * both come from the same manager. A missing source gives an empty or zero result instead of an
 * error.
 */
#include "arena/LocalPlayerPersonalInfo.h"

#include "arena/NationalFlagManagerSO.h"
#include "core/persistence/PPrefFloatVariable.h"
#include "core/persistence/PPrefStringVariable.h"
#include "engine/ui/Sprite.h"
#include "items/ItemSOExtensions.h"

namespace {

// Two things may be absent, the catalogue and an item in use; either one gives an empty sprite.
// The pointer is only borrowed for the call.
engine::Ref<engine::Sprite> ThumbnailInUse(const ItemManagerSO<>* catalogue) {
    if (catalogue == nullptr) return {};
    const engine::Ref<ItemSO> item = catalogue->currentItemInUse();
    return item ? ItemSOExtensions::GetThumbnailImage(*item) : engine::Ref<engine::Sprite>();
}

} // namespace

LocalPlayerPersonalInfo::LocalPlayerPersonalInfo(engine::Ref<PPrefStringVariable> playerNameVariable,
                                                 engine::Ref<PPrefFloatVariable> playerNumOfPointsVariable,
                                                 engine::Ref<ItemManagerSO<>> avatarManagerSO,
                                                 engine::Ref<ItemManagerSO<>> frameManagerSO,
                                                 engine::Ref<NationalFlagManagerSO> nationalFlagManagerSO)
    : m_PlayerNameVariable(std::move(playerNameVariable)),
      m_PlayerNumOfPointsVariable(std::move(playerNumOfPointsVariable)),
      m_AvatarManagerSO(std::move(avatarManagerSO)), m_FrameManagerSO(std::move(frameManagerSO)),
      m_NationalFlagManagerSO(std::move(nationalFlagManagerSO)) {}

std::string LocalPlayerPersonalInfo::name() const {
    return m_PlayerNameVariable ? m_PlayerNameVariable->value() : std::string();
}

engine::Ref<engine::Sprite> LocalPlayerPersonalInfo::avatar() const {
    return ThumbnailInUse(m_AvatarManagerSO.get());
}

engine::Ref<engine::Sprite> LocalPlayerPersonalInfo::avatarFrame() const {
    return ThumbnailInUse(m_FrameManagerSO.get());
}

std::string LocalPlayerPersonalInfo::countryCode() const {
    // The manager may exist without a code variable, so both are tested before the value is read.
    const PPrefStringVariable* code =
        m_NationalFlagManagerSO ? m_NationalFlagManagerSO->playerCountryCode() : nullptr;
    return code != nullptr ? code->value() : std::string();
}

engine::Ref<engine::Sprite> LocalPlayerPersonalInfo::nationalFlag() const {
    // The manager picks the flag, fallback included: a stored code outside its table gives the
    // "US" entry's flag. The result is empty without a manager, as the fallback lives there.
    return m_NationalFlagManagerSO ? m_NationalFlagManagerSO->GetNationalFlag(countryCode())
                                   : engine::Ref<engine::Sprite>();
}

float LocalPlayerPersonalInfo::GetTotalNumOfPoints() {
    return m_PlayerNumOfPointsVariable ? m_PlayerNumOfPointsVariable->value() : 0.0f;
}

void LocalPlayerPersonalInfo::SetTotalNumOfPoints(float amount) {
    // Without a variable the amount is dropped, and GetTotalNumOfPoints goes on returning 0.
    if (m_PlayerNumOfPointsVariable) m_PlayerNumOfPointsVariable->value(amount);
}
