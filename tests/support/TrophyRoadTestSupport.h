#pragma once
#include "tests/support/ContentTestSupport.h"

#include "arena/PvPArenaSO.h"
#include "arena/trophyroad/TrophyRoadSO.h"
#include "arena/trophyroad/TrophyRoadTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "gacha/GachaCardGenerator.h"
#include "gacha/GachaCard_Currency.h"
#include "items/CurrencyType.h"
#include "items/ShopProductSO.h"

#include <optional>
#include <string>
#include <vector>

namespace TrophyRoadTest {

// The game has no concrete arena yet; the road's tests use this one.
class Arena : public Corvane::PvP::PvPArenaSO {
public:
    float wonNumOfPoints() const override { return 3.0f; }
    float lostNumOfPoints() const override { return 1.0f; }
    static void Reflect(engine::TypeBuilder<Arena>& t) { t.Base<Corvane::PvP::PvPArenaSO>(); }
};

// Turns every product into `amounts.size()` Standard currency cards, copies of "r/Coin"; no list while
// `none` is set. The shipped generator makes no cards at all.
class Generator : public GachaSystem::Core::GachaCardGenerator {
public:
    std::vector<int32_t> amounts{50, 50};
    bool none = false;

    std::optional<std::vector<engine::Ref<GachaSystem::Core::GachaCard>>>
    Generate(const ShopProductSO&) override {
        if (none) return std::nullopt;
        std::vector<engine::Ref<GachaSystem::Core::GachaCard>> cards;
        auto& coin = persistence_test::Asset<GachaSystem::Core::GachaCard_Currency>("r/Coin");
        for (int32_t amount : amounts)
            cards.push_back(coin.Clone({engine::Boxed(amount), engine::Boxed(CurrencyType::Standard)}));
        return cards;
    }
    static void Reflect(engine::TypeBuilder<Generator>& t) {
        t.Base<GachaSystem::Core::GachaCardGenerator>();
    }
};

} // namespace TrophyRoadTest

namespace trophy_road_test {

// One milestone: its requirement and whether it has a reward ("r/Chest").
struct MilestoneSpec {
    float required = 0.0f;
    bool rewarded = true;
};

// One section: the arena's guid, the medals it needs to unlock (negative: no unlock module), whether
// it starts unlocked, and its milestones.
struct SectionSpec {
    std::string arena;
    float requiredMedals = -1.0f;
    bool unlocked = true;
    std::vector<MilestoneSpec> milestones;
};

inline std::string ArenaJson(const SectionSpec& s) {
    std::string modules = "[]";
    if (s.requiredMedals >= 0.0f) {
        modules = R"([{"$type": "UnlockableItemModule", "m_DefaultIsUnlocked": )" +
                  std::string(s.unlocked ? "true" : "false") +
                  R"(, "m_UnlockRequirementTree": {"$type": "Requirement_Currency", "m_CurrencyType": "Medal",
                  "m_RequiredAmountOfCurrency": )" +
                  std::to_string(s.requiredMedals) + "}}]";
    }
    return R"({"type": "TrophyRoadTest::Arena", "fields": {"m_guid": ")" + s.arena +
           R"(", "m_ItemModules": )" + modules + "}}";
}

inline std::string RoadJson(const std::vector<SectionSpec>& sections) {
    std::string list;
    for (const SectionSpec& s : sections) {
        if (!list.empty()) list += ", ";
        std::string milestones;
        for (const MilestoneSpec& m : s.milestones) {
            if (!milestones.empty()) milestones += ", ";
            milestones += R"({"requiredAmount": )" + std::to_string(m.required) +
                          (m.rewarded ? R"(, "reward": {"$asset": "r/Chest"}})" : "}");
        }
        list += R"({"arenaSO": {"$asset": "r/)" + s.arena + R"("}, "milestones": [)" + milestones + "]}";
    }
    return R"({"type": "Corvane::PvP::TrophyRoad::TrophyRoadSO", "fields": {"m_guid": "road", "m_SaveFileName": "road",
        "m_Key": "road", "currentMedals": {"$asset": "r/Medals"}, "highestAchievedMedals": {"$asset": "r/Highest"},
        "currentHighestArenaVariable": {"$asset": "r/HighestArena"}, "currentChosenArenaVariable": {"$asset": "r/Chosen"},
        "resourceLocation": "TrophyRoad", "resourceItemId": "road-item", "arenaSections": [)" +
           list + "]}}";
}

// Registers the types and loads the road "r/Road" with its arenas, medal variables (keys "medals" and
// "highestMedals", set beforehand), the reward product and a currency card template "r/Coin".
inline void LoadRoad(const std::vector<SectionSpec>& sections, float medals, float highest,
                     const std::string& highestArena = "") {
    engine::AssetDatabase::UnloadAll(); // a table test loads the road once per case
    RegisterTrophyRoadTypes();
    engine::Register<TrophyRoadTest::Arena>();
    engine::Register<TrophyRoadTest::Generator>();
    engine::Prefs::SetFloat("medals", medals);
    engine::Prefs::SetFloat("highestMedals", highest);
    std::vector<engine::ContentFile> files = {
        {"r/Road.asset.json", RoadJson(sections)},
        {"r/Medals.asset.json", R"({"type": "PPrefFloatVariable", "fields": {"m_Key": "medals"}})"},
        {"r/Highest.asset.json",
         R"({"type": "HighestAchievedPPrefFloatTracker", "fields": {"m_Key": "highestMedals",
            "toBeTrackedVariable": {"$asset": "r/Medals"}}})"},
        {"r/HighestArena.asset.json",
         R"({"type": "Corvane::PvP::CurrentHighestArenaVariable", "fields": {
            "m_InitialValue": )" +
             (highestArena.empty() ? std::string("null") : R"({"$asset": "r/)" + highestArena + R"("})") +
             "}}"},
        {"r/Chosen.asset.json", R"({"type": "Corvane::PvP::PvPArenaVariable", "fields": {}})"},
        {"r/Chest.asset.json", R"({"type": "ShopProductSO", "fields": {}})"},
        {"r/Coin.asset.json", R"({"type": "GachaSystem::Core::GachaCard_Currency", "fields": {
            "m_guid": "coin", "m_ItemModules": [{"$type": "CurrencyRewardModule"}]}})"},
    };
    for (const SectionSpec& s : sections)
        files.push_back({"r/" + s.arena + ".asset.json", ArenaJson(s)});
    persistence_test::LoadContent(std::move(files));
}

inline Corvane::PvP::TrophyRoad::TrophyRoadSO& Road() {
    return persistence_test::Asset<Corvane::PvP::TrophyRoad::TrophyRoadSO>("r/Road");
}

// The road's milestones in road order.
inline std::vector<Corvane::PvP::TrophyRoad::TrophyRoadSO::Milestone*> Milestones() {
    std::vector<Corvane::PvP::TrophyRoad::TrophyRoadSO::Milestone*> all;
    for (const auto& section : Road().ArenaSections())
        for (const auto& milestone : section->milestones)
            all.push_back(milestone.get());
    return all;
}

inline TrophyRoadTest::Generator& AddGenerator() {
    return *engine::SceneObject::Create("Generator").AddComponent<TrophyRoadTest::Generator>();
}

} // namespace trophy_road_test
