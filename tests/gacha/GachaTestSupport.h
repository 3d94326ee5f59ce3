/*
 * Shared ground for the card and pack tests: item types that content can name, a JSON builder for
 * items, and a fixture with card templates. The fixture works in two steps: SetUp registers types,
 * then a test calls LoadCards with its own files, which are loaded together with the common ones.
 * LoadCards also sets `templates`, the list from which tests generate cards. The Text helpers turn
 * cards into strings so that whole lists can be compared at once.
 */
#pragma once
#include "tests/support/EconomyTestSupport.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Boxed.h"
#include "gacha/GachaCard.h"
#include "gacha/GachaCardTemplates.h"
#include "gacha/GachaItemSO.h"
#include "gacha/GachaPack.h"
#include "gacha/GachaTypes.h"
#include "items/UpgradableItemModule.h"

#include <string>
#include <vector>

namespace GachaTest {

// Gear and characters packs can drop.
class Gear : public GachaItemSO {
public:
    static void Reflect(engine::TypeBuilder<Gear>& t) { t.Base<GachaItemSO>(); }
};
// A second item type without behaviour of its own, so that tests can tell items apart by type as
// well as by guid.
class Hero : public GachaItemSO {
public:
    static void Reflect(engine::TypeBuilder<Hero>& t) { t.Base<GachaItemSO>(); }
};

// An upgrade track of one level: its item is always at its highest level.
class MaxedModule : public UpgradableItemModule {
public:
    int32_t maxUpgradeLevel() const override { return 1; }
    // Empty for each level asked about, so no level of this track demands anything.
    RequirementList GetUpgradeRequirementsOfLevel(int32_t) const override { return {}; }
    static void Reflect(engine::TypeBuilder<MaxedModule>& t) { t.Base<UpgradableItemModule>(); }
};

} // namespace GachaTest

namespace gacha_test {

// A collectable item: `kind` "Gear" or "Hero", a rarity, the arena it is found from, maxed or not.
inline std::string ItemJson(const std::string& kind, const std::string& guid, const std::string& rarity,
                            int foundInArena = 1, bool maxed = false) {
    // The guid also makes the display name: "sword" becomes "sword shown". Arguments are inserted
    // without escaping, so they must not contain quotes. The thumbnail points to "t/ItemIcon",
    // which LoadCards provides.
    std::string modules = R"({"$type": "NameItemModule", "m_DisplayName": ")" + guid + R"( shown"},
        {"$type": "MonoImageItemModule", "m_ThumbnailImage": {"$asset": "t/ItemIcon"}},
        {"$type": "RarityItemModule", "m_RarityType": ")" +
                          rarity + R"("}, {"$type": "CardItemModule"})";
    // Starts with a comma because it extends the module array built above.
    if (maxed) modules += R"(, {"$type": "GachaTest::MaxedModule"})";
    // `kind` is put behind "GachaTest::", so it must name a type in that namespace that SetUp
    // registers; "Gear" becomes "GachaTest::Gear".
    return R"({"type": "GachaTest::)" + kind + R"(", "fields": {"m_guid": ")" + guid +
           R"(", "m_FoundInArena": )" + std::to_string(foundInArena) + R"(, "m_ItemModules": [)" + modules +
           "]}}";
}

// Coins and gems (from the economy fixture), sprites, two booster counters and the three card templates
// with every module their data needs, listed in "t/Templates"; bare cards without modules besides.
class GachaFixture : public economy_test::EconomyTest {
protected:
    // Registers types but loads nothing. The test types come on top of RegisterGachaTypes, which
    // does not cover them, and have to be known before LoadCards reads JSON that names them.
    void SetUp() override {
        EconomyTest::SetUp();
        RegisterGachaTypes();
        engine::Register<GachaTest::Gear>();
        engine::Register<GachaTest::Hero>();
        engine::Register<GachaTest::MaxedModule>();
    }

