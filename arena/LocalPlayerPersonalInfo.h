/*
 * Presents the local player's stored data through the same PersonalInfo interface that rivals use.
 * It keeps references to the sources and no copies of their values, so a changed name, item or
 * country shows at the next call.
 */
#pragma once
#include "arena/PersonalInfo.h"
#include "items/ItemManagerSO.h"

#include <string>

// These three can stay forward-declared, but ItemManagerSO<> relies on a default template
// argument, so its header is included.
class NationalFlagManagerSO;
class PPrefFloatVariable;
class PPrefStringVariable;

// The local player's profile over the stored name and points, the avatar and frame in use and the
// stored country code (its flag falls back to "US").
class LocalPlayerPersonalInfo : public PersonalInfo {
public:
    // Each argument may be empty; the getters that need it then return an empty string, an empty
    // sprite or 0.
    LocalPlayerPersonalInfo(engine::Ref<PPrefStringVariable> playerNameVariable,
                            engine::Ref<PPrefFloatVariable> playerNumOfPointsVariable,
                            engine::Ref<ItemManagerSO<>> avatarManagerSO,
                            engine::Ref<ItemManagerSO<>> frameManagerSO,
                            engine::Ref<NationalFlagManagerSO> nationalFlagManagerSO);

    bool isLocal() const override { return true; }
    // The name doubles as the id, so the id changes whenever the stored name does.
    std::string userId() const override { return name(); }
    std::string name() const override;
    engine::Ref<engine::Sprite> avatar() const override;
    engine::Ref<engine::Sprite> avatarFrame() const override;
    std::string countryCode() const override;
    engine::Ref<engine::Sprite> nationalFlag() const override;
    float GetTotalNumOfPoints() override;
    void SetTotalNumOfPoints(float amount) override;

private:
    engine::Ref<PPrefStringVariable> m_PlayerNameVariable;
    engine::Ref<PPrefFloatVariable> m_PlayerNumOfPointsVariable;
    engine::Ref<ItemManagerSO<>> m_AvatarManagerSO;
    engine::Ref<ItemManagerSO<>> m_FrameManagerSO;
    engine::Ref<NationalFlagManagerSO> m_NationalFlagManagerSO;
};
