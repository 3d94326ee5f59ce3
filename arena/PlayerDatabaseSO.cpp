/*
 * Builds one cached list of profiles from the authored bots plus the local player, ties the bots
 * to their saved points and hands out opponents. value() and localPlayerPersonalInfo() each fill
 * their cache on the first call and return the same object afterwards. Between OnEnable and
 * OnDisable the saved data's onDataLoaded event leads to OnDataLoaded, which works on the same bot
 * objects that the cached list points to, so a list made before a load needs no rebuild. Opponent
 * picks draw either from m_BotInfos or from the anonymous generator.
 */
#include "arena/PlayerDatabaseSO.h"

#include "arena/AnonymousBotGeneratorSO.h"
#include "arena/LocalPlayerPersonalInfo.h"
#include "arena/NationalFlagManagerSO.h"
#include "arena/PlayerDatabaseSavedDataSO.h"
#include "core/helpers/RandomHelper.h"
#include "core/persistence/PPrefFloatVariable.h"
#include "core/persistence/PPrefStringVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

PlayerDatabaseSO::List PlayerDatabaseSO::value() const {
    if (!m_RuntimeValue) {
        // The bot pointers are copied, not the bots, so the list shares its profiles with
        // m_BotInfos. The set itself is fixed here: a bot added to m_BotInfos after the first read
        // would not appear.
        auto profiles = std::make_shared<std::vector<std::shared_ptr<PersonalInfo>>>(m_BotInfos.begin(),
                                                                                     m_BotInfos.end());
        // The local player goes in last, so its index equals the number of bots: with 20 bots it
        // sits at index 20.
        profiles->push_back(localPlayerPersonalInfo());
        m_RuntimeValue = std::move(profiles);
    }
    return m_RuntimeValue;
}

std::shared_ptr<LocalPlayerPersonalInfo> PlayerDatabaseSO::localPlayerPersonalInfo() const {
    if (!m_LocalPlayerPersonalInfo) {
        // Only a missing key triggers a generated name, so a stored name survives, even an empty
        // one. This runs before the profile is made from the same variable.
        if (m_PlayerNameVariable && !m_PlayerNameVariable->hasKey())
            m_PlayerNameVariable->value(GenerateRandomName());
        m_LocalPlayerPersonalInfo = std::make_shared<LocalPlayerPersonalInfo>(
            m_PlayerNameVariable, m_PlayerNumOfPointsVariable, m_AvatarManagerSO, m_FrameManagerSO,
            m_NationalFlagManagerSO);
    }
    return m_LocalPlayerPersonalInfo;
}

void PlayerDatabaseSO::OnEnable() {
    PersonalInfoListVariable::OnEnable();
    if (m_SavedDataSO) {
        // Remembers the very object subscribed to, so that OnDisable unsubscribes from it even if
        // m_SavedDataSO points elsewhere by then.
        m_Subscribed = m_SavedDataSO;
        m_SavedDataSO->onDataLoaded.Add(this, &PlayerDatabaseSO::OnDataLoaded);
    }
}

void PlayerDatabaseSO::OnDisable() {
    if (m_Subscribed) m_Subscribed->onDataLoaded.Remove(this, &PlayerDatabaseSO::OnDataLoaded);
    m_Subscribed = {};
    PersonalInfoListVariable::OnDisable();
}

