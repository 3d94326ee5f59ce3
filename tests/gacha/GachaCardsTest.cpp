/*
 * Tests the cards a pack hands out: making them from templates, paying out their rewards,
 * comparing them and grouping duplicates. Each test builds on the fixture's template list, which
 * copies the template of the requested card kind and configures the copy from boxed parameters.
 * Results are then read back from the card itself, from the wallets and stored counters it pays
 * into, or from the world's log. The last test goes through the generator component, which needs
 * the same template list before it can make cards.
 */
#include "GachaTestSupport.h"

#include "engine/base/Boxed.h"
#include "engine/storage/Prefs.h"
#include "gacha/GachaCardGenerator.h"
#include "gacha/GachaCard_Booster.h"
#include "gacha/GachaCard_Currency.h"
#include "gacha/GachaCard_GachaItem.h"
#include "gacha/GachaSystemExtension.h"
#include "items/ItemSOExtensions.h"
#include "items/MonoImageItemModule.h"
#include "items/ResourceLocationProvider.h"
#include "items/ShopProductSO.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace GachaSystem::Core;
using gacha_test::Texts;
using X = ItemSOExtensions;

namespace {

// Adds two items to the fixture's templates and sprites. The three helpers return a new configured
// copy on each call, so two calls with the same arguments give two distinct cards.
class GachaCardsTest : public gacha_test::GachaFixture {
protected:
    // The base SetUp must run first, because it registers the types that LoadCards builds from the
    // JSON. LoadCards then fills `templates`, without which the helpers below have nothing to
    // copy.
    void SetUp() override {
        GachaFixture::SetUp();
        LoadCards({
            {"i/Sword.asset.json", gacha_test::ItemJson("Gear", "sword", "Epic")},
            {"i/Shield.asset.json", gacha_test::ItemJson("Gear", "shield", "Common")},
            {"i/Knight.asset.json", gacha_test::ItemJson("Hero", "knight", "Legendary")},
            {"p/Offer.asset.json", R"({"type": "ShopProductSO", "fields": {}})"},
        });
        // Looked up only after LoadCards, as the assets do not exist before it.
        sword = &Asset<GachaItemSO>("i/Sword");
        shield = &Asset<GachaItemSO>("i/Shield");
    }

    // Parameters are matched by position and exact boxed type: an int amount, then a CurrencyType.
    // A third one, the resource location provider, is optional and left out here.
    engine::Ref<GachaCard_Currency> Currency(int amount, CurrencyType type) {
        return templates->Generate<GachaCard_Currency>({engine::Boxed(amount), engine::Boxed(type)});
    }
    engine::Ref<GachaCard_Booster> Booster(PvPBoosterType type) {
        return templates->Generate<GachaCard_Booster>({engine::Boxed(type)});
    }
    // The item is boxed as an engine::Ref, not as a raw pointer. A null item is allowed and gives
    // a card that holds no item.
    engine::Ref<GachaCard_GachaItem> Item(GachaItemSO* item) {
        return templates->Generate<GachaCard_GachaItem>({engine::Boxed(engine::Ref<GachaItemSO>(item))});
    }

