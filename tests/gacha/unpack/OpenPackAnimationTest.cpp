/*
 * Sends unpack requests to the pack-opening controller and checks what they grant, how the cards
 * are grouped and cut into sub-packs, and when the done answer arrives. The table-driven requests
 * build loose cards and scripted packs, then read the currencies, the sub-pack list and the
 * current state. Single tests cover arguments of the wrong type, offers, the shared result list
 * and stepping past the last sub-pack. The last part checks quantity texts and the card view.
 * Tests that use the controller or a card view call BuildScreen first.
 */
#include "tests/gacha/unpack/UnpackTestSupport.h"

#include "gacha/GachaCard_Booster.h"
#include "gacha/GachaSystemExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace unpack_test;
using Amounts = std::vector<std::pair<int32_t, CurrencyType>>;

namespace {

constexpr CurrencyType S = CurrencyType::Standard;
constexpr CurrencyType P = CurrencyType::Premium;

// "NonPack:2,NormalPack:1+bonus": each sub-pack's place and group count.
std::string Describe(const SubPackInfoList& list) {
    std::string text;
    for (const auto& info : *list) {
        if (!text.empty()) text += ",";
        text +=
            engine::EnumText(info->cardPlace) + ":" + std::to_string(info->duplicateGachaCardsGroups.size());
        // Only the last group is examined, so a bonus group placed anywhere else would not be
        // marked. The bonus group is also part of the count: "NormalPack:2+bonus" is one group of
        // rolled cards plus the bonus.
        if (!info->duplicateGachaCardsGroups.empty() && info->duplicateGachaCardsGroups.back().isBonusCard)
            text += "+bonus";
    }
    return text;
}

struct UnpackCase {
    const char* name;
    // Unset means the request carries no list at all, while an empty Amounts sends a list with no
    // cards in it. The same holds for packs.
    std::optional<Amounts> loose = std::nullopt;
    std::optional<std::vector<Amounts>> packs = std::nullopt;
    bool bonus = false;
    // Takes effect only when loose is set, just as listlessPack needs packs to be set.
    bool nullCard = false;
    bool listlessPack = false;
    std::string subPacks = "";
    // Expected index of the first normal pack's sub-pack, or -1 when the request carries no packs.
    // A pack with an empty roll still gives 0, although no sub-pack is made for it.
    int32_t firstNormal = -1;
    float coins = 0;
    float gems = 0;
    bool shown = true;
};

class UnpackRequests : public UnpackFixture, public ::testing::WithParamInterface<UnpackCase> {};

// Builds the request from the case, sends it, and checks the grants and sub-packs before stepping
// the world, so a grant that slipped into a later frame would fail here. A case that shows nothing
// must instead have been answered already, with the controller's own list.
TEST_P(UnpackRequests, GrantGroupAndCutIntoSubPacks) {
    const UnpackCase& c = GetParam();
    BuildScreen();
    controller->HasBonusCard(c.bonus);
    std::optional<OpenPackAnimationSM::CardList> loose;
    if (c.loose) {
        loose.emplace();
        for (const auto& [amount, type] : *c.loose)
            loose->push_back(Coins(amount, type));
        // An empty reference follows the real cards; it must add neither a group nor a grant.
        if (c.nullCard) loose->push_back({});
    }
    std::optional<OpenPackAnimationSM::PackList> packs;
    if (c.packs) {
        packs.emplace();
        for (const Amounts& roll : *c.packs)
            packs->emplace_back(&Pack(roll));
        if (c.listlessPack) {
            UnpackTest::ScriptedPack& listless = Pack({});
            // Set before the request is sent, because the cards are granted inside the request.
            listless.noList = true;
            packs->emplace_back(&listless);
        }
    }
    Request(loose, packs);

    // Granted inside the request, before any frame of the opening.
    EXPECT_FLOAT_EQ(coins->value(), c.coins);
    EXPECT_FLOAT_EQ(gems->value(), c.gems);
    EXPECT_EQ(Describe(controller->SubPackInfos()), c.subPacks);
    EXPECT_EQ(controller->FirstNormalPackIndex(), c.firstNormal);
    EXPECT_EQ(screen->activeSelf(), c.shown);
    EXPECT_EQ(doneCount, c.shown ? 0 : 1) << "a request with nothing to show is answered at once";
    if (!c.shown) {
        EXPECT_EQ(done, controller->SubPackInfos());
    }
    if (c.shown) {
        EXPECT_EQ(Current(), "Preparing");
        world.Step();
        // One step leaves Preparing. Loose cards are opened first even when packs follow them;
        // without loose cards the bag drops straight away.
        EXPECT_EQ(Current(), c.loose ? "CardDropDown" : "DropBag");
    }
}

// In LooseCardsThenTwoPacks the loose 10, 10 and 3 form two groups, one per currency, hence
// "NonPack:2". That sub-pack takes index 0, so the first normal pack is at 1. Coins are 10 + 10 +
// 50 = 70 and gems 3 + 5 = 8. In BonusGroupsOnPacksOnly the bonus adds a group to the pack but
// none to the loose cards, and no currency: coins stay 10 + 50 = 60.
INSTANTIATE_TEST_SUITE_P(
    Requests, UnpackRequests,
    ::testing::Values(UnpackCase{.name = "OnePack",
                                 .packs = std::vector<Amounts>{{{50, S}, {50, S}, {7, P}}},
                                 .subPacks = "NormalPack:2",
                                 .firstNormal = 0,
                                 .coins = 100,
                                 .gems = 7},
                      UnpackCase{.name = "LooseCardsThenTwoPacks",
                                 .loose = Amounts{{10, S}, {10, S}, {3, P}},
                                 .packs = std::vector<Amounts>{{{50, S}}, {{5, P}}},
                                 .subPacks = "NonPack:2,NormalPack:1,NormalPack:1",
                                 .firstNormal = 1,
                                 .coins = 70,
                                 .gems = 8},
                      UnpackCase{.name = "BonusGroupsOnPacksOnly",
                                 .loose = Amounts{{10, S}},
                                 .packs = std::vector<Amounts>{{{50, S}}},
                                 .bonus = true,
                                 .subPacks = "NonPack:1,NormalPack:2+bonus",
                                 .firstNormal = 1,
                                 .coins = 60},
                      UnpackCase{.name = "EmptyListAndEmptyRollMakeNothing",
                                 .loose = Amounts{},
                                 .packs = std::vector<Amounts>{{}},
                                 .firstNormal = 0,
                                 .shown = false},
                      UnpackCase{.name = "NothingAtAll", .shown = false},
                      UnpackCase{.name = "AKindWithoutAListGivesNoCards",
                                 .packs = std::vector<Amounts>{{{5, S}}},
                                 .listlessPack = true,
                                 .subPacks = "NormalPack:1",
                                 .firstNormal = 0,
                                 .coins = 5},
                      UnpackCase{.name = "MissingCardsAreSkipped",
                                 .loose = Amounts{{4, S}},
                                 .nullCard = true,
                                 .subPacks = "NonPack:1",
                                 .coins = 4}),
    [](const auto& test) { return std::string(test.param.name); });

// Both arguments hold a type their slot does not expect, so each counts as absent. The pack's 5
// coins are not granted, and the request is answered at once like one with nothing to show.
TEST_F(UnpackFixture, ElementsOfAnotherTypeAreIgnored) {
    BuildScreen();
    const OpenPackAnimationSM::PackList packs{engine::Ref<GachaPack>(&Pack({{5, S}}))};
    // The pack list in the card slot and a text in the pack slot.
    Tessarine::Events::GameEventHandler::Invoke(
        UnpackEventCode::OnUnpackStart,
        {engine::Boxed(packs), engine::Boxed(std::string("pack")), engine::Boxed()});
    EXPECT_FLOAT_EQ(coins->value(), 0);
    EXPECT_EQ(doneCount, 1);
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(UnpackFixture, OffersMakeSubPacksWithoutGrantsUntilTheVideo) {
    BuildScreen();
    // This first request leaves index 0 and 5 coins behind, which lets the later checks show that
    // the index is reset and that the offers add no coins of their own.
    Request(std::nullopt, OpenPackAnimationSM::PackList{engine::Ref<GachaPack>(&Pack({{5, S}}))});
    EXPECT_EQ(controller->FirstNormalPackIndex(), 0);
    // The two Standard cards fall into one group, giving "OfferPack:1". The empty offer still gets
    // a sub-pack with no groups, unlike a normal pack with an empty roll, which gets none.
    const OpenPackAnimationSM::OfferList offers{
        {engine::Ref<GachaPack>(&Pack({{57, S}, {80, S}})), AdsLocation::RVFreeBoxMainScreen},
        {engine::Ref<GachaPack>(&Pack({})), AdsLocation::None}};
    Request(std::nullopt, std::nullopt, offers);
    EXPECT_EQ(Describe(controller->SubPackInfos()), "OfferPack:1,OfferPack:0");
    EXPECT_EQ((*controller->SubPackInfos())[0]->offerRVAdsLocation, AdsLocation::RVFreeBoxMainScreen);
    EXPECT_EQ(controller->FirstNormalPackIndex(), -1) << "an earlier request's packs do not hold this one";
    EXPECT_FLOAT_EQ(coins->value(), 5) << "offered cards wait for the video";
    ASSERT_EQ(controller->CurrentSubPackIndex(), 0) << "the request entered Preparing";
    controller->GrantRewardOfferPack();
    // The total is 142. Multiplying the group's count by its first card would give 5 + 2 x 57 =
    // 119, so the unequal amounts tell the two ways apart.
    EXPECT_FLOAT_EQ(coins->value(), 5 + 57 + 80) << "each member once, not count x the first";
}

// The answer hands out the controller's own list rather than a snapshot. The first request
// delivers it empty; after the second, the list kept from the first answer holds one sub-pack. A
// receiver that needs the old contents later has to copy the elements.
TEST_F(UnpackFixture, TheDeliveredListIsTheOneTheNextRequestEmpties) {
    BuildScreen();
    Request(std::nullopt, std::nullopt);
    ASSERT_EQ(doneCount, 1);
    const SubPackInfoList delivered = done;
    Request(OpenPackAnimationSM::CardList{Coins(3)}, std::nullopt);
    EXPECT_EQ(delivered, controller->SubPackInfos());
    EXPECT_EQ(delivered->size(), 1u);
}

// The single sub-pack at index 0 is already the last, so a further start must log an error and
// leave the index alone. The whole error list is compared, so any other logged error fails the
// test too.
TEST_F(UnpackFixture, StartOpenSubPackPastTheLastChangesNothing) {
    BuildScreen();
    Request(OpenPackAnimationSM::CardList{Coins(3)}, std::nullopt);
    ASSERT_EQ(controller->CurrentSubPackIndex(), 0);
    controller->StartOpenSubPack();
    EXPECT_EQ(controller->CurrentSubPackIndex(), 0);
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"There are no more pack to open"});
}

