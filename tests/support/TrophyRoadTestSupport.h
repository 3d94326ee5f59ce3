#pragma once
#include "tests/support/ContentTestSupport.h"

#include "arena/PvPArenaSO.h"
#include "arena/trophyroad/TrophyRoadFoundInCardsTabUI.h"
#include "arena/trophyroad/TrophyRoadSO.h"
#include "arena/trophyroad/TrophyRoadTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "gacha/DuplicateGachaCardsGroup.h"
#include "gacha/GachaCardGenerator.h"
#include "gacha/GachaCard_Currency.h"
#include "gacha/GachaItemSO.h"
#include "gacha/unpack/AbstractCardController.h"
#include "items/CurrencyType.h"
#include "items/GachaItemManagerSO.h"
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

// A collectable item, its catalogue and a found-in-cards tab listing such catalogues.
class Item : public GachaItemSO {
public:
    static void Reflect(engine::TypeBuilder<Item>& t) { t.Base<GachaItemSO>(); }
};
class Catalogue : public GachaItemManagerSO<Item> {
public:
    static void Reflect(engine::TypeBuilder<Catalogue>& t) { t.Base<ItemManagerSO<>>(); }
};
using ItemTabBase = Corvane::PvP::TrophyRoad::TrophyRoadFoundInCardsTabUIOf<Item>;
class ItemTab : public ItemTabBase {
public:
    static void Reflect(engine::TypeBuilder<ItemTab>& t) { t.Base<ItemTabBase>(); }
};

