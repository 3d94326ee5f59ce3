/*
 * Writes one leaderboard row's values into its labels and images. Rank, name and medals are stored
 * before their label is touched, so their getters work without one; the avatar, frame and flag are
 * held only by their images. Each widget is optional, and a missing one is skipped.
 */
#include "arena/LeaderboardRow.h"

#include "core/helpers/ExtensionMethods.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "items/CurrencyManager.h"
#include "items/CurrencySO.h"

std::string LeaderboardRow::RankText(int32_t rank, int32_t rankCap) {
    // The cap itself is still shown exactly: with a cap of 200, rank 200 gives "#200" and rank 201
    // gives "#200+".
    return rank > rankCap ? "#" + std::to_string(rankCap) + "+" : "#" + std::to_string(rank);
}

void LeaderboardRow::Rank(int32_t value) {
    m_Rank = value;
    // The cap is read at this moment, so set the cap before the rank.
    if (rankText) rankText->text(RankText(value, RankCap()));
}

void LeaderboardRow::Name(const std::string& value) {
    m_Name = value;
    // Only the label is shortened; Name() still returns the full string.
    if (nameText) nameText->text(ExtensionMethods::GetNameTruncate(value, k_NameTruncate));
}

void LeaderboardRow::Medal(int32_t value) {
    m_Medal = value;
    if (!medalText) return;
    std::string text = std::to_string(value);
    // Without the currency manager or its Medal entry the label shows the bare number.
    if (const CurrencyManager* currencies = CurrencyManager::Instance()) {
        if (const CurrencySO* medal = currencies->GetCurrencySO(CurrencyType::Medal))
            text += medal->InlineSprite();
    }
    medalText->text(std::move(text));
}

engine::Ref<engine::Sprite> LeaderboardRow::Avatar() const {
    return avatar ? avatar->sprite() : engine::Ref<engine::Sprite>();
}

void LeaderboardRow::Avatar(engine::Ref<engine::Sprite> value) {
    if (avatar) avatar->sprite(std::move(value));
}

engine::Ref<engine::Sprite> LeaderboardRow::AvatarFrame() const {
    return avatarFrame ? avatarFrame->sprite() : engine::Ref<engine::Sprite>();
}

void LeaderboardRow::AvatarFrame(engine::Ref<engine::Sprite> value) {
    // An empty value is ignored here, whereas the avatar and flag setters pass it on to their
    // image.
    if (avatarFrame && value) avatarFrame->sprite(std::move(value));
}

engine::Ref<engine::Sprite> LeaderboardRow::NationalFlag() const {
    return nationalFlagImage ? nationalFlagImage->sprite() : engine::Ref<engine::Sprite>();
}

void LeaderboardRow::NationalFlag(engine::Ref<engine::Sprite> value) {
    if (nationalFlagImage) nationalFlagImage->sprite(std::move(value));
}

void LeaderboardRow::SetRowColor(const engine::Color& bgColor, const engine::Color& rankColor) {
    if (bgImage) bgImage->color(bgColor);
    if (rankImage) rankImage->color(rankColor);
}

// m_Rank, m_Name and m_Medal are not registered; they are filled through the setters at run time.
void LeaderboardRow::Reflect(engine::TypeBuilder<LeaderboardRow>& t) {
    t.Base<engine::Behaviour>();
    t.Field("rankText", &LeaderboardRow::rankText).Private();
    t.Field("nameText", &LeaderboardRow::nameText).Private();
    t.Field("medalText", &LeaderboardRow::medalText).Private();
    t.Field("avatar", &LeaderboardRow::avatar).Private();
    t.Field("avatarFrame", &LeaderboardRow::avatarFrame).Private();
    t.Field("nationalFlagImage", &LeaderboardRow::nationalFlagImage).Private();
    t.Field("bgImage", &LeaderboardRow::bgImage).Private();
    t.Field("rankImage", &LeaderboardRow::rankImage).Private();
    t.Field("m_RankCap", &LeaderboardRow::m_RankCap).Private();
}
