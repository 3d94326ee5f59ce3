/*
 * Builds chapter storages from JSON assets written at run time, then moves positions in and out
 * through integer preferences instead of fields of the storage. The first tests check how stored
 * indices advance and how they reduce to a chapter, a level and a difficulty. The later ones check
 * what reads those positions: combat scaling, a threshold requirement and scene components that
 * take on a chapter's look. The order matters: content is loaded, positions are stored, and then
 * the storage is asked or a component is woken, because answers come from the preferences at that
 * moment.
 */
#include "levels/LevelsTypes.h"
#include "levels/chapters/Requirement_PPrefIndex.h"
#include "levels/chapters/ThemedComponents.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "rpg/effects/ScalableStatModifierEffect.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Compared as raw numbers: with two chapters, (3, 1) and (1, 1) lead to the same content but are
// not equal here. The chapter part may exceed the chapter count.
struct Position {
    int chapter;
    int level;
    bool operator==(const Position&) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Position. A failed EXPECT_EQ then prints "(3, 2)" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Position& p) {
    return out << "(" << p.chapter << ", " << p.level << ")";
}

// A storage over chapters of the given level counts, its four indices under the shipped keys.
class ChapterStorageTest : public ::testing::Test {
protected:
    // Runs before the test body, so the types are registered before Load hands over JSON that
    // names them.
    void SetUp() override { RegisterLevelsTypes(); }

    // Content under `folder`, so that several storages can be loaded in one test.
    ZR_ChapterStorage& Load(const std::vector<int>& levelCounts, const std::string& folder = "c") {
        // Files are stored under "<folder>/<name>.asset.json", while references and the final Load
        // use the same path without that suffix.
        std::vector<engine::ContentFile> files;
        std::string chapters;
        // The key serves as both file name and preference key. The folder is part of the path but
        // not of the key, so all storages loaded in one test read the same four preferences.
        for (const char* key :
             {"CurrentChapterIndex", "CurrentLevelIndex", "SelectedChapterIndex", "SelectedLevelIndex"}) {
            files.push_back(
                {folder + "/" + key + ".asset.json",
                 std::string(R"({"type": "PPrefIntVariable", "fields": {"m_Key": ")") + key + R"("}})"});
        }
        // Load({2, 1}) writes levels C0_L0, C0_L1 and C1_L0, then Chapter0 and Chapter1. A count
        // of 0 leaves a chapter with an empty level list.
        for (size_t c = 0; c < levelCounts.size(); ++c) {
            std::string levels;
            for (int l = 0; l < levelCounts[c]; ++l) {
                const std::string name = "C" + std::to_string(c) + "_L" + std::to_string(l);
                files.push_back(
                    {folder + "/" + name + ".asset.json", R"({"type": "ZR_LevelAsset", "fields": {}})"});
                // The separator goes before each element except the first, which keeps the JSON
                // array free of a trailing comma.
                levels += std::string(l ? ", " : "") + R"({"$asset": ")" + folder + "/" + name + R"("})";
            }
            const std::string chapter = "Chapter" + std::to_string(c);
            // Look returns bare members without braces, so they can be spliced in as further
            // fields after the level list.
            files.push_back({folder + "/" + chapter + ".asset.json",
                             R"({"type": "ZR_ChapterSO", "fields": {"chapterName": ")" + chapter +
                                 R"(", "levels": [)" + levels + "], " + Look(c) + "}}"});
            chapters += std::string(c ? ", " : "") + R"({"$asset": ")" + folder + "/" + chapter + R"("})";
        }
        const auto ref = [&folder](const char* name) {
            return R"({"$asset": ")" + folder + "/" + name + R"("})";
        };
        files.push_back({folder + "/Storage.asset.json",
                         R"({"type": "ZR_ChapterStorage", "fields": {"chapters": [)" + chapters +
                             R"(], "currentChapterIndex": )" + ref("CurrentChapterIndex") +
                             R"(, "currentLevelIndex": )" + ref("CurrentLevelIndex") +
                             R"(, "selectedChapterIndex": )" + ref("SelectedChapterIndex") +
                             R"(, "selectedLevelIndex": )" + ref("SelectedLevelIndex") + "}}"});
        // Levels, chapters, indices and storage go in with one call, so every reference between
        // them can be resolved within the same batch.
        const auto report = engine::AssetDatabase::LoadFiles(std::move(files));
        // An ASSERT would need a function returning void, and this one returns a reference. The
        // streamed message is evaluated only on failure, so front() is not called on an empty
        // error list.
        EXPECT_TRUE(report.ok()) << report.errors.front();
        return *engine::AssetDatabase::Load<ZR_ChapterStorage>(folder + "/Storage");
    }

    // Materials named after their use and the chapter ("Hurdle2"), and fog grey of c tenths.
    static std::string Look(size_t c) {
        // Every material ends in a comma because fogColor always follows the last one.
        std::string look;
        // The chapter number is appended directly to the slot name, so chapter 1 gets "roadMat_11"
        // and "roadMat_21" for the two road slots.
        for (const char* slot : {"skyboxMat", "hurdleMat", "roadMat_1", "roadMat_2", "waterMat"}) {
            look += std::string(R"(")") + slot + R"(": {"name": ")" + slot + std::to_string(c) +
                    R"(", "shaderName": "Standard"}, )";
        }
        // std::to_string writes six decimals, so chapter 1 gives "0.100000" for each of red, green
        // and blue.
        const std::string grey = std::to_string(static_cast<double>(c) / 10.0);
        return look + R"("fogColor": [)" + grey + ", " + grey + ", " + grey + ", 1]";
    }

    // Writes only to the preferences; a storage that is already loaded sees the values at its next
    // read.
    static void Store(Position current, Position selected) {
        engine::Prefs::SetInt("CurrentChapterIndex", current.chapter);
        engine::Prefs::SetInt("CurrentLevelIndex", current.level);
        engine::Prefs::SetInt("SelectedChapterIndex", selected.chapter);
        engine::Prefs::SetInt("SelectedLevelIndex", selected.level);
    }
    // No test expects -99, so a key that was never written shows up as a mismatch and cannot pass
    // for index 0.
    static Position Current() {
        return {engine::Prefs::GetInt("CurrentChapterIndex", -99),
                engine::Prefs::GetInt("CurrentLevelIndex", -99)};
    }
    static Position Selected() {
        return {engine::Prefs::GetInt("SelectedChapterIndex", -99),
                engine::Prefs::GetInt("SelectedLevelIndex", -99)};
    }

    // GoogleTest builds a new fixture object for each test, so each test gets its own world, made
    // before SetUp and gone after the body.
    engine::testing::World world;
};