// A card view that remembers what it was set up with.
class Card : public Corvane::UnpackAnimation::AbstractCardController {
public:
    int cardsAmount = -1;
    bool inSummary = false;
    void Setup(const GachaSystem::Core::DuplicateGachaCardsGroup& cardInfo, bool isInSummary) override {
        cardsAmount = cardInfo.cardsAmount;
        inSummary = isInSummary;
        IsAnimationEnded(true);
    }
    void ToggleTitleVisibility(bool) override {}
    static void Reflect(engine::TypeBuilder<Card>& t) {
        t.Base<Corvane::UnpackAnimation::AbstractCardController>();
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
    return R"({"type": "Corvane::PvP::TrophyRoad::TrophyRoadSO", "fields": {"m_guid": "road",
        "m_SaveFileName": "road",
        "m_Key": "road", "currentMedals": {"$asset": "r/Medals"},
          "highestAchievedMedals": {"$asset": "r/Highest"},
        "currentHighestArenaVariable": {"$asset": "r/HighestArena"},
          "currentChosenArenaVariable": {"$asset": "r/Chosen"},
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
    engine::Register<TrophyRoadTest::Item>();
    engine::Register<TrophyRoadTest::Catalogue>();
    engine::Register<TrophyRoadTest::ItemTabBase>("TrophyRoadTest::ItemTabBase");
    engine::Register<TrophyRoadTest::ItemTab>();
    engine::Register<TrophyRoadTest::Card>();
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

namespace trophy_road_test {

// The object of a reward widget (component id `id`): background, left strip, lock, claim caption, check
// mark, two anchor templates, a hand container and, under an inactive "Templates", a card view (an
// image with a sprite, and a label with an icon), a random card and a tutorial hand. Locked colours are
// red, unlocked green and claimed blue (background; the strip takes the same with alpha 0.5); previews
// are tinted grey (0.5) while locked and scaled 0.5. Its first-time flag is "r/HandShown".
inline std::string RewardObjectJson(const std::string& id, const std::string& name = "Reward") {
    const auto part = [&id](const std::string& child, const std::string& component,
                            const std::string& fields = "{}", bool active = true) {
        return R"({"name": ")" + child + R"(", "active": )" + (active ? "true" : "false") +
               R"(, "components": [{"type": "engine::RectTransform", "id": ")" + id + child + R"(Rect"},
               {"type": ")" +
               component + R"(", "id": ")" + id + child + R"(", "fields": )" + fields + "}]}";
    };
    const std::string sprite = R"({"m_Sprite": {"$asset": "r/Sprite"}})";
    const auto colours = [](const char* rgb) {
        return R"({"backgroundColor": [)" + std::string(rgb) + R"(, 1], "leftColor": [)" + rgb + ", 0.5]}";
    };
    return R"({"name": ")" + name + R"(", "components": [{"type": "engine::RectTransform"},
        {"type": "engine::CanvasGroup", "id": ")" +
           id + R"(Group"},
        {"type": "Corvane::PvP::TrophyRoad::TrophyRoadRewardUI", "id": ")" +
           id + R"(", "fields": {
          "backgroundImage": {"$ref": ")" +
           id + R"(Bg"}, "leftBackgroundImage": {"$ref": ")" + id + R"(Left"},
          "lockImage": {"$ref": ")" +
           id + R"(Lock"}, "claimText": {"$ref": ")" + id + R"(Claim"},
          "canvasGroup": {"$ref": ")" +
           id + R"(Group"}, "checkImage": {"$ref": ")" + id + R"(Check"},
          "lockedColorsSetup": )" +
           colours("1, 0, 0") + R"(, "unlockedColorsSetup": )" + colours("0, 1, 0") +
           R"(, "claimedColorsSetup": )" + colours("0, 0, 1") + R"(,
          "cardControllerPrefab": {"$ref": ")" +
           id + R"(CardT"}, "randomCardPrefab": {"$ref": ")" + id + R"(RandomT"},
          "cardScale": 0.5, "leftCardAnchorBase": {"$ref": ")" +
           id + R"(LeftBaseRect"},
          "rightCardAnchorBase": {"$ref": ")" +
           id + R"(RightBaseRect"}, "lockedCardColor": [0.5, 0.5, 0.5, 1],
          "updateUIAnimDuration": 0.5, "PPrefFTUEClaimReward": {"$asset": "r/HandShown"},
          "tutorialHandPrefab": {"$ref": ")" +
           id + R"(HandT"}, "animatorController": {"$asset": "r/HandController"},
          "handContainer": {"$ref": ")" +
           id + R"(HandsRect"}}}],
        "children": [)" +
           part("Bg", "engine::Image") + ", " + part("Left", "engine::Image") + ", " +
           part("Lock", "engine::Image") + ", " + part("Claim", "engine::RichText") + ", " +
           part("Check", "engine::Image") + ", " +
           R"({"name": "Lefts", "components": [{"type": "engine::RectTransform"}], "children": [)" +
           part("LeftBase", "engine::CanvasGroup", "{}", false) + R"(]},
          {"name": "Rights", "components": [{"type": "engine::RectTransform"}], "children": [)" +
           part("RightBase", "engine::CanvasGroup", "{}", false) + "]}, " +
           part("Hands", "engine::CanvasGroup") + R"(,
          {"name": "Templates", "active": false, "components": [{"type": "engine::RectTransform"}],
            "children": [
            {"name": "Card", "components": [{"type": "engine::RectTransform"},
                {"type": "TrophyRoadTest::Card", "id": ")" +
           id + R"(CardT"}],
             "children": [)" +
           part("Art", "engine::Image", sprite) +
           R"(, {"name": "Label", "components": [{"type": "engine::RectTransform"},
               {"type": "engine::RichText"}], "children": [)" +
           part("Icon", "engine::Image", sprite) + R"(]}]},
            {"name": "Random", "components": [{"type": "engine::RectTransform"}, {"type": "RandomCardUI",
                "id": ")" +
           id + R"(RandomT", "fields": {"amountText": {"$ref": ")" + id + R"(Amount"}}}], "children": [)" +
           part("Amount", "engine::RichText") + R"(]},
            {"name": "Hand", "components": [{"type": "engine::RectTransform"}, {"type": "engine::Animator",
                "id": ")" +
           id + R"(HandT"}]}]}]})";
}

// The shared assets the widgets need besides the road: a sprite, the first-time flag and the hand's
// controller.
inline std::vector<engine::ContentFile> WidgetAssets() {
    return {
        {"r/Sprite.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
        {"r/HandShown.asset.json", R"({"type": "PPrefBoolVariable", "fields": {"m_Key": "handShown"}})"},
        {"r/HandController.asset.json", R"({"type": "engine::AnimatorController", "fields": {}})"},
    };
}

} // namespace trophy_road_test
