/*
 * Drives the cheat menu through its buttons and checks what opens, closes or changes in the hero's
 * health and the perk shop. The menu is a UI tree instantiated from a JSON template, in which
 * parts refer to one another by id, while the tests look them up by scene name below the root. A
 * test calls Build first, which makes the level, shop and menu and runs one frame. The
 * parameterised suite loads a game config before Build to see whether developer mode decides if
 * the menu stays active.
 */
#include "levels/debug/Cheats.h"
#include "levels/LevelsTypes.h"
#include "levels/perks/PerkSO.h"
#include "levels/perks/PerkSystem.h"
#include "tests/support/ContentTestSupport.h"
#include "tests/support/EffectTestSupport.h"
#include "tests/support/LevelHeroTestSupport.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "items/CurrencySO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Corvane::RPG::StatType;

class PerkEffect : public Corvane::RPG::ICombatEffectData {
public:
    // Makes a new ProbeEffect per call, so two purchases never share an instance. The owner id is
    // passed on, while the tag and the stats are ignored.
    std::shared_ptr<Corvane::RPG::CombatEffect> GetEffect(Corvane::RPG::CombatEffectTag, int32_t owner,
                                                          const Corvane::RPG::EntityStats*) const override {
        return std::make_shared<EffectTestKit::ProbeEffect>("perk", nullptr, 0.0f, owner);
    }
};

// Builds the JSON of an object with a RectTransform and one more component. The id sits on that
// component, not on the object, so a $ref to "open" resolves to the Button itself. Arguments are
// pasted in unescaped, so a quote inside one would break the JSON.
std::string Object(const std::string& name, const std::string& type, const std::string& id,
                   bool active = true) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "engine::RectTransform"}, {"type": ")" + type + R"(", "id": ")" + id +
           R"("}]})";
}

// Derives all ids from the name: "HP" gives a canvas with id "HPCanvas" and a cheat component with
// id "HP", which the root's button list refers to. The fields text follows a comma after _canvas,
// so it must not be empty; children must already be joined with commas.
std::string Panel(const std::string& name, const std::string& type, const std::string& fields,
                  const std::string& children) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "engine::RectTransform"},
        {"type": "engine::Canvas", "id": ")" +
           name + R"(Canvas"},
        {"type": ")" +
           type + R"(", "id": ")" + name + R"(", "fields": {"_canvas": {"$ref": ")" + name + R"(Canvas"}, )" +
           fields + R"(}}], "children": [)" + children + "]}";
}

// HP and Perk are siblings of List rather than its children, so an open panel can stay visible
// while the list is hidden. Block and List carry their id on the object, because the root refers
// to the object and not to a component.
const std::string k_Menu =
    R"({"object": {"name": "Cheats", "components": [{"type": "engine::RectTransform"},
    {"type": "CheatRoot", "fields": {"_cheatMenuBtn": {"$ref": "open"},
      "_closeCheatMenuBtn": {"$ref": "close"},
      "_cheatMenuTrs": {"$ref": "list"}, "_block": {"$ref": "block"},
      "_cheatButtons": [{"button": {"$ref": "hpEntry"}, "cheat": {"$ref": "HP"}},
        {"button": {"$ref": "perkEntry"}, "cheat": {"$ref": "Perk"}}]}}],
    "children": [)" +
    Object("Open", "engine::Button", "open") + ", " + Object("Close", "engine::Button", "close") + R"(,
      {"name": "Block", "id": "block"},
      {"name": "List", "id": "list", "children": [)" +
    Object("HpEntry", "engine::Button", "hpEntry") + ", " +
    Object("PerkEntry", "engine::Button", "perkEntry") + "]}, " +
    Panel("HP", "CheatPlayerCurrentHP",
          R"("_input": {"$ref": "hpInput"}, "_hpMax": {"$ref": "hpMax"}, "_setBtn": {"$ref": "hpSet"},
                                     "_hideCheatBtn": {"$ref": "hpHide"})",
          Object("HpInput", "engine::InputField", "hpInput") + ", " +
              Object("HpMax", "engine::Text", "hpMax") + ", " + Object("HpSet", "engine::Button", "hpSet") +
              ", " + Object("HpHide", "engine::Button", "hpHide")) +
    ", " +
    Panel("Perk", "CheatAddPerk",
          R"("_input": {"$ref": "perkInput"}, "_perkLog": {"$ref": "perkLog"}, "_addBtn": {"$ref": "perkAdd"},
                                     "_hideCheatBtn": {"$ref": "perkHide"})",
          Object("PerkInput", "engine::InputField", "perkInput") + ", " +
              Object("PerkLog", "engine::Text", "perkLog") + ", " +
              Object("PerkAdd", "engine::Button", "perkAdd") + ", " +
              Object("PerkHide", "engine::Button", "perkHide")) +
    "]}}";