// One row: the level count of each chapter, both positions before the call and both after it.
// Chapters are uncapped in all four positions.
struct NextLevelCase {
    const char* name;
    std::vector<int> levelCounts;
    Position current, selected;
    Position expectedCurrent, expectedSelected;
};

// Both positions step one level, or to level 0 of the next chapter after a last level; the
// selection is then held at or below the new current position. With counts {3}, current (0, 0)
// becomes (0, 1), and a selection at (0, 1) stays there instead of reaching (0, 2). In the second
// cycle of two chapters, chapter 3 reduces to 3 % 2 = 1, where level 1 is the last, so (3, 1)
// becomes (4, 0).
TEST_F(ChapterStorageTest, GoNextLevelAdvancesTheCurrentPositionAndMovesTheSelectionUpToIt) {
    const NextLevelCase cases[] = {
        {.name = "playing the current level",
         .levelCounts = {3, 3},
         .current = {0, 0},
         .selected = {0, 0},
         .expectedCurrent = {0, 1},
         .expectedSelected = {0, 1}},
        {.name = "the last level of a chapter while playing the current one",
         .levelCounts = {2, 2},
         .current = {0, 1},
         .selected = {0, 1},
         .expectedCurrent = {1, 0},
         .expectedSelected = {1, 0}},
        {.name = "a replay of level 2 of chapter 0 while at (3, 1)",
         .levelCounts = {5, 5, 5, 5},
         .current = {3, 1},
         .selected = {0, 2},
         .expectedCurrent = {3, 2},
         .expectedSelected = {0, 3}},
        {.name = "the same replay when chapter 0 has three levels",
         .levelCounts = {3, 5, 5, 5},
         .current = {3, 1},
         .selected = {0, 2},
         .expectedCurrent = {3, 2},
         .expectedSelected = {1, 0}},
        {.name = "a replay in the current chapter stops at the current position",
         .levelCounts = {5},
         .current = {0, 2},
         .selected = {0, 2},
         .expectedCurrent = {0, 3},
         .expectedSelected = {0, 3}},
        {.name = "a replay of the current chapter's earlier level moves to the next one",
         .levelCounts = {5},
         .current = {0, 3},
         .selected = {0, 0},
         .expectedCurrent = {0, 4},
         .expectedSelected = {0, 1}},
        {.name = "the last replay of a chapter goes to the next chapter's first level",
         .levelCounts = {2, 2, 2},
         .current = {2, 0},
         .selected = {0, 1},
         .expectedCurrent = {2, 1},
         .expectedSelected = {1, 0}},
        {.name = "a replay of a chapter's last level goes to the next chapter's first, behind the current",
         .levelCounts = {2, 2},
         .current = {1, 0},
         .selected = {0, 1},
         .expectedCurrent = {1, 1},
         .expectedSelected = {1, 0}},
        {.name = "a selection ahead of the current position is capped at it",
         .levelCounts = {3},
         .current = {0, 0},
         .selected = {0, 1},
         .expectedCurrent = {0, 1},
         .expectedSelected = {0, 1}},
        {.name = "uncapped indices of a second cycle",
         .levelCounts = {2, 2},
         .current = {3, 1},
         .selected = {3, 1},
         .expectedCurrent = {4, 0},
         .expectedSelected = {4, 0}},
    };
    for (const NextLevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share the four preference keys, so the values of the previous row are cleared
        // first.
        engine::Prefs::DeleteAll();
        // The pointer difference is the row's index: the first row loads under "case0", the next
        // under "case1". Distinct folders keep asset paths of different rows apart.
        ZR_ChapterStorage& storage = Load(c.levelCounts, "case" + std::to_string(&c - cases));
        Store(c.current, c.selected);
        storage.GoNextLevel();
        EXPECT_EQ(Current(), c.expectedCurrent);
        EXPECT_EQ(Selected(), c.expectedSelected);
    }
}