// --- card texts ---------------------------------------------------------------------------------

struct QuantityCase {
    const char* name;
    std::vector<int32_t> currencies; // amounts of Standard cards, or
    int32_t boosters = 0;            // a count of equal booster cards
    std::string text;
};

class CardTexts : public UnpackFixture, public ::testing::WithParamInterface<QuantityCase> {};

TEST_P(CardTexts, ShowTheGroup) {
    const QuantityCase& c = GetParam();
    OpenPackAnimationSM::CardList cards;
    for (int32_t amount : c.currencies)
        cards.push_back(Coins(amount));
    // The boosters share one type, so they fall into a single group and the text can be read from
    // the first one.
    for (int32_t i = 0; i < c.boosters; ++i)
        cards.push_back(
            templates->Generate<GachaSystem::Core::GachaCard_Booster>({engine::Boxed(PvPBoosterType::Hp)})
                .Cast<GachaCard>());
    const auto groups = GachaSystem::Core::GachaSystemExtension::GroupDuplicate(cards);
    GachaSystem::Core::DuplicateGachaCardsGroup group;
    if (!groups.empty()) group = groups.front();
    // No cards give no groups, so the case without cards uses a default group marked as bonus
    // instead.
    if (groups.empty()) group.isBonusCard = true;
    EXPECT_EQ(CardController::QuantityText(group), c.text);
}