    GachaItemSO* sword = nullptr;
    GachaItemSO* shield = nullptr;
};

// The bare cards have the same types as the templates but no item modules, so a setter has nowhere
// to keep its value and each getter falls back to its default.
TEST_F(GachaCardsTest, CardsWithoutModulesGiveDefaultsAndIgnoreSetters) {
    auto& currency = Asset<GachaCard_Currency>("t/BareCurrency");
    currency.Amount(40);
    currency.CurrencyType(CurrencyType::Premium);
    currency.ResourceLocationProvider(std::make_shared<ResourceLocationProvider>());
    // 40 and Premium were set above, both different from the defaults, so reading 0 and Standard
    // shows that the setters did nothing.
    EXPECT_EQ(currency.Amount(), 0);
    EXPECT_EQ(currency.CurrencyType(), CurrencyType::Standard);
    EXPECT_EQ(currency.Icon(), nullptr);

    auto& booster = Asset<GachaCard_Booster>("t/BareBooster");
    // Hp is set because Attack is the default: setting Attack would read back the same whether or
    // not the setter worked.
    booster.BoosterType(PvPBoosterType::Hp);
    EXPECT_EQ(booster.BoosterType(), PvPBoosterType::Attack);
    EXPECT_EQ(booster.GetIconByType(), nullptr);

    auto& item = Asset<GachaCard_GachaItem>("t/BareItem");
    item.GachaItemSO(sword);
    EXPECT_EQ(item.GachaItemSO(), nullptr);
    // The text must cope with a missing item, as ToString is also what the grouping test uses to
    // describe cards.
    EXPECT_EQ(item.ToString(), "GachaItemCard_Null");

    // Granting a card without a reward module gives nothing.
    currency.GrantReward();
    booster.GrantReward();
    item.GrantReward();
    // Coins are the wallet to check, since the bare currency card still reads as Standard and
    // Standard pays coins.
    EXPECT_EQ(coins->value(), 0.0f);
    EXPECT_EQ(X::GetNumOfCards(*sword), 0);
}

// Guards against a shallow copy: if the copy shared modules with its template, configuring one
// card would change all cards made later.
TEST_F(GachaCardsTest, ACurrencyCloneIsConfiguredWhileTheTemplateStaysAsItWas) {
    const auto card = Currency(57, CurrencyType::Premium);
    ASSERT_TRUE(card);
    auto& templateCard = Asset<GachaCard_Currency>("t/CurrencyCard");
    EXPECT_NE(card.get(), &templateCard);
    EXPECT_EQ(card->Amount(), 57);
    EXPECT_EQ(card->CurrencyType(), CurrencyType::Premium);
    EXPECT_EQ(card->Icon().get(), &Asset<engine::Sprite>("t/PremiumIcon"));
    // The template is read after the copy was configured. With shared modules these lines would
    // see 57 and Premium instead.
    EXPECT_EQ(templateCard.Amount(), 0);
    EXPECT_EQ(templateCard.CurrencyType(), CurrencyType::Standard);
    // The template's image module names no thumbnail. The icon is filled in from the currency
    // mapping only when a currency type is set on a card.
    EXPECT_EQ(templateCard.Icon(), nullptr);

    // No provider, and a third parameter that is none, leave the credit unlogged.
    card->GrantReward();
    // An empty box in third place counts as no provider. It does not spoil the first two
    // parameters, so the 3 gems are still paid.
    templates
        ->Generate<GachaCard_Currency>(
            {engine::Boxed(3), engine::Boxed(CurrencyType::Premium), engine::Boxed()})
        ->GrantReward();
    // 57 from the first card and 3 from the second make 60.
    EXPECT_EQ(gems->value(), 60.0f);
    EXPECT_TRUE(changes.empty());

    auto provider = std::make_shared<ResourceLocationProvider>(ResourceLocation::Box, "bronze");
    // The provider is converted to a pointer to its interface before boxing, so the box holds the
    // interface pointer type rather than the concrete one.
    const auto logged = templates->Generate<GachaCard_Currency>(
        {engine::Boxed(10), engine::Boxed(CurrencyType::Standard),
         engine::Boxed(std::shared_ptr<IResourceLocationProvider>(provider))});
    logged->GrantReward();
    // A card is not used up by granting: the second call pays another 10, giving 20 coins and two
    // logged changes.
    logged->GrantReward();
    EXPECT_EQ(coins->value(), 20.0f);
    // Stops the test here if nothing was logged, because changes[0] would then read past the end.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].location, ResourceLocation::Box);
    EXPECT_EQ(changes[0].itemId, "bronze");
}

// Covers the two kinds that depend on other assets: a booster finds its icon and counter through
// the mapping, while an item card takes name, rarity and icon from its item.
TEST_F(GachaCardsTest, BoosterAndItemClonesTakeTheirMappingAndLookLikeTheirItem) {
    const auto hp = Booster(PvPBoosterType::Hp);
    EXPECT_EQ(hp->BoosterType(), PvPBoosterType::Hp);
    EXPECT_EQ(hp->Icon().get(), &Asset<engine::Sprite>("t/HpIcon"));
    EXPECT_EQ(hp->GetIconByType().get(), &Asset<engine::Sprite>("t/HpIcon"));
    hp->GrantReward();
    hp->GrantReward();
    // Each grant adds one to the counter mapped to the card's type, here the one stored under
    // "hpBoosters". The Attack counter must stay at 0.
    EXPECT_EQ(engine::Prefs::GetInt("hpBoosters"), 2);
    EXPECT_EQ(engine::Prefs::GetInt("attackBoosters"), 0);

    const auto card = Item(sword);
    EXPECT_EQ(card->GachaItemSO().get(), sword);
    // ItemJson names an item after its guid plus " shown". The template's own name, "Item", is
    // replaced on the copy only.
    EXPECT_EQ(X::GetDisplayName(*card), "sword shown");
    EXPECT_EQ(X::GetRarityType(*card), RarityType::Epic);
    EXPECT_EQ(card->Icon().get(), &Asset<engine::Sprite>("t/ItemIcon"));
    const auto& templateCard = Asset<GachaCard_GachaItem>("t/ItemCard");
    EXPECT_EQ(templateCard.GachaItemSO(), nullptr);
    EXPECT_EQ(X::GetDisplayName(templateCard), "Item");
    EXPECT_EQ(X::GetRarityType(templateCard), RarityType::Common);
    card->GrantReward();
    // The reward lands on the item asset, not on the card, so it is counted on `sword`.
    EXPECT_EQ(X::GetNumOfCards(*sword), 1);
}

TEST_F(GachaCardsTest, MismatchedParametersGiveAnUnconfiguredCopy) {
    // No conversion is tried: a boxed float is not taken for an int amount, nor a boxed int for a
    // CurrencyType. The caller still gets a card, but one with the template's values.
    const auto currency = templates->Generate<GachaCard_Currency>({engine::Boxed(57.0f), engine::Boxed(1)});
    ASSERT_TRUE(currency);
    EXPECT_EQ(currency->Amount(), 0);
    EXPECT_EQ(currency->CurrencyType(), CurrencyType::Standard);
    const auto booster = templates->Generate<GachaCard_Booster>({engine::Boxed(1)});
    ASSERT_TRUE(booster);
    EXPECT_EQ(booster->BoosterType(), PvPBoosterType::Attack);
    // The type reads Attack, for which the mapping does have an icon, yet the icon is null: the
    // default type alone does not set a thumbnail.
    EXPECT_EQ(booster->Icon(), nullptr);
    const auto item = templates->Generate<GachaCard_GachaItem>({engine::Boxed(std::string("sword"))});
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GachaItemSO(), nullptr);
    // A kind without a template gives none.
    GachaCardTemplates& onlyItems = engine::CreateAsset<GachaCardTemplates>();
    // This list holds only the item template, so asking it for a currency card returns null. That
    // differs from bad parameters, which still give a copy.
    onlyItems.Templates({&Asset<GachaCard>("t/ItemCard")});
    EXPECT_EQ(
        onlyItems.Generate<GachaCard_Currency>({engine::Boxed(1), engine::Boxed(CurrencyType::Standard)}),
        nullptr);
}