class CheatMenu : public ::testing::Test {
protected:
    // Types are registered before the template is loaded, since the JSON names components by type.
    // Without a hero, level keeps its default value, so such tests must not touch level.hero.
    void Build(bool withHero) {
        RegisterLevelsTypes();
        tiles = LevelHeroKit::MakeTiles(0.0f);
        LevelHeroKit::MakeEffectManager();
        if (withHero) level = LevelHeroKit::MakeLevel({{StatType::MaxHealth, 100.0f}});
        shop = engine::SceneObject::Create("Perks").AddComponent<PerkSystem>();
        // List position and number agree for the last two: perks[1] is number 1 and perks[2] is
        // number 2. "Other" has no number, and the odd spaces in the last name test how the number
        // is read.
        for (const char* name : {"Other", "1PerkSO", " 2 PerkSO"}) {
            auto& perk = engine::CreateAsset<PerkSO>();
            perk.name(name);
            perk.priceByStack = {5.0f};
            perk.effectData = std::make_shared<PerkEffect>();
            shop->perks.emplace_back(&perk);
        }
        persistence_test::LoadContent({{"c/Cheats.template.json", k_Menu}});
        root = &engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("c/Cheats"));
        // One frame lets the menu reach its starting state, with the list and the blocker hidden,
        // before a test looks at it.
        world.Step(1);
    }

    // Inactive objects are searched too, as the list starts hidden. The first match wins, so names
    // below the root must be unique; a misspelt name throws instead of returning null.
    engine::SceneObject& Named(const std::string& name) const {
        for (auto* t : root->GetComponentsInChildren<engine::Transform>(true))
            if (t->sceneObject().name() == name) return t->sceneObject();
        throw std::runtime_error("no " + name);
    }
    // Invokes the callback directly, so it works on a button whose parents are inactive.
    void Click(const std::string& name) { Named(name).GetComponent<engine::Button>()->onClick().Invoke(); }
    bool Shown(const std::string& name) const { return Named(name).activeSelf(); }
    // A panel is opened and closed by its canvas being enabled, so activeSelf would not tell the
    // two states apart.
    bool PanelOpen(const std::string& name) const {
        return Named(name).GetComponent<engine::Canvas>()->enabled();
    }
    engine::InputField& Input(const std::string& name) const {
        return *Named(name).GetComponent<engine::InputField>();
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::testing::World world;
    CurrencySO* tiles = nullptr;
    LevelHeroKit::Level level;
    PerkSystem* shop = nullptr;
    engine::SceneObject* root = nullptr;
};

TEST_F(CheatMenu, PanelsOpenFromTheListAndBringItBack) {
    Build(true);
    EXPECT_FALSE(Shown("List")) << "the menu starts closed";
    EXPECT_FALSE(Shown("Block"));
    EXPECT_FALSE(PanelOpen("HP"));
    Click("Open");
    EXPECT_TRUE(Shown("List"));
    EXPECT_TRUE(Shown("Block"));

    Click("HpEntry");
    EXPECT_TRUE(PanelOpen("HP"));
    EXPECT_FALSE(Shown("List")) << "an open panel hides the list";
    EXPECT_TRUE(Shown("Block")) << "the blocker stays";
    EXPECT_EQ(Named("HpMax").GetComponent<engine::Text>()->text(), "100.0");
    EXPECT_EQ(Input("HpInput").text(), "100.0");

    Input("HpInput").text("abc");
    Click("HpSet");
    EXPECT_TRUE(PanelOpen("HP")) << "input that is not a number keeps the panel open";
    // 250 lies above the maximum of 100, so health ends at 100 and the field is rewritten as
    // "100.0".
    Input("HpInput").text("250");
    Click("HpSet");
    EXPECT_FLOAT_EQ(level.hero->GetCurrentHealth(), 100.0f);
    EXPECT_EQ(Input("HpInput").text(), "100.0") << "the clamped health is shown";
    EXPECT_FALSE(PanelOpen("HP"));
    EXPECT_TRUE(Shown("List")) << "closing a panel brings the list back";

    Click("HpEntry");
    // 40.25 is exact in binary, so one decimal is a true tie: "40.3" shows it is rounded up, where
    // rounding to even would give "40.2". The health itself keeps the unrounded value.
    Input("HpInput").text("40.25");
    Click("HpSet");
    EXPECT_FLOAT_EQ(level.hero->GetCurrentHealth(), 40.25f);
    EXPECT_EQ(Input("HpInput").text(), "40.3");

    Click("Close");
    EXPECT_FALSE(Shown("List"));
    EXPECT_FALSE(Shown("Block"));
}