    // Loads the common assets plus `extra`. Call it once SetUp of this fixture has run;
    // `templates` is null until then.
    void LoadCards(std::vector<engine::ContentFile> extra = {}) {
        // Tests depend on several gaps in this data. The currency mapping has no Medal entry, the
        // templates' image modules have no thumbnail, and the bare cards are missing from
        // "t/Templates", so Generate does not copy them.
        std::vector<engine::ContentFile> files = {
            {"t/StandardIcon.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
            {"t/PremiumIcon.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
            {"t/AttackIcon.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
            {"t/HpIcon.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
            {"t/ItemIcon.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
            {"t/AttackCount.asset.json",
             R"({"type": "PPrefIntVariable", "fields": {"m_Key": "attackBoosters"}})"},
            {"t/HpCount.asset.json", R"({"type": "PPrefIntVariable", "fields": {"m_Key": "hpBoosters"}})"},
            {"t/CurrencyCard.asset.json", R"({"type": "GachaSystem::Core::GachaCard_Currency", "fields": {
                "m_guid": "currencyCard", "m_ItemModules": [{"$type": "CurrencyRewardModule"},
                {"$type": "NameItemModule", "m_DisplayName": "Currency"}, {"$type": "MonoImageItemModule"},
                {"$type": "RarityItemModule"}],
                "currencyTypeMapping": [{"currencyType": "Standard", "thumbnail": {"$asset": "t/StandardIcon"}},
                                        {"currencyType": "Premium", "thumbnail": {"$asset": "t/PremiumIcon"}}]}})"},
            {"t/BoosterCard.asset.json", R"({"type": "GachaSystem::Core::GachaCard_Booster", "fields": {
                "m_guid": "boosterCard", "m_ItemModules": [{"$type": "PvPBoosterRewardModule"},
                {"$type": "MonoImageItemModule"}],
                "boosterTypeMapping": [
                    {"boosterType": "Attack", "icon": {"$asset": "t/AttackIcon"}, "boosterSavingSO": {"$asset": "t/AttackCount"}},
                    {"boosterType": "Hp", "icon": {"$asset": "t/HpIcon"}, "boosterSavingSO": {"$asset": "t/HpCount"}}]}})"},
            {"t/ItemCard.asset.json", R"({"type": "GachaSystem::Core::GachaCard_GachaItem", "fields": {
                "m_guid": "itemCard", "m_ItemModules": [{"$type": "GachaItemCardRewardModule"},
                {"$type": "NameItemModule", "m_DisplayName": "Item"}, {"$type": "MonoImageItemModule"},
                {"$type": "RarityItemModule"}]}})"},
            {"t/BareCurrency.asset.json",
             R"({"type": "GachaSystem::Core::GachaCard_Currency", "fields": {"m_guid": "bareCurrency"}})"},
            {"t/BareBooster.asset.json",
             R"({"type": "GachaSystem::Core::GachaCard_Booster", "fields": {"m_guid": "bareBooster"}})"},
            {"t/BareItem.asset.json",
             R"({"type": "GachaSystem::Core::GachaCard_GachaItem", "fields": {"m_guid": "bareItem"}})"},
            {"t/Templates.asset.json",
             R"({"type": "GachaSystem::Core::GachaCardTemplates", "fields": {"templates": [
                {"$asset": "t/CurrencyCard"}, {"$asset": "t/BoosterCard"}, {"$asset": "t/ItemCard"}]}})"},
        };
        // Extra files go into the same load as the common ones, which lets them refer to assets
        // such as "t/ItemIcon".
        files.insert(files.end(), extra.begin(), extra.end());
        LoadEconomy(std::move(files));
        // Must follow the load, since it looks up an asset that the load creates.
        templates = &persistence_test::Asset<GachaSystem::Core::GachaCardTemplates>("t/Templates");
    }

    // Spares derived tests the namespace of the shared lookup. It returns a reference to the
    // loaded asset itself, so changes made through it are seen by everything that uses that asset.
    template <class T> T& Asset(const std::string& path) { return persistence_test::Asset<T>(path); }

    GachaSystem::Core::GachaCardTemplates* templates = nullptr;
};

// A card's text for comparisons; "null" for a missing card.
inline std::string Text(const engine::Ref<GachaSystem::Core::GachaCard>& card) {
    // Checks for null first, so that a list with missing cards can still be described.
    return card ? card->ToString() : std::string("null");
}

// Keeps order and length: a missing card becomes a "null" entry instead of being dropped, so
// positions in the result match those in `cards`.
inline std::vector<std::string> Texts(const std::vector<engine::Ref<GachaSystem::Core::GachaCard>>& cards) {
    std::vector<std::string> texts;
    for (const auto& card : cards)
        texts.push_back(Text(card));
    return texts;
}

} // namespace gacha_test
