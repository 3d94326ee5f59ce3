#pragma once
#include "arena/DifficultyType.h"
#include "arena/NationalFlagManagerSO.h"
#include "arena/PersonalInfo.h"

#include <memory>
#include <string>

// A rival profile: authored in the database, or made on the spot by the anonymous generator. Its
// points live in a bound record, so the database's saved record carries them to the save file; the
// first read binds a fresh record holding the starting points.
class AIBotInfo : public PersonalInfo {
public:
    // One rival's saved points, matched to the rival by user id.
    class SaveData {
    public:
        std::string userId;
        float totalNumOfPoints = 0.0f;

        static void Reflect(engine::TypeBuilder<SaveData>& t);
    };

    AIBotInfo() = default;
    AIBotInfo(std::string name, engine::Ref<engine::Sprite> avatar,
              const NationalFlagManagerSO::CountryPair& country, float totalNumOfPoints,
              DifficultyType difficultyType);

    bool isLocal() const override { return false; }
    std::string userId() const override { return m_Name; }
    std::string name() const override { return m_Name; }
    engine::Ref<engine::Sprite> avatar() const override { return m_Avatar; }
    engine::Ref<engine::Sprite> avatarFrame() const override { return {}; }
    std::string countryCode() const override { return m_CountryCode; }
    engine::Ref<engine::Sprite> nationalFlag() const override { return m_CountryFlag; }
    float GetTotalNumOfPoints() override { return GetSaveData()->totalNumOfPoints; }
    void SetTotalNumOfPoints(float amount) override { GetSaveData()->totalNumOfPoints = amount; }

    virtual DifficultyType difficultyType() const { return m_DifficultyType; }
    virtual void InjectSaveData(std::shared_ptr<SaveData> saveData) { m_SaveData = std::move(saveData); }
    // The bound record; the first call binds a new one with the starting points.
    virtual std::shared_ptr<SaveData> GetSaveData();

    static void Reflect(engine::TypeBuilder<AIBotInfo>& t);

private:
    std::string m_Name;
    engine::Ref<engine::Sprite> m_Avatar;
    std::string m_CountryCode;
    engine::Ref<engine::Sprite> m_CountryFlag;
    float m_TotalNumOfPoints = 0.0f;
    DifficultyType m_DifficultyType = DifficultyType::Noob;
    std::shared_ptr<SaveData> m_SaveData;
};
