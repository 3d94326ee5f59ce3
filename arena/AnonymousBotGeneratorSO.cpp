/*
 * Assembles a rival from independent random draws and hands it over as a new AIBotInfo. The avatar
 * and frame helpers pass their own sprite list and the matching item catalogue of the player
 * database to one shared picker, and the country comes from the database's flag manager. A
 * generator without a database still works: the catalogue counts as empty and the country is a
 * default pair.
 */
#include "arena/AnonymousBotGeneratorSO.h"

#include "arena/PlayerDatabaseSO.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Sprite.h"
#include "items/ItemSOExtensions.h"

std::shared_ptr<AIBotInfo> AnonymousBotGeneratorSO::GetRandomBotInfo(DifficultyType difficulty) {
    std::string name = PlayerDatabaseSO::GenerateRandomName();
    engine::Ref<engine::Sprite> avatar = RandomAvatar();
    const NationalFlagManagerSO::CountryPair country = RandomCountryInfo();
    // The upper bound is exclusive, so 101 lets 100 come up.
    const float points = static_cast<float>(engine::Random::Range(0, 101));
    return std::make_shared<AIBotInfo>(std::move(name), std::move(avatar), country, points, difficulty);
}

engine::Ref<engine::Sprite> AnonymousBotGeneratorSO::RandomAvatar() {
    return RandomAvatarOrFrame(m_Avatars,
                               m_PlayerDatabaseSO ? m_PlayerDatabaseSO->avatarManagerSO().get() : nullptr);
}

engine::Ref<engine::Sprite> AnonymousBotGeneratorSO::RandomAvatarFrame() {
    return RandomAvatarOrFrame(m_AvatarFrames,
                               m_PlayerDatabaseSO ? m_PlayerDatabaseSO->frameManagerSO().get() : nullptr);
}

engine::Ref<engine::Sprite>
AnonymousBotGeneratorSO::RandomAvatarOrFrame(const SpriteList& randomSprites,
                                             const ItemManagerSO<>* itemManagerSO) {
    const int32_t spriteCount = static_cast<int32_t>(randomSprites.size());
    const int32_t itemCount = itemManagerSO != nullptr ? itemManagerSO->itemCount() : 0;
    // One index covers both sources. With 3 sprites and 5 items the draw is 0 to 7: 2 gives the
    // last sprite, 6 gives items()[3].
    const int32_t index = engine::Random::Range(0, spriteCount + itemCount);
    if (index < spriteCount) return randomSprites[static_cast<std::size_t>(index)];
    // Catches the draw over two empty sources, where index 0 would otherwise read a missing item.
    if (index - spriteCount >= itemCount) return {};
    const engine::Ref<ItemSO> item = itemManagerSO->items()[static_cast<std::size_t>(index - spriteCount)];
    return item ? ItemSOExtensions::GetThumbnailImage(*item) : engine::Ref<engine::Sprite>();
}

NationalFlagManagerSO::CountryPair AnonymousBotGeneratorSO::RandomCountryInfo() {
    const NationalFlagManagerSO* flags =
        m_PlayerDatabaseSO ? m_PlayerDatabaseSO->nationalFlagManagerSO().get() : nullptr;
    return flags != nullptr ? flags->GetRandomCountryInfo() : NationalFlagManagerSO::CountryPair();
}

// GetRandomBotInfo makes its own draw with the same bounds, so a change of range has to be made in
// both places.
float AnonymousBotGeneratorSO::RandomNumOfMedals() {
    return static_cast<float>(engine::Random::Range(0, 101));
}

void AnonymousBotGeneratorSO::Reflect(engine::TypeBuilder<AnonymousBotGeneratorSO>& t) {
    t.Base<engine::DataAsset>();
    t.Field("m_PlayerDatabaseSO", &AnonymousBotGeneratorSO::m_PlayerDatabaseSO).Private();
    t.Field("m_Avatars", &AnonymousBotGeneratorSO::m_Avatars).Private();
    t.Field("m_AvatarFrames", &AnonymousBotGeneratorSO::m_AvatarFrames).Private();
}
