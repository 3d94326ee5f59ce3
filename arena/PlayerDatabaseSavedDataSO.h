#pragma once
#include "arena/AIBotInfo.h"
#include "core/persistence/SavedDataSO.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

class PlayerDatabaseSO;

// The saved record (registered as "PlayerDatabaseSavedDataSO::SaveData"): one entry per rival.
class PlayerDatabaseSavedDataSO_SaveData : public SavedData {
public:
    std::vector<std::shared_ptr<AIBotInfo::SaveData>> m_BotInfosSaveData;

    static void Reflect(engine::TypeBuilder<PlayerDatabaseSavedDataSO_SaveData>& t);
};

// The rivals' current points in a save file, by user id. The default record holds each authored
// rival's own record, so it is bound at once and carries the starting points.
class PlayerDatabaseSavedDataSO : public SavedDataSO<PlayerDatabaseSavedDataSO_SaveData> {
public:
    using SaveData = PlayerDatabaseSavedDataSO_SaveData;

    std::shared_ptr<SaveData> defaultData() const override;

    static void Reflect(engine::TypeBuilder<PlayerDatabaseSavedDataSO>& t);

private:
    engine::Ref<PlayerDatabaseSO> m_PlayerDatabaseSO;
};