TEST_F(CheatMenu, APerkIsBoughtByTheNumberInItsName) {
    Build(true);
    // Gives the log one line to show before the cheat has added anything.
    shop->BuyPerk(shop->perks[0].get(), true);
    Click("Open");
    Click("PerkEntry");
    EXPECT_TRUE(PanelOpen("Perk"));
    EXPECT_EQ(Input("PerkInput").text(), "perkID");
    EXPECT_EQ(Named("PerkLog").GetComponent<engine::Text>()->text(), "Other: 1\n");

    Input("PerkInput").text("x");
    Click("PerkAdd");
    EXPECT_TRUE(PanelOpen("Perk")) << "not a number: the panel stays";
    Input("PerkInput").text("2");
    Click("PerkAdd");
    EXPECT_EQ(shop->GetStackCount(shop->perks[2].get()), 1)
        << "\" 2 PerkSO\" reads as 2; the price is not asked";
    EXPECT_EQ(shop->GetStackCount(shop->perks[1].get()), 0);
    EXPECT_FALSE(PanelOpen("Perk"));

    // Opening the panel again rebuilds the log, which now lists the new perk as "2", without the
    // spaces and the "PerkSO" ending.
    Click("PerkEntry");
    EXPECT_EQ(Named("PerkLog").GetComponent<engine::Text>()->text(), "Other: 1\n2: 1\n");
    Input("PerkInput").text("9");
    Click("PerkAdd");
    EXPECT_FALSE(PanelOpen("Perk")) << "the panel closes whether a perk matched or not";
}

TEST_F(CheatMenu, WithoutAHeroTheHealthPanelDoesNotOpen) {
    Build(false);
    Click("Open");
    Click("HpEntry");
    EXPECT_FALSE(PanelOpen("HP"));
    EXPECT_TRUE(Shown("List")) << "the list stays";
    // The number 1 does match a perk here, so the missing hero is what prevents the purchase.
    Click("PerkEntry");
    Input("PerkInput").text("1");
    Click("PerkAdd");
    EXPECT_EQ(shop->GetStackCount(shop->perks[1].get()), 0) << "no hero, no perk";
}

struct DevModeCase {
    const char* name;
    bool devMode;
};

// Inherits the whole fixture, so the same Build runs under both configs.
class CheatDevMode : public CheatMenu, public ::testing::WithParamInterface<DevModeCase> {};

TEST_P(CheatDevMode, TheMenuActsOnlyInDeveloperModeOrADevelopmentBuild) {
    RegisterLevelsTypes();
    // Must come before Build, because the menu has already settled whether it stays active when
    // Build returns.
    persistence_test::LoadContent(
        {{"resources/Corvane/GlobalGameConfig.asset.json",
          std::string(R"({"type": "Corvane::GameManagement::GlobalGameConfigSO", )") +
              R"("fields": {"m_IsDevModeEnabled": )" + (GetParam().devMode ? "true" : "false") + "}}"}});
#ifdef CORVANE_DEBUG
    // With this macro defined, both cases expect a working menu, even the one whose config turns
    // developer mode off.
    const bool acts = true;
#else
    const bool acts = GetParam().devMode;
#endif
    Build(true);
    EXPECT_EQ(AbsCheat::CheatsAllowed(), acts);
    EXPECT_EQ(root->activeSelf(), acts) << "elsewhere the menu deactivates itself";
}

INSTANTIATE_TEST_SUITE_P(Modes, CheatDevMode,
                         ::testing::Values(DevModeCase{"DevModeOn", true}, DevModeCase{"DevModeOff", false}),
                         [](const ::testing::TestParamInfo<DevModeCase>& test) {
                             // The name becomes the test's suffix, so it must be unique and free
                             // of spaces.
                             return std::string(test.param.name);
                         });

} // namespace
