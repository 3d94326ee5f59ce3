/*
 * Keeps a rival's identity and its points, which move from the constructor's value into a shared
 * record. The first GetSaveData call copies the starting points into that record, and the header's
 * point getter and setter work on it from then on. A saved record therefore has to be injected
 * before the points are first read, or the starting value is what callers see.
 */
#include "arena/AIBotInfo.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Sprite.h"

void PersonalInfo::Reflect(engine::TypeBuilder<PersonalInfo>&) {}

AIBotInfo::AIBotInfo(std::string name, engine::Ref<engine::Sprite> avatar,
                     const NationalFlagManagerSO::CountryPair& country, float totalNumOfPoints,
                     DifficultyType difficultyType)
    : m_Name(std::move(name)), m_Avatar(std::move(avatar)), m_CountryCode(country.first),
      m_CountryFlag(country.second.nationalFlag()), m_TotalNumOfPoints(totalNumOfPoints),
      m_DifficultyType(difficultyType) {}

std::shared_ptr<AIBotInfo::SaveData> AIBotInfo::GetSaveData() {
    // A bound record is returned untouched, so m_TotalNumOfPoints no longer matters once one
    // exists.
    if (!m_SaveData) {
        m_SaveData = std::make_shared<SaveData>();
        m_SaveData->userId = userId();
        m_SaveData->totalNumOfPoints = m_TotalNumOfPoints;
    }
    return m_SaveData;
}

void AIBotInfo::SaveData::Reflect(engine::TypeBuilder<SaveData>& t) {
    t.Field("userId", &SaveData::userId);
    t.Field("totalNumOfPoints", &SaveData::totalNumOfPoints);
}

void AIBotInfo::Reflect(engine::TypeBuilder<AIBotInfo>& t) {
    t.Base<PersonalInfo>();
    t.Field("m_Name", &AIBotInfo::m_Name).Private();
    t.Field("m_Avatar", &AIBotInfo::m_Avatar).Private();
    t.Field("m_CountryCode", &AIBotInfo::m_CountryCode).Private();
    t.Field("m_CountryFlag", &AIBotInfo::m_CountryFlag).Private();
    t.Field("m_TotalNumOfPoints", &AIBotInfo::m_TotalNumOfPoints).Private();
    t.Field("m_DifficultyType", &AIBotInfo::m_DifficultyType).Private();
    t.Field("m_SaveData", &AIBotInfo::m_SaveData).Private().NotSerialized();
}
