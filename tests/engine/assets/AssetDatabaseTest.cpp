/*
 * Checks the life of data assets, from JSON text through loading, lookup, copying and destruction
 * to unload and quit. Tests hand file texts straight to AssetDatabase::LoadFiles, then look assets
 * up by path and compare a shared log into which the test types write their hook calls. That log
 * makes the order of hooks testable, so tests clear it just before the step they measure. Types
 * have to be registered in a world before content that names them is loaded.
 */
#include "tests/support/ContentTypesTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateMemory.h"
#include "engine/object/Destroy.h"
#include "engine/player/ContentLayer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using namespace ContentTest;
using engine::AssetDatabase;
using engine::ContentFile;

namespace {

class AssetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Content comes from the texts each test passes in, so no real content folder is named.
        engine::InstallContent("/nonexistent");
        RegisterContentTestTypes();
        // Starts the log empty, because tests compare it as a whole.
        Log().clear();
    }
    engine::testing::World m_World;
};

// Builds the JSON text of a CurrencySO file. Currency("gold", 7, "Gold") gives the fields m_Key
// "gold", m_Amount 7 and m_Next as an $asset reference to the path Gold; an empty next leaves
// m_Next out. The key and path are pasted in unescaped, so they must not hold quotes or
// backslashes.
std::string Currency(const std::string& key, int amount, const std::string& next = "") {
    std::string fields = R"("m_Key": ")" + key + R"(", "m_Amount": )" + std::to_string(amount);
    if (!next.empty()) {
        fields += R"(, "m_Next": {"$asset": ")" + next + R"("})";
    }
    return R"({"type": "CurrencySO", "fields": {)" + fields + "}}";
}

} // namespace

TEST_F(AssetDatabaseTest, LoadsInPathOrderReadsAllBeforeEnablingAndResolvesReferencesBothWays) {
    // The files are given in reverse path order and refer to each other, so whichever is read
    // first names an asset that has not been read yet. The text file is skipped without an error
    // and is not counted.
    const auto report = AssetDatabase::LoadFiles({
        {"b/Gems.asset.json", Currency("gems", 5, "a/Gold")},
        {"a/Gold.asset.json", Currency("gold", 100, "b/Gems")},
        {"a/readme.txt", "not content"},
    });
    ASSERT_TRUE(report.ok()) << report.errors.front();
    EXPECT_EQ(report.loaded, 2);
    // Both "after" entries come before the first "enable", so an asset's enable hook can count on
    // every asset of the load having been read.
    EXPECT_EQ(Log(), (std::vector<std::string>{"after Gold", "after Gems", "enable Gold", "enable Gems"}));
    auto* gold = AssetDatabase::Load<CurrencySO>("a/Gold");
    auto* gems = AssetDatabase::Load<CurrencySO>("b/Gems");
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gold->name(), "Gold");
    EXPECT_EQ(gold->assetPath(), "a/Gold");
    EXPECT_EQ(gold->m_Key, "gold");
    // The file sets only m_Amount, so this value shows that the runtime amount was filled from it
    // during the load.
    EXPECT_EQ(gold->m_RuntimeAmount, 100);
    EXPECT_EQ(gold->m_Next.get(), gems);
    EXPECT_EQ(gems->m_Next.get(), gold);
    // The lookup path leaves off the whole .asset.json ending, so a path that keeps .asset finds
    // nothing.
    EXPECT_EQ(AssetDatabase::Find("a/Gold.asset"), nullptr);
}