// Five chapters split a stored chapter into remainder and quotient: 7 % 5 = 2 picks the chapter
// and 7 / 5 = 1 is the difficulty. Likewise 10 / 5 = 2 and 11 % 5 = 1.
TEST_F(ChapterStorageTest, IndicesAreReducedByTheChapterCountAndTheCyclesAreTheDifficulty) {
    // Only the third chapter has two levels, so the selected level 1 exists there and in no other
    // chapter.
    ZR_ChapterStorage& storage = Load({1, 1, 2, 1, 1});
    Store({2, 0}, {7, 1});
    EXPECT_EQ(storage.GetSelectedChapterIndex(), 2);
    EXPECT_EQ(storage.GetSelectedChapter()->chapterName, "Chapter2") << "the third in the list";
    EXPECT_EQ(storage.GetSelectedDifficulty(), 1);
    EXPECT_EQ(storage.GetSelectedChapterUncapped(), 7);
    EXPECT_EQ(storage.GetSelectedLevel()->name(), "C2_L1");
    EXPECT_EQ(storage.GetCurrentLevel()->name(), "C2_L0");
    EXPECT_EQ(storage.GetCurrentDifficulty(), 0);
    EXPECT_EQ(storage.GetDifficulty(10), 2);
    EXPECT_EQ(storage.GetBaseChapterIndex(11), 1);
    EXPECT_FALSE(storage.IsPlayingCurrentLevel())
        << "chapter 7 and chapter 2 show the same content, yet differ";

    // Every access goes to the store: a value written there is read at once.
    engine::Prefs::SetInt("SelectedChapterIndex", 2);
    engine::Prefs::SetInt("SelectedLevelIndex", 0);
    // Both positions are now (2, 0) in the preferences, and no reload or refresh was needed for
    // the storage to notice.
    EXPECT_TRUE(storage.IsPlayingCurrentLevel());
    EXPECT_EQ(storage.GetSelectedChapterUncapped(), 2);
}

// With no chapters there is no count to divide by: the index comes back as stored, the difficulty
// is 0 and lookups give null.
TEST_F(ChapterStorageTest, WithoutChaptersTheIndicesStayAndTheDifficultyIsZero) {
    ZR_ChapterStorage& storage = Load({});
    Store({4, 1}, {3, 0});
    EXPECT_EQ(storage.GetCurrentChapterIndex(), 4);
    EXPECT_EQ(storage.GetSelectedChapterIndex(), 3);
    EXPECT_EQ(storage.GetSelectedDifficulty(), 0);
    EXPECT_EQ(storage.GetSelectedChapter(), nullptr);
    EXPECT_EQ(storage.GetSelectedLevel(), nullptr);
}