void PlayerDatabaseSO::OnDataLoaded() {
    if (!m_SavedDataSO) return;
    // Must stay a reference: the push_back below has to extend the record itself, not a copy.
    auto& saved = m_SavedDataSO->data()->m_BotInfosSaveData;
    for (const std::shared_ptr<AIBotInfo>& bot : m_BotInfos) {
        const std::string id = bot->userId();
        // Null entries are skipped, and if the record holds an id twice the earlier entry wins.
        const auto found = std::find_if(saved.begin(), saved.end(),
                                        [&id](const auto& entry) { return entry && entry->userId == id; });
        std::shared_ptr<AIBotInfo::SaveData> entry;
        if (found == saved.end()) {
            // The bot's own record is put into the list and then injected back, so the bot and the
            // saved record share one object.
            entry = bot->GetSaveData();
            saved.push_back(entry);
        } else {
            entry = *found;
        }
        bot->InjectSaveData(entry);
    }
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomBotInfo(const BotPredicate& predicate) {
    // The draw gives 0 to 9, so 0, 1 and 2 lead to an authored bot. The predicate applies to that
    // branch alone; the anonymous branch asks for Medium whatever the predicate says.
    if (engine::Random::Range(0, 10) < 3) return GetRandomBotInfoOnTopRank(predicate);
    return GetRandomAnonymousBotInfo(DifficultyType::Medium);
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomBotInfo(DifficultyType difficulty) {
    return GetRandomBotInfo(
        [difficulty](const AIBotInfo& bot) { return bot.difficultyType() == difficulty; });
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomBotInfoOnTopRank(const BotPredicate& predicate) {
    const int32_t count = static_cast<int32_t>(m_BotInfos.size());
    RandomHelper::IntPredicate accept;
    if (predicate) {
        // The draw works on indices, so the bot predicate is wrapped in one that looks the bot up
        // first. Without a predicate, accept stays empty.
        accept = [this, &predicate](int32_t index) {
            return predicate(*m_BotInfos[static_cast<std::size_t>(index)]);
        };
    }
    const int32_t index = RandomHelper::RandomRange(0, count, accept);
    // Also covers the empty list: with count 0 no index can pass this test, so the result is null.
    if (index < 0 || index >= count) return nullptr;
    return m_BotInfos[static_cast<std::size_t>(index)];
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomAnonymousBotInfo(DifficultyType difficulty) {
    return m_AnonymousBotGeneratorSO ? m_AnonymousBotGeneratorSO->GetRandomBotInfo(difficulty) : nullptr;
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetBotByName(const std::string& name) const {
    // The name is compared with userId(), not with the displayed name; the match is exact and the
    // first one wins.
    const auto found = std::find_if(m_BotInfos.begin(), m_BotInfos.end(),
                                    [&name](const auto& bot) { return bot->userId() == name; });
    return found == m_BotInfos.end() ? nullptr : *found;
}

bool PlayerDatabaseSO::IsAnonymousBot(const AIBotInfo& botInfo) const {
    // Compares addresses, not ids: a copy of an authored bot would count as anonymous.
    return std::none_of(m_BotInfos.begin(), m_BotInfos.end(),
                        [&botInfo](const auto& bot) { return bot.get() == &botInfo; });
}

std::string PlayerDatabaseSO::GenerateRandomName() {
    std::string name(k_RandomNamePattern);
    // In the pattern 'x' stands for a letter and 'Z' for a digit; the other characters stay,
    // giving for example "PLAYER#QZ0417". Each position is visited once, so a drawn letter 'Z' is
    // not turned into a digit afterwards.
    for (char& c : name) {
        if (c == 'x') {
            // The upper bound is exclusive: 65 to 90 are 'A' to 'Z', and 48 to 57 below are '0' to
            // '9'.
            c = static_cast<char>(engine::Random::Range(65, 91));
        } else if (c == 'Z') {
            c = static_cast<char>(engine::Random::Range(48, 58));
        }
    }
    return name;
}

// m_LocalPlayerPersonalInfo and m_Subscribed are left out on purpose of this registration: both
// are filled at run time.
void PlayerDatabaseSO::Reflect(engine::TypeBuilder<PlayerDatabaseSO>& t) {
    t.Base<PersonalInfoListVariable>();
    t.Field("m_PlayerNameVariable", &PlayerDatabaseSO::m_PlayerNameVariable).Private();
    t.Field("m_PlayerNumOfPointsVariable", &PlayerDatabaseSO::m_PlayerNumOfPointsVariable).Private();
    t.Field("m_AvatarManagerSO", &PlayerDatabaseSO::m_AvatarManagerSO).Private();
    t.Field("m_FrameManagerSO", &PlayerDatabaseSO::m_FrameManagerSO).Private();
    t.Field("m_NationalFlagManagerSO", &PlayerDatabaseSO::m_NationalFlagManagerSO).Private();
    t.Field("m_SavedDataSO", &PlayerDatabaseSO::m_SavedDataSO).Private();
    t.Field("m_AnonymousBotGeneratorSO", &PlayerDatabaseSO::m_AnonymousBotGeneratorSO).Private();
    t.Field("m_BotInfos", &PlayerDatabaseSO::m_BotInfos).Private();
}
