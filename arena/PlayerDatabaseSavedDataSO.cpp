/*
 * Supplies the record used as default for the bots' saved points, filled from the bots of the
 * linked database.
 */
#include "arena/PlayerDatabaseSavedDataSO.h"

#include "arena/PlayerDatabaseSO.h"
#include "engine/assets/TypeBuilder.h"

std::shared_ptr<PlayerDatabaseSavedDataSO::SaveData> PlayerDatabaseSavedDataSO::defaultData() const {
    auto record = std::make_shared<SaveData>();
    // Without a database the record starts with no entries; PlayerDatabaseSO::OnDataLoaded adds
    // one for each bot whose id it does not find.
    if (m_PlayerDatabaseSO) {
        for (const std::shared_ptr<AIBotInfo>& bot : m_PlayerDatabaseSO->botInfos())
            record->m_BotInfosSaveData.push_back(bot->GetSaveData());
    }
    return record;
}

void PlayerDatabaseSavedDataSO_SaveData::Reflect(engine::TypeBuilder<PlayerDatabaseSavedDataSO_SaveData>& t) {
    t.Base<SavedData>();
    t.Field("m_BotInfosSaveData", &PlayerDatabaseSavedDataSO_SaveData::m_BotInfosSaveData);
}

void PlayerDatabaseSavedDataSO::Reflect(engine::TypeBuilder<PlayerDatabaseSavedDataSO>& t) {
    t.Base<SavedDataSO<SaveData>>();
    t.Field("m_PlayerDatabaseSO", &PlayerDatabaseSavedDataSO::m_PlayerDatabaseSO).Private();
}