TEST_F(ChapterStorageTest, TheSelectedChapterScalesCombatEffectsWhileTheStorageIsLoaded) {
    using Corvane::RPG::ScalableStatModifierEffect;
    ZR_ChapterStorage& storage = Load({2, 2});
    Store({5, 0}, {5, 0});
    // With two chapters 5 reduces to 1, which would give a factor of 2. The expected 6 = 5 + 1
    // therefore shows that the raw index counts.
    EXPECT_FLOAT_EQ(ScalableStatModifierEffect::Data::GetCurrentScaleFactor(), 6.0f)
        << "the uncapped selected chapter + 1";
    engine::Prefs::SetInt("SelectedChapterIndex", 1);
    EXPECT_FLOAT_EQ(ScalableStatModifierEffect::Data::GetCurrentScaleFactor(), 2.0f);
    // Destroyed immediately because the next line reads the factor with no frame in between. With
    // the storage gone the factor falls back to 1; the reference must not be used after this.
    engine::DestroyImmediate(storage);
    EXPECT_FLOAT_EQ(ScalableStatModifierEffect::Data::GetCurrentScaleFactor(), 1.0f);
}

TEST_F(ChapterStorageTest, PPrefIndexRequirementIsMetAtOrAboveItsThreshold) {
    ZR_ChapterStorage& storage = Load({1});
    Requirement_PPrefIndex requirement;
    // The requirement gets the storage's own variable, whose key is "CurrentChapterIndex". Writing
    // that key below changes the amount it reads without setting it up again.
    requirement.pPrefIndex(storage.currentChapterIndex);
    requirement.requiredAmountOfPPrefIndex(2);
    const struct {
        int stored;
        bool met;
    } cases[] = {{0, false}, {1, false}, {2, true}, {9, true}};
    // The threshold is inclusive: 1 fails against 2, while 2 itself passes.
    for (const auto& c : cases) {
        engine::Prefs::SetInt("CurrentChapterIndex", c.stored);
        EXPECT_EQ(requirement.currentAmountOfPPrefIndex(), c.stored);
        EXPECT_EQ(requirement.IsMeetRequirement(), c.met) << c.stored;
        requirement.ExecuteRequirement();
        EXPECT_EQ(engine::Prefs::GetInt("CurrentChapterIndex", -1), c.stored) << "executing spends nothing";
    }
    Requirement_PPrefIndex unset;
    EXPECT_TRUE(unset.IsMeetRequirement()) << "no variable reads 0, and the threshold is 0";
}