TEST_F(AssetDatabaseTest, ContentErrorsFailTheFileWithFileAndJsonPath) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"type": "NoSuchSO", "fields": {}})", "x/Bad.asset.json: $.type: unknown type 'NoSuchSO'"},
        {R"({"type": "Counter"})",
         "x/Bad.asset.json: $.type: 'Counter' is not a data asset type content can create"},
        {R"({"type": "CurrencySO", "fields": {"m_Amount": "many"}})",
         "x/Bad.asset.json: $.fields.m_Amount: expected an integer, found a string"},
        {R"({"type": "CurrencySO", "fields": {"m_Colour": 1}})",
         "x/Bad.asset.json: $.fields.m_Colour: unknown field 'm_Colour' of CurrencySO"},
        {R"({"type": "CurrencySO", "fields": {"m_Next": {"$asset": "x/Nowhere"}}})",
         "x/Bad.asset.json: $.fields.m_Next.$asset: missing asset 'x/Nowhere'"},
        {R"({"type": "CurrencySO", "fields": {"m_Next": {"$asset": "a/Sword"}}})",
         "x/Bad.asset.json: $.fields.m_Next: the reference names Sword (ItemSO), which is not a CurrencySO"},
        {R"({"type": "ItemSO", "fields": {"m_Title": "no guid"}})",
         "x/Bad.asset.json: $.fields.m_Guid: the asset has no guid"},
        {R"({"type": "ItemSO", "fields": {"m_Guid": "g-1"}})",
         "x/Bad.asset.json: $.fields.m_Guid: the guid 'g-1' is already used by a/Sword.asset.json"},
        {R"({"type": "CurrencySO", "extra": 1})",
         "x/Bad.asset.json: $.extra: unknown key 'extra' of a data asset file"},
        {R"({"type": )",
         "x/Bad.asset.json: line 1, column 10: malformed JSON: syntax error while parsing value - "
         "unexpected end of input; expected '[', '{', or a literal"},
    };
    for (const auto& c : cases) {
        // Each case gets a world of its own with the types registered again. Without it, Sword's
        // guid from the round before would still be in use and add errors of its own.
        engine::testing::World world;
        RegisterContentTestTypes();
        // Good shows that one broken file does not stop the others. Sword is the wrongly typed
        // target and the holder of guid g-1 in two cases; its path sorts before x/Bad, so the
        // duplicate is reported against Bad.
        const auto report = AssetDatabase::LoadFiles({
            {"x/Bad.asset.json", c.text},
            {"x/Good.asset.json", Currency("good", 1)},
            {"a/Sword.asset.json", R"({"type": "ItemSO", "fields": {"m_Guid": "g-1"}})"},
        });
        // Exactly one error, which also makes the access to errors[0] valid.
        ASSERT_EQ(report.errors.size(), 1u) << c.text;
        EXPECT_EQ(report.errors[0], c.error);
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error,
                                         std::string("Content file failed to load: ") + c.error));
        EXPECT_EQ(AssetDatabase::Find("x/Bad"), nullptr) << "a failed file leaves nothing loaded";
        EXPECT_NE(AssetDatabase::Find("x/Good"), nullptr);
        EXPECT_EQ(report.loaded, 2);
    }
}

// Resources paths start below the resources folder and have no file ending, so Hidden, which lies
// outside that folder, cannot be found. A path that exists but holds another type also gives null.
TEST_F(AssetDatabaseTest, ResourcesAndGlobalConfigurationAssets) {
    AssetDatabase::LoadFiles({{"resources/Corvane/Economy.asset.json", Currency("eco", 3)},
                              {"resources/Corvane/Bank.asset.json", Currency("bank", 4)},
                              {"other/Hidden.asset.json", Currency("hidden", 5)}});
    ASSERT_NE(engine::Resources::Load<CurrencySO>("Corvane/Economy"), nullptr);
    EXPECT_EQ(engine::Resources::Load<CurrencySO>("Corvane/Economy")->m_Key, "eco");
    EXPECT_EQ(engine::Resources::Load<CurrencySO>("Hidden"), nullptr);
    EXPECT_EQ(engine::Resources::Load<ItemSO>("Corvane/Economy"), nullptr);
    const auto all = engine::Resources::LoadAll<CurrencySO>("Corvane");
    ASSERT_EQ(all.size(), 2u);
    // Results come in path order: Bank is first although Economy was passed to LoadFiles first.
    EXPECT_EQ(all[0]->name(), "Bank");
    auto* config = engine::GlobalConfig<CurrencySO>("Corvane/Economy");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config, engine::GlobalConfig<CurrencySO>("Corvane/Economy"));
    EXPECT_EQ(engine::GlobalConfig<CurrencySO>("Corvane/Bank")->m_Key, "bank");
    EXPECT_EQ(engine::GlobalConfig<CurrencySO>("Corvane/Missing"), nullptr);
    // The config was already looked up above. Had GlobalConfig kept that asset past the unload,
    // the lookup below would return the old one and not the one with key "eco2".
    AssetDatabase::UnloadAll();
    AssetDatabase::LoadFiles({{"resources/Corvane/Economy.asset.json", Currency("eco2", 3)}});
    EXPECT_EQ(engine::GlobalConfig<CurrencySO>("Corvane/Economy")->m_Key, "eco2")
        << "a reload is found again";
}