// Currency cards show the sum of their members, other cards their count. 50 + 50 + 50 gives
// "+150", and 57 + 80 gives "+137" where count times the first would give 114. From 12500 the text
// is shortened to "+12.5K".
INSTANTIATE_TEST_SUITE_P(Texts, CardTexts,
                         ::testing::Values(QuantityCase{"ThreeTimesFifty", {50, 50, 50}, 0, "+150"},
                                           QuantityCase{"Rounded", {12500}, 0, "+12.5K"},
                                           QuantityCase{"TwoBoosters", {}, 2, "x2"},
                                           QuantityCase{"MembersDiffer", {57, 80}, 0, "+137"},
                                           QuantityCase{"BonusGroupIsEmpty", {}, 0, "x0"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(UnpackFixture, CardViewTintsByRarityElseTransparent) {
    BuildScreen();
    CardController& view = engine::Instantiate(*cardPrefab, &screen->transform());
    // Only Legendary gets a colour, so the Common card further down has to take the fallback.
    view.backgroundColorDictionary().Add(RarityType::Legendary, engine::Color(1, 0.5f, 0, 1));
    GachaSystem::Core::DuplicateGachaCardsGroup group;
    group.representativeCard = ItemCard(0); // Legendary
    group.cards = {group.representativeCard};
    group.cardsAmount = 1;
    view.Setup(group, true);
    auto* background = view.GetComponent<engine::Image>();
    EXPECT_EQ(background->color(), engine::Color(1, 0.5f, 0, 1));
    EXPECT_TRUE(view.IsAnimationEnded());
    // Only the representative changes; the cards list still holds the first item. The tint and
    // title must therefore follow the representative, while the count stays at one.
    group.representativeCard = ItemCard(1); // Common, not in the table
    view.Setup(group, true);
    // The fallback must overwrite the earlier tint, since the same view is set up twice.
    EXPECT_EQ(background->color(), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(view.sceneObject().transform().Find("Quantity")->GetComponent<engine::RichText>()->text(),
              "x1");
    EXPECT_EQ(view.sceneObject().transform().Find("Title")->GetComponent<engine::RichText>()->text(),
              "item1 shown");
}

} // namespace