TEST_F(GachaCardsTest, AnUnmappedCurrencyKeepsTheThumbnailItHadWithAWarning) {
    // Starts from Standard so that there is an earlier thumbnail to keep. The mapping in the
    // fixture covers Standard and Premium but not Medal.
    const auto card = Currency(5, CurrencyType::Standard);
    card->CurrencyType(CurrencyType::Medal);
    // The type changes even though the icon cannot follow, so after the warning the two no longer
    // match.
    EXPECT_EQ(card->CurrencyType(), CurrencyType::Medal);
    EXPECT_EQ(card->Icon().get(), &Asset<engine::Sprite>("t/StandardIcon"));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning,
                                     "No thumbnail mapped for Medal on the card " + card->name()));
}

TEST_F(GachaCardsTest, EqualityHashAndTextFollowEachKind) {
    // One card is used on both sides of its row below, to show that a card without an item is not
    // even equal to itself.
    const auto nobody = Item(nullptr);
    // `textA` is the expected text of `a` only; the text of `b` is not checked.
    struct Case {
        const char* name;
        engine::Ref<GachaCard> a;
        engine::Ref<GachaCard> b;
        bool equal;
        std::string textA;
    };
    const Case cases[] = {
        {"same currency, other amount", Currency(57, CurrencyType::Standard),
         Currency(80, CurrencyType::Standard), true, "StandardCard57"},
        {"other currency", Currency(57, CurrencyType::Standard), Currency(57, CurrencyType::Premium), false,
         "StandardCard57"},
        {"same booster", Booster(PvPBoosterType::Hp), Booster(PvPBoosterType::Hp), true, "BoosterCardHp"},
        {"other booster", Booster(PvPBoosterType::Attack), Booster(PvPBoosterType::Hp), false,
         "BoosterCardAttack"},
        {"same item, two copies", Item(sword), Item(sword), true, "GachaItemCard_Sword"},
        {"other item", Item(sword), Item(shield), false, "GachaItemCard_Sword"},
        {"no item equals nothing, not even itself", nobody, nobody, false, "GachaItemCard_Null"},
        {"kinds never mix", Currency(1, CurrencyType::Standard), Booster(PvPBoosterType::Attack), false,
         "StandardCard1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a->Equals(c.b.get()), c.equal);
        // Compared in both directions, since equality has to be symmetric, also between different
        // kinds.
        EXPECT_EQ(c.b->Equals(c.a.get()), c.equal);
        // Only equal cards must share a hash. Unequal ones may collide: a Premium currency card
        // and an Hp booster card both hash to 1, as checked below.
        if (c.equal) {
            EXPECT_EQ(c.a->GetHashCode(), c.b->GetHashCode());
        }
        EXPECT_EQ(c.a->ToString(), c.textA);
    }
    // A card without an item hashes to the fixed value -1 instead of reading through the null
    // item.
    EXPECT_EQ(nobody->GetHashCode(), -1);
    EXPECT_EQ(Currency(9, CurrencyType::Premium)->GetHashCode(), 1);
    EXPECT_EQ(Booster(PvPBoosterType::Hp)->GetHashCode(), 1);
}

// Groups are formed by card equality, so the cases mix the same object given twice, separate
// copies of one item, and currency cards that differ only in amount.
TEST_F(GachaCardsTest, GroupingKeepsFirstSeenOrderAndEveryMember) {
    const auto c57 = Currency(57, CurrencyType::Standard);
    const auto c80 = Currency(80, CurrencyType::Standard);
    const auto swordCard = Item(sword);
    const auto shieldCard = Item(shield);
    const auto otherSword = Item(sword);
    const auto attack = Booster(PvPBoosterType::Attack);
    const auto hp = Booster(PvPBoosterType::Hp);
    const auto attack2 = Booster(PvPBoosterType::Attack);
    struct Case {
        const char* name;
        std::vector<engine::Ref<GachaCard>> cards;
        // Per group: the representative's text, the count, the members' texts.
        std::vector<std::string> groups;
        // The number of error lines the call is expected to log.
        int errors;
    };
    // Turns each group into one line, for example "StandardCard57 x2: StandardCard57
    // StandardCard80". A group marked as bonus would gain " bonus" and so fail the comparison, as
    // no expected text has it.
    const auto describe = [](const std::vector<DuplicateGachaCardsGroup>& groups) {
        std::vector<std::string> out;
        for (const auto& g : groups) {
            std::string members;
            for (const auto& card : g.cards)
                members += " " + gacha_test::Text(card);
            out.push_back(gacha_test::Text(g.representativeCard) + " x" + std::to_string(g.cardsAmount) +
                          ":" + members + (g.isBonusCard ? " bonus" : ""));
        }
        return out;
    };
    // In the stack row swordCard counts twice and otherSword once, giving x3, and the shield
    // between them does not split the group. Groups come in the order in which their first card
    // appears.
    const Case cases[] = {
        {"empty", {}, {}, 0},
        {"one currency, two amounts", {c57, c80}, {"StandardCard57 x2: StandardCard57 StandardCard80"}, 0},
        {"a stack and another card of the same item",
         {swordCard, swordCard, shieldCard, otherSword},
         {"GachaItemCard_Sword x3: GachaItemCard_Sword GachaItemCard_Sword GachaItemCard_Sword",
          "GachaItemCard_Shield x1: GachaItemCard_Shield"},
         0},
        {"boosters by type",
         {attack, hp, attack2},
         {"BoosterCardAttack x2: BoosterCardAttack BoosterCardAttack", "BoosterCardHp x1: BoosterCardHp"},
         0},
        {"missing cards are left out", {nullptr, c80, nullptr}, {"StandardCard80 x1: StandardCard80"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per row, so that an error logged by one case is not counted in the next.
        world.log().Clear();
        const auto groups = GachaSystemExtension::GroupDuplicate(c.cards, "Bronze Pack");
        EXPECT_EQ(describe(groups), c.groups);
        const auto errors = world.log().Texts(engine::LogLevel::Error);
        // One error is logged per call, not per missing card: the last row has two nulls and
        // expects 1.
        ASSERT_EQ(static_cast<int>(errors.size()), c.errors);
        if (c.errors > 0) {
            EXPECT_NE(errors[0].find("Bronze Pack"), std::string::npos) << errors[0];
        }
    }
    // The grouped amounts are the members', not count x the first amount.
    const auto groups = GachaSystemExtension::GroupDuplicate({c57, c80});
    // 57 + 80 = 137, while twice the representative's amount would be 114.
    int shown = 0;
    for (const auto& card : groups[0].cards)
        shown += dynamic_cast<GachaCard_Currency&>(*card).Amount();
    EXPECT_EQ(shown, 137);
    // The group holds the very card that was passed in, not a copy.
    EXPECT_EQ(groups[0].cards[1].get(), c80.get());
}

TEST_F(GachaCardsTest, TheGeneratorRepeatsFreshCopiesPerEnumerationAndTurnsNoProductIntoCards) {
    engine::SceneObject& object = engine::SceneObject::Create("Generator");
    auto* generator = object.AddComponent<GachaCardGenerator>();
    // A generator has no templates of its own and needs this list before it can generate cards.
    generator->CardTemplates(templates);
    ASSERT_EQ(GachaCardGenerator::Instance(), generator);

    // The cards are made while the result is walked, not by this call, so walking it twice makes
    // two sets of cards.
    const auto three = generator->GenerateRepeat<GachaCard_Booster>(3, {engine::Boxed(PvPBoosterType::Hp)});
    // Collects addresses to count distinct cards: two passes of three must give 6, whereas a
    // result that kept its cards would give 3.
    std::set<const GachaCard*> made;
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& card : three) {
            ASSERT_TRUE(card);
            EXPECT_EQ(card->BoosterType(), PvPBoosterType::Hp);
            made.insert(card.get());
        }
    }
    EXPECT_EQ(made.size(), 6u);
    // Counted by walking the result; with a repeat count of 0 the loop body must not run at all.
    int none = 0;
    for (const auto& card : generator->GenerateRepeat<GachaCard_Booster>(0, {})) {
        (void)card;
        ++none;
    }
    EXPECT_EQ(none, 0);

    // The offer is loaded with no fields set. The answer is an empty optional, which callers can
    // tell apart from a list without cards.
    EXPECT_FALSE(generator->Generate(Asset<ShopProductSO>("p/Offer")).has_value());
}

} // namespace