TEST_F(AssetDatabaseTest, CreatedAssetsEnableAtOnceAndDisableWhenDestroyed) {
    CurrencySO& made = engine::CreateAsset<CurrencySO>();
    // The new asset has no name, so the entry ends after the space. No "after" entry appears,
    // since nothing was read from a file.
    EXPECT_EQ(Log(), (std::vector<std::string>{"enable "}));
    engine::Ref<CurrencySO> ref(made);
    engine::DestroyImmediate(made);
    EXPECT_EQ(Log().back(), "disable ");
    EXPECT_FALSE(ref);
}

// Gold refers to itself and Gems refers to Gold, which covers a reference inside the copied asset
// and one that leads out of it.
TEST_F(AssetDatabaseTest, InstantiatedAssetCopiesFieldsAndRemapsSelfReferences) {
    AssetDatabase::LoadFiles(
        {{"Gold.asset.json", Currency("gold", 7, "Gold")}, {"Gems.asset.json", Currency("g", 1, "Gold")}});
    auto* gold = AssetDatabase::Load<CurrencySO>("Gold");
    auto* gems = AssetDatabase::Load<CurrencySO>("Gems");
    Log().clear();
    CurrencySO& copy = engine::Instantiate(*gold);
    EXPECT_EQ(copy.name(), "Gold(Clone)");
    EXPECT_EQ(copy.m_Key, "gold");
    EXPECT_EQ(copy.m_RuntimeAmount, 7);
    EXPECT_EQ(copy.m_Next.get(), &copy) << "a reference to the original itself points at the copy";
    // The clone already has its new name when its first hook runs, and its hooks run in the same
    // order as in a load.
    EXPECT_EQ(Log(), (std::vector<std::string>{"after Gold(Clone)", "enable Gold(Clone)"}));
    CurrencySO& gemsCopy = engine::Instantiate(*gems);
    EXPECT_EQ(gemsCopy.m_Next.get(), gold) << "a reference outside the copy stays";
    // The copy came from no file, so it does not take over the original's path.
    EXPECT_TRUE(copy.assetPath().empty());
}

TEST_F(AssetDatabaseTest, UnloadDisablesEveryLoadedAsset) {
    AssetDatabase::LoadFiles({{"a/A.asset.json", Currency("a", 1)}, {"b/B.asset.json", Currency("b", 1)}});
    engine::Ref<CurrencySO> a(AssetDatabase::Load<CurrencySO>("a/A"));
    Log().clear();
    AssetDatabase::UnloadAll();
    // Assets are disabled in path order, and the reference taken before the unload reads as empty
    // afterwards.
    EXPECT_EQ(Log(), (std::vector<std::string>{"disable A", "disable B"}));
    EXPECT_FALSE(a);
    EXPECT_EQ(AssetDatabase::Find("a/A"), nullptr);
}

// A quit that leaves the templates' memory to the process's end unloads as any other: assets are
// disabled, templates end (references to them read as gone) and a load afterwards starts afresh.
TEST_F(AssetDatabaseTest, AnUnloadKeepingTemplateMemoryEndsEverythingAsAnyOther) {
    const std::vector<ContentFile> files = {
        {"a/A.asset.json", Currency("a", 1)},
        {"t/Box.template.json", R"({"object": {"name": "Box"}})"},
    };
    AssetDatabase::LoadFiles(files);
    engine::Ref<CurrencySO> a(AssetDatabase::Load<CurrencySO>("a/A"));
    engine::Ref<engine::ObjectTemplate> box(AssetDatabase::Load<engine::ObjectTemplate>("t/Box"));
    // The reference has to be live here, or its reading as empty after the unload would prove
    // nothing.
    ASSERT_TRUE(box);
    Log().clear();
    engine::KeepTemplateMemoryAtUnload(true);
    AssetDatabase::UnloadAll();
    EXPECT_EQ(Log(), (std::vector<std::string>{"disable A"}));
    EXPECT_FALSE(a);
    EXPECT_FALSE(box);
    EXPECT_EQ(AssetDatabase::Find("t/Box"), nullptr);
    const auto again = AssetDatabase::LoadFiles(files);
    EXPECT_TRUE(again.ok());
    EXPECT_NE(AssetDatabase::Load<engine::ObjectTemplate>("t/Box"), nullptr);
    // Switches the setting back so it does not carry over into later tests. Only EXPECT checks
    // stand between the two calls, so a failed check still reaches this line.
    engine::KeepTemplateMemoryAtUnload(false);
}

namespace {
// Writes a preference in its end hook, as managers that store their state on destroy do.
class StoresOnDestroy : public engine::Behaviour {
protected:
    void OnDestroy() override {
        // The log entry shows when the hook ran relative to the disabling of assets; the stored
        // value shows whether preferences are saved after it.
        Log().push_back("destroy behaviour");
        engine::Prefs::SetInt("saved-on-destroy", 7);
    }
};
} // namespace

