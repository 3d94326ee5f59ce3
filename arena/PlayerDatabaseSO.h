#pragma once
#include "arena/AIBotInfo.h"
#include "arena/DifficultyType.h"
#include "arena/PersonalInfo.h"
#include "core/variables/ListVariable.h"
#include "engine/object/Ref.h"
#include "items/ItemManagerSO.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AnonymousBotGeneratorSO;
class LocalPlayerPersonalInfo;
class NationalFlagManagerSO;
class PlayerDatabaseSavedDataSO;
class PPrefFloatVariable;
class PPrefStringVariable;

// The list every social screen ranks: a list variable of profiles.
using PersonalInfoListVariable = ListVariable<std::shared_ptr<PersonalInfo>>;

// The player database: the authored rivals followed by the local player, in one list made on first
// read and kept. The rivals' points are bound to the saved record each time it loads (by user id,
// ordinal; a rival without an entry gains one with its starting points). Also the maker of random
// opponents: 3 in 10 an authored rival, otherwise an anonymous Medium one.
class PlayerDatabaseSO : public PersonalInfoListVariable {
public:
    using BotPredicate = std::function<bool(const AIBotInfo&)>;

    static constexpr std::string_view k_RandomNamePattern = "PLAYER#xxZZZZ";

    List value() const override;
    void value(List v) override { PersonalInfoListVariable::value(std::move(v)); }

    const engine::Ref<PPrefStringVariable>& playerNameVariable() const noexcept {
        return m_PlayerNameVariable;
    }
    const engine::Ref<ItemManagerSO<>>& avatarManagerSO() const noexcept { return m_AvatarManagerSO; }
    const engine::Ref<ItemManagerSO<>>& frameManagerSO() const noexcept { return m_FrameManagerSO; }
    const engine::Ref<NationalFlagManagerSO>& nationalFlagManagerSO() const noexcept {
        return m_NationalFlagManagerSO;
    }
    const std::vector<std::shared_ptr<AIBotInfo>>& botInfos() const noexcept { return m_BotInfos; }
    // Made on first read; a player without a stored name is given a random one first.
    std::shared_ptr<LocalPlayerPersonalInfo> localPlayerPersonalInfo() const;

    // Binds every authored rival to its entry of the saved record.
    virtual void OnDataLoaded();

    virtual std::shared_ptr<AIBotInfo> GetRandomBotInfo(const BotPredicate& predicate = {});
    virtual std::shared_ptr<AIBotInfo> GetRandomBotInfo(DifficultyType difficulty);
    // An authored rival at a uniform index, redrawn (at most 101 times) while the predicate refuses it;
    // none without authored rivals.
    virtual std::shared_ptr<AIBotInfo> GetRandomBotInfoOnTopRank(const BotPredicate& predicate = {});
    virtual std::shared_ptr<AIBotInfo> GetRandomAnonymousBotInfo(DifficultyType difficulty);
    virtual std::shared_ptr<AIBotInfo> GetBotByName(const std::string& name) const;
    virtual bool IsAnonymousBot(const AIBotInfo& botInfo) const;
    // "PLAYER#" + two capital letters + four digits, the letters drawn first.
    static std::string GenerateRandomName();

    static void Reflect(engine::TypeBuilder<PlayerDatabaseSO>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<PPrefStringVariable> m_PlayerNameVariable;
    engine::Ref<PPrefFloatVariable> m_PlayerNumOfPointsVariable;
    engine::Ref<ItemManagerSO<>> m_AvatarManagerSO;
    engine::Ref<ItemManagerSO<>> m_FrameManagerSO;
    engine::Ref<NationalFlagManagerSO> m_NationalFlagManagerSO;
    engine::Ref<PlayerDatabaseSavedDataSO> m_SavedDataSO;
    engine::Ref<AnonymousBotGeneratorSO> m_AnonymousBotGeneratorSO;
    std::vector<std::shared_ptr<AIBotInfo>> m_BotInfos;
    mutable std::shared_ptr<LocalPlayerPersonalInfo> m_LocalPlayerPersonalInfo;
    engine::Ref<PlayerDatabaseSavedDataSO> m_Subscribed; // run time: the saved data followed
};