// The themed components paint what they are given at creation, from the selected chapter.
TEST_F(ChapterStorageTest, ThemedComponentsApplyTheSelectedChaptersLookAtCreation) {
    ZR_ChapterStorage& storage = Load({1, 1, 1});
    Store({0, 0}, {4, 0}); // chapter 4 of 3 shows chapter 1
    const engine::Ref<ZR_ChapterStorage> ref(&storage);

    engine::SceneObject& road = engine::SceneObject::Create("Road");
    auto* roadRenderer = road.AddComponent<engine::MeshRenderer>();
    // One material fills every slot, so a pointer comparison later tells an untouched slot from a
    // painted one.
    const auto keep = std::make_shared<engine::Material>("Standard");
    roadRenderer->sharedMaterials({keep, keep, keep});
    engine::SceneObject& hurdle = engine::SceneObject::Create("Hurdle");
    auto* hurdleRenderer = hurdle.AddComponent<engine::MeshRenderer>();
    engine::SceneObject& pool = engine::SceneObject::Create("Pool");
    auto* poolRenderer = pool.AddComponent<engine::MeshRenderer>();
    std::vector<engine::Ref<engine::SceneObject>> entries;
    for (int i = 0; i < 3; ++i)
        entries.emplace_back(&engine::SceneObject::Create("Entry" + std::to_string(i)));

    // Components are added inactive so that their fields are set before their creation hook.
    engine::SceneObject& themes = engine::SceneObject::Create("Themes");
    themes.SetActive(false);
    auto* roadTheme = themes.AddComponent<ThemedRoadRenderer>();
    roadTheme->_renderer = engine::Ref<engine::Renderer>(roadRenderer);
    // The slots run against the order of the materials, roadMat_1 to slot 2 and roadMat_2 to slot
    // 0, so a component that ignored these indices would fail. Both must lie within the three
    // slots set above.
    roadTheme->roadIndex_1 = 2;
    roadTheme->roadIndex_2 = 0;
    auto* hurdleTheme = themes.AddComponent<ThemedHurdleRenderer>();
    hurdleTheme->_renderer = engine::Ref<engine::Renderer>(hurdleRenderer);
    auto* poolTheme = themes.AddComponent<ThemedPoolRenderer>();
    poolTheme->_renderer = engine::Ref<engine::Renderer>(poolRenderer);
    auto* enable = themes.AddComponent<ThemedEnableGameObject>();
    enable->_objectsToEnable = entries;
    auto* sky = themes.AddComponent<ThemedSkybox>();
    for (ThemedComponent* theme :
         std::initializer_list<ThemedComponent*>{roadTheme, hurdleTheme, poolTheme, enable, sky}) {
        theme->chapterStorage(ref);
    }
    // Activation runs the creation hooks, so the renderers, indices, entries and storage all have
    // to be set by this point.
    themes.SetActive(true);

    // An ASSERT, since the lines below index slots up to 2.
    ASSERT_EQ(roadRenderer->sharedMaterials().size(), 3u);
    EXPECT_EQ(roadRenderer->sharedMaterials()[2]->name(), "roadMat_11");
    EXPECT_EQ(roadRenderer->sharedMaterials()[1], keep) << "the other slots stay";
    EXPECT_EQ(roadRenderer->sharedMaterials()[0]->name(), "roadMat_21");
    EXPECT_EQ(hurdleRenderer->sharedMaterial()->name(), "hurdleMat1");
    EXPECT_EQ(poolRenderer->sharedMaterial()->name(), "waterMat1");
    // Only the entry at the reduced index stays on: 4 % 3 = 1, so entries 0 and 2 are switched
    // off.
    EXPECT_FALSE(entries[0]->activeSelf());
    EXPECT_TRUE(entries[1]->activeSelf());
    EXPECT_FALSE(entries[2]->activeSelf());
    // An ASSERT, since the pointer is dereferenced on the next line.
    ASSERT_NE(engine::RenderSettings::skybox, nullptr);
    EXPECT_EQ(engine::RenderSettings::skybox->name(), "skyboxMat1");
    EXPECT_TRUE(engine::RenderSettings::fog);
    // Look writes a fog colour but neither a mode nor distances, so these values do not come from
    // the test's content.
    EXPECT_EQ(engine::RenderSettings::fogMode, engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance, 30.0f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 130.0f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogColor.r, 0.1f);

    // Applied once: a later change of the selection shows only in new components.
    engine::Prefs::SetInt("SelectedChapterIndex", 2);
    // The store already says chapter 2, yet the renderer keeps the material of chapter 1.
    EXPECT_EQ(hurdleRenderer->sharedMaterial()->name(), "hurdleMat1");
}

// Chapter 3 of four is valid for the storage, but the list has only entries 0 and 1. No entry
// matches, so both go off and nothing is read past the end.
TEST_F(ChapterStorageTest, ThemedEnableGameObjectTurnsEveryEntryOffWhenTheSelectionIsPastTheList) {
    ZR_ChapterStorage& storage = Load({1, 1, 1, 1});
    Store({3, 0}, {3, 0});
    std::vector<engine::Ref<engine::SceneObject>> entries;
    for (int i = 0; i < 2; ++i)
        entries.emplace_back(&engine::SceneObject::Create("Entry" + std::to_string(i)));
    engine::SceneObject& holder = engine::SceneObject::Create("Holder");
    holder.SetActive(false);
    auto* enable = holder.AddComponent<ThemedEnableGameObject>();
    enable->_objectsToEnable = entries;
    enable->chapterStorage(engine::Ref<ZR_ChapterStorage>(&storage));
    holder.SetActive(true);
    EXPECT_FALSE(entries[0]->activeSelf());
    EXPECT_FALSE(entries[1]->activeSelf());
}

} // namespace