TEST_F(AssetDatabaseTest, QuitEndsSceneObjectsThenDisablesAssetsAndSavesWhatTheEndHooksStored) {
    ASSERT_TRUE(AssetDatabase::LoadFiles({{"a/Gold.asset.json", Currency("gold", 1)}}).ok());
    engine::SceneObject::Create("Manager").AddComponent<StoresOnDestroy>();
    // Lets the new behaviour go through a frame before the log is cleared, so only entries made by
    // the quit remain.
    m_World.Step();
    Log().clear();

    m_World.Quit();

    // Scene objects end first, so their end hooks still run while the assets are enabled.
    EXPECT_EQ(Log(), (std::vector<std::string>{"destroy behaviour", "disable Gold"}));
    engine::Prefs::Reload(); // what reached the file, as the next run reads it
    EXPECT_EQ(engine::Prefs::GetInt("saved-on-destroy", 0), 7);
}

TEST_F(AssetDatabaseTest, AnAssetDestroyedAtRunTimeIsGoneFromLookupsOnceFreed) {
    ASSERT_TRUE(AssetDatabase::LoadFiles({{"a/Gold.asset.json", Currency("gold", 1)}}).ok());
    auto* gold = AssetDatabase::Load<CurrencySO>("a/Gold");
    ASSERT_NE(gold, nullptr);
    engine::DestroyImmediate(gold);
    m_World.Step(); // the ended asset is freed at the end of the frame
    EXPECT_EQ(AssetDatabase::Find("a/Gold"), nullptr);
    EXPECT_EQ(AssetDatabase::Load<CurrencySO>("a/Gold"), nullptr);
    // A new asset may be given the freed one's address. A path entry left behind for that address
    // would make the new asset appear to come from a/Gold.
    auto& fresh = engine::CreateAsset<CurrencySO>();
    EXPECT_EQ(AssetDatabase::PathOf(fresh), nullptr);
}

// A load as large as the game's parses its files on several threads: every file still loads or fails
// with the error and in the order a small load, parsed on one thread, gives it.
TEST_F(AssetDatabaseTest, ALargeLoadReportsEachFileAsASmallOneDoes) {
    // Four kinds of failure: cut-off text, a top level that is not an object, arrays nested 300
    // deep, and an unknown type. They are not listed in path order, so the order of the errors is
    // tested too.
    const std::vector<ContentFile> broken = {
        {"m/Cut.asset.json", R"({"type": )"},
        {"c/List.asset.json", "[1, 2]"},
        {"t/Nested.asset.json", std::string(300, '[') + std::string(300, ']')},
        {"q/Unknown.asset.json", R"({"type": "NoSuchSO", "fields": {}})"},
    };
    std::vector<std::string> alone;
    {
        // The inner scope ends this world before the large load's world is built; only the error
        // texts are kept.
        engine::testing::World world;
        RegisterContentTestTypes();
        alone = AssetDatabase::LoadFiles(broken).errors;
    }
    // Exactly one error per broken file, so the lists compared below match file for file.
    ASSERT_EQ(alone.size(), broken.size());

    engine::testing::World world;
    RegisterContentTestTypes();
    // By path the fillers fall between c/List and m/Cut, so the broken files lie on both sides of
    // the good ones.
    std::vector<ContentFile> files = broken;
    const int fillers = 48;
    for (int i = 0; i < fillers; ++i) {
        // Padding makes the load large enough to be spread over threads.
        files.push_back({"f/Coin" + std::to_string(i) + ".asset.json",
                         Currency("coin" + std::to_string(i), i) + std::string(2000, ' ')});
    }
    const auto report = AssetDatabase::LoadFiles(files);
    // Compares texts and order at once, so errors collected in the order threads finish would fail
    // here.
    EXPECT_EQ(report.errors, alone);
    EXPECT_EQ(report.loaded, fillers);
    // Each coin has its own key and amount, which would expose results stored under another file's
    // path.
    for (int i = 0; i < fillers; ++i) {
        auto* coin = AssetDatabase::Load<CurrencySO>("f/Coin" + std::to_string(i));
        ASSERT_NE(coin, nullptr) << i;
        EXPECT_EQ(coin->m_Key, "coin" + std::to_string(i));
        EXPECT_EQ(coin->m_RuntimeAmount, i);
    }
}
