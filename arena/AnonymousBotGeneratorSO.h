#pragma once
#include "arena/AIBotInfo.h"
#include "arena/DifficultyType.h"
#include "arena/NationalFlagManagerSO.h"
#include "engine/assets/DataAsset.h"
#include "engine/object/Ref.h"
#include "items/ItemManagerSO.h"

#include <memory>
#include <vector>

class PlayerDatabaseSO;

// Makes throw-away rivals with a random name, avatar, country and points; they are neither listed in
// the database nor saved.
class AnonymousBotGeneratorSO : public engine::DataAsset {
public:
    using SpriteList = std::vector<engine::Ref<engine::Sprite>>;

    // Draws, in order: the name, the avatar, the country, the points (0 to 100). No frame.
    virtual std::shared_ptr<AIBotInfo> GetRandomBotInfo(DifficultyType difficulty);
    virtual engine::Ref<engine::Sprite> RandomAvatar();
    virtual engine::Ref<engine::Sprite> RandomAvatarFrame();
    // One uniform draw over the sprites followed by the catalogue's items (locked ones too); none when
    // both are empty.
    virtual engine::Ref<engine::Sprite> RandomAvatarOrFrame(const SpriteList& randomSprites,
                                                            const ItemManagerSO<>* itemManagerSO);
    virtual NationalFlagManagerSO::CountryPair RandomCountryInfo();
    virtual float RandomNumOfMedals();
    virtual DifficultyType CreateBossTypes(DifficultyType difficulty) { return difficulty; }

    static void Reflect(engine::TypeBuilder<AnonymousBotGeneratorSO>& t);

private:
    engine::Ref<PlayerDatabaseSO> m_PlayerDatabaseSO;
    SpriteList m_Avatars;
    SpriteList m_AvatarFrames;
};
