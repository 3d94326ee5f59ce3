/*
 * Drives the skill-tree page, its rows, nodes and popups, the tab that opens it and the forced
 * first upgrades through frames of a test world. TreeFiles writes two trees as JSON assets, Load
 * turns them into objects, and Build wires inactive templates into a page and activates it. Load
 * has to run before Build, because the templates take the sprites, trees and chapter variable that
 * Load stores in the fixture. Saved state such as the reached chapter, coins, claims and tutorial
 * flags is mostly set before Build, so the page meets it on its first frames. The tests then read
 * heights, child order, ready nodes and overlay state, counting frames exactly where timing
 * matters.
 */
#include "levels/skilltree/SkillTreeUI.h"
#include "levels/FTUEHelper.h"
#include "levels/LevelsTypes.h"
#include "levels/skilltree/SkillTreeWidgets.h"
#include "services/loading/LoadingCanvas.h"
#include "tests/support/DesignEventTestSupport.h"
#include "tests/support/EconomyTestSupport.h"
#include "tests/support/FTUEOverlayTestSupport.h"
#include "tests/support/SkillTreeTestSupport.h"

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefIntVariable.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"
#include "rpg/skilltree/SkillTreeSectionBasedSO.h"
#include "ui/navigation/QuindleDockerEventCode.h"
#include "ui/visibility/CustomCanvasGroupVisibility.h"
#include "ui/widgets/GrayscaleUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::RPG::SkillTreeNodeSO;
using Corvane::RPG::SkillTreeNodeUI;
using Corvane::RPG::SkillTreeSectionBasedSO;
using engine::SceneObject;
using Status = SkillTreeNodeUI::Status;

// With these sizes a path of n nodes needs 30 + n * (100 + 20), so three nodes give 390 and two
// give 270.
constexpr float k_NodeHeight = 100.0f;
constexpr float k_Spacing = 20.0f;
constexpr float k_Padding = 30.0f;
// Row gives this height to every row template, but it is expected as the final height only for the
// coming-soon row, which has no paths to measure.
constexpr float k_ComingSoonHeight = 250.0f;

// Without a parent the object becomes a root. The RectTransform is added here because callers read
// it back and size it without checking for null.
SceneObject& Ui(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject& object = SceneObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
    object.AddComponent<engine::RectTransform>();
    return object;
}

// Returns the component rather than the object; callers that need the object go back through
// sceneObject(), as the buy button does to get its image.
template <class T> T* UiChild(const std::string& name, SceneObject& parent) {
    return Ui(name, &parent).AddComponent<T>();
}

// Two trees of three sections, A with 3, 2 and 2 nodes and B with 1, 2 and 1, every node 10 coins for
// "Attack Up". Section 0 is open; sections 1 and 2 ask for the given chapters.
struct TreeContent {
    // Prefix of the asset paths and of the node guids. Give each new test its own folder: assets
    // can outlast a test within the process, and a repeated folder would mix its nodes with those
    // of an earlier one.
    std::string folder;
    // Compared with the reached chapter; an equal value already opens the section, and 0 leaves it
    // open from the start.
    int chapterOfSection1;
    int chapterOfSection2;
};

// NodeName('A', 1, 0) gives "A1_0". The same string is the asset's file name, the end of its guid
// and the name that Ready() reports, so the expectations depend on this format.
std::string NodeName(char tree, int section, int index) {
    return std::string(1, tree) + std::to_string(section) + "_" + std::to_string(index);
}

// Builds the text from the inside out: node files first, then the list of node references for a
// section, then the sections of a tree. The references are asset paths, so they must match the
// file names pushed for the nodes.
std::vector<engine::ContentFile> TreeFiles(const TreeContent& content) {
    const std::string& f = content.folder;
    // The asset path differs per folder but the key is "Chapter" in all of them.
    std::vector<engine::ContentFile> files = {
        {f + "/Chapter.asset.json", R"({"type": "PPrefIntVariable", "fields": {"m_Key": "Chapter"}})"}};
    // The effects are shared by every content of the process.
    if (engine::AssetDatabase::Load<engine::DataAsset>("st/AtkUp") == nullptr) {
        // Added only when the load above finds nothing, so a second content in the same process
        // does not supply the shared effect files again.
        auto effects = skilltree_test::EffectFiles();
        files.insert(files.end(), effects.begin(), effects.end());
    }
    for (const char tree : {'A', 'B'}) {
        // The longer of the two paths decides a row's height, so the rows are sized for 3, 2 and 2
        // nodes, and row 0 is the only one where tree A and tree B differ by two nodes.
        const std::vector<int> counts = tree == 'A' ? std::vector<int>{3, 2, 2} : std::vector<int>{1, 2, 1};
        std::string sections;
        for (int s = 0; s < 3; ++s) {
            std::string nodes;
            for (int i = 0; i < counts[static_cast<std::size_t>(s)]; ++i) {
                const std::string name = NodeName(tree, s, i);
                // The guid joins folder and name, for example "snapA1_0", which keeps nodes of the
                // same name in different folders apart. The line breaks inside the raw strings
                // fall between JSON tokens and do not alter any value.
                files.push_back(
                    {f + "/" + name + ".asset.json",
                     R"({"type": "Corvane::RPG::SkillTreeNodeSO", "fields": {"m_guid": ")" + f + name +
                         R"(", "m_ItemModules": [{"$type": "Corvane::RPG::SkillTreeNodeRewardModule",
                         "_rewardEffect": {"$asset": "st/AtkUp"}, "_persistentCombatEffectsSO": {"$asset":
                         "st/Store"}}, {"$type": "UnlockableItemModule", "m_UnlockRequirementTree": {
                         "$type": "Requirement_Currency", "m_RequiredAmountOfCurrency": 10,
                         "m_CurrencyType": "Standard"}}]}})"});
                // The comma goes before every entry but the first, since JSON allows no trailing
                // one. The explicit std::string is needed because two character pointers cannot be
                // added.
                nodes += (i ? ", " : "") + std::string(R"({"$asset": ")") + f + "/" + name + "\"}";
            }
            // For section 0 this picks the chapter of section 2, which has no effect because its
            // lock text is empty.
            const int chapter = s == 1 ? content.chapterOfSection1 : content.chapterOfSection2;
            // Section 0 gets no UnlockRequirement field at all, rather than a requirement of
            // chapter 0. The other two point to the Chapter asset of the same folder, so setting
            // that one variable opens or shuts both trees.
            const std::string lock = s == 0
                                         ? std::string()
                                         : R"("UnlockRequirement": {"$type": "Requirement_PPrefIndex",
                "m_RequiredAmountOfPPrefIndex": )" +
                                               std::to_string(chapter) + R"(, "m_PPrefIndex": {"$asset": ")" +
                                               f + R"(/Chapter"}}, )";
            sections += (s ? ", " : "") + std::string("{") + lock + R"("NodeSOs": [)" + nodes + "]}";
        }
        files.push_back({f + "/Tree" + tree + ".asset.json",
                         R"({"type": "Corvane::RPG::SkillTreeSectionBasedSO", "fields": {"_sections": [)" +
                             sections + "]}}"});
    }
    return files;
}

// The skill-tree page of the main scene, built from templates made in code: scroll view > viewport >
// content > rows, a lock background and a coming-soon box, the sprites of the three statuses.
class SkillTreeUIFixture : public economy_test::EconomyTest {
protected:
    // The types are registered before any test calls Load, whose JSON names them as strings.
    // Clearing the prefs keeps stored values of an earlier test from leaking into this one.
    void SetUp() override {
        economy_test::EconomyTest::SetUp();
        RegisterLevelsTypes();
        engine::Register<design_event_test::RecordingSink>();
        engine::Prefs::DeleteAll();
    }

    // Call once per test, before Build and before touching the chapter, Node() or the trees.
    void Load(const TreeContent& content) {
        LoadEconomy(TreeFiles(content));
        folder = content.folder;
        treeA = &persistence_test::Asset<SkillTreeSectionBasedSO>(folder + "/TreeA");
        treeB = &persistence_test::Asset<SkillTreeSectionBasedSO>(folder + "/TreeB");
        chapter = &persistence_test::Asset<PPrefIntVariable>(folder + "/Chapter");
        // The loop variable is a reference to the pointer, so the array itself is filled. The
        // sprites carry no picture; tests tell them apart by address.
        for (auto*& sprite : statusSprites)
            sprite = &engine::CreateAsset<engine::Sprite>();
        buySprite = &engine::CreateAsset<engine::Sprite>();
    }

    SkillTreeNodeSO& Node(char tree, int section, int index) const {
        return persistence_test::Asset<SkillTreeNodeSO>(folder + "/" + NodeName(tree, section, index));
    }
    // Finds the widget built for a node asset, so it is useful only after Build has run its
    // frames. The result is null when there is no widget or it is of another type, because
    // dynamic_cast passes null through.
    static SkillTreeNode* Widget(const SkillTreeNodeSO& node) {
        return dynamic_cast<SkillTreeNode*>(SkillTreeNodeUI::GetNodeUIBySO(&node));
    }

    // The object is switched off before any component is added and is never switched on here, so
    // it stays a template while its references are wired. All three row templates share it as the
    // node prefab.
    SkillTreeNode& NodeTemplate() {
        SceneObject& object = Ui("NodeTemplate");
        object.SetActive(false);
        object.GetComponent<engine::RectTransform>()->sizeDelta({80.0f, k_NodeHeight});
        auto* node = object.AddComponent<SkillTreeNode>();
        node->_valueText = engine::Ref<engine::RichText>(UiChild<engine::RichText>("Value", object));
        node->_grayscaleUI = engine::Ref<GrayscaleUI>(object.AddComponent<GrayscaleUI>());
        node->_grayscaleUI->grayscaleMat = std::make_shared<engine::Material>();
        // The status value is used as the index into statusSprites, so the three statuses must
        // stay within 0 to 2. The tests rely on 0 for RequirementNotMet and 1 for RequirementMet.
        for (const Status status : {Status::RequirementNotMet, Status::RequirementMet, Status::Claimed})
            node->spriteTable.Item(status,
                                   engine::Ref<engine::Sprite>(statusSprites[static_cast<int>(status)]));
        SceneObject& popupObject = Ui("Popup", &object);
        auto* popup = popupObject.AddComponent<SkillTreeNodePopup>();
        SceneObject& buttons = Ui("Buttons", &popupObject);
        auto* buy = UiChild<engine::Button>("Buy", buttons);
        // The button carries its own sprite so that the forced-upgrade test can tell whether the
        // mask highlights the node or the buy button.
        popup->_buyButtonImage = engine::Ref<engine::Image>(buy->sceneObject().AddComponent<engine::Image>());
        popup->_buyButtonImage->sprite(engine::Ref<engine::Sprite>(buySprite));
        popup->_unlockChapterText =
            engine::Ref<engine::RichText>(UiChild<engine::RichText>("Chapter", popupObject));
        popup->_unlockPreviousNodeText =
            engine::Ref<engine::RichText>(UiChild<engine::RichText>("Previous", popupObject));
        Corvane::RPG::SkillTreeNodeClaimPopup::Parts popupParts;
        popupParts.titleText = UiChild<engine::RichText>("Title", popupObject);
        popupParts.valueText = UiChild<engine::RichText>("PopupValue", popupObject);
        popupParts.priceText = UiChild<engine::RichText>("Price", popupObject);
        // Copied at this moment, so a test has to set showLevel before it calls Build.
        popupParts.showLevel = showLevel;
        popupParts.claimedIcon = UiChild<engine::Image>("PopupClaimed", popupObject);
        // The group sits on the parent of the buy button; tests check whether that object is
        // active to learn if buying is offered.
        popupParts.buttonsCanvasGroup = buttons.AddComponent<engine::CanvasGroup>();
        popupParts.claimByCurrencyButton = buy;
        popup->parts(std::move(popupParts));
        SkillTreeNodeUI::Parts parts;
        parts.claimedIcon = UiChild<engine::Image>("Claimed", object);
        parts.readyIcon = UiChild<engine::Image>("Ready", object);
        parts.backgroundOuterImage = UiChild<engine::Image>("Outer", object);
        parts.claimPopup = popup;
        node->parts(std::move(parts));
        return *node;
    }

    // Makes an inactive row template with one path per tree. Zero paths gives the coming-soon row,
    // and first adds the component that runs the forced upgrades.
    SkillTreeSectionUI& Row(const std::string& name, int paths, SkillTreeNode& node, bool first = false) {
        SceneObject& object = Ui(name);
        object.SetActive(false);
        auto* row = object.AddComponent<SkillTreeSectionUI>();
        row->_originalHeight = k_ComingSoonHeight;
        row->_chapterIndexTxt =
            engine::Ref<engine::RichText>(UiChild<engine::RichText>("ChapterIndex", object));
        Corvane::RPG::SkillTreeSectionBasedSectionUI::Parts parts;
        for (int p = 0; p < paths; ++p) {
            SceneObject& pathObject = Ui(name + "Path" + std::to_string(p), &object);
            // The path is 400 high, which is the value a completely filled path is expected to
            // reach.
            pathObject.GetComponent<engine::RectTransform>()->sizeDelta({100.0f, 400.0f});
            auto* path = pathObject.AddComponent<SkillTreePathUI>();
            // Nodes has to be created before Fill: it becomes child 0 of the path and Fill child
            // 1, and the Fill() helper reads child 1 by index.
            SceneObject& nodes = Ui("Nodes", &pathObject);
            auto* layout = nodes.AddComponent<engine::VerticalLayoutGroup>();
            layout->spacing = k_Spacing;
            // Only the bottom padding is set, so the padding counts once in the row height.
            layout->padding.bottom = static_cast<int>(k_Padding);
            path->nodeUIPrefab(engine::Ref<SkillTreeNodeUI>(&node));
            path->nodesContainer(nodes.GetComponent<engine::RectTransform>());
            path->layoutGroup(layout);
            path->fill(Ui("Fill", &pathObject).GetComponent<engine::RectTransform>());
            parts.pathUIs.emplace_back(path);
            // The forcing component goes on the row but points to the nodes of path 0, so the
            // forced upgrades run along tree A and leave tree B alone.
            if (first && p == 0) {
                auto* forcing = object.AddComponent<FTUESkillTreeFirstSection>();
                forcing->nodesContainer =
                    engine::Ref<engine::RectTransform>(nodes.GetComponent<engine::RectTransform>());
            }
        }
        parts.lockedIcon = UiChild<engine::Image>("Locked", object);
        parts.unlockRequirementBackgroundImage = UiChild<engine::Image>("Background", object);
        parts.unlockRequirementText = UiChild<engine::RichText>("Requirement", object);
        parts.unlockedText = UiChild<engine::RichText>("Unlocked", object);
        row->parts(std::move(parts));
        return *row;
    }

    // The page, started; its build takes two frames (run them with `settle`).
    void Build(bool settle = true) {
        SkillTreeNode& node = NodeTemplate();
        SkillTreeSectionUI& first = Row("FirstRow", 2, node, true);
        SkillTreeSectionUI& plain = Row("Row", 2, node);
        SkillTreeSectionUI& soon = Row("ComingSoon", 0, node);

        SceneObject& view = Ui("ScrollView");
        view.SetActive(false);
        scroll = view.AddComponent<engine::ScrollRect>();
        // The content stays where the screen puts it.
        scroll->movementType = engine::MovementType::Unrestricted;
        scroll->inertia = false;
        SceneObject& viewport = Ui("Viewport", &view);
        SceneObject& content = Ui("Content", &viewport);
        container = content.GetComponent<engine::RectTransform>();
        // Neither coordinate is zero, so a test can tell a view that stayed at (7, 55) from one
        // that was moved, and can see that a snap changes y but keeps x.
        container->anchoredPosition({7.0f, 55.0f});
        scroll->content = engine::Ref<engine::RectTransform>(container);
        scroll->viewport = engine::Ref<engine::RectTransform>(viewport.GetComponent<engine::RectTransform>());
        // Created under the content before any row exists; the order test expects it to remain
        // child 0 after the rows are added.
        lockBG = Ui("LockBG", &content).GetComponent<engine::RectTransform>();
        box = &Ui("ComingSoonBox");

        SceneObject& page = Ui("Page");
        page.SetActive(false);
        group = page.AddComponent<engine::CanvasGroup>();
        auto* visibility = page.AddComponent<CustomCanvasGroupVisibility>();
        visibility->canvasGroup(engine::Ref<engine::CanvasGroup>(group));
        // With no animation time, showing or hiding needs no more than the next update to take
        // effect.
        visibility->showAnimationTime(0.0f);
        visibility->hideAnimationTime(0.0f);
        screen = page.AddComponent<SkillTreeUI>();
        screen->visibilityController = engine::Ref<CustomCanvasGroupVisibility>(visibility);
        // The position in this list is the path index within a row: 0 is tree A, 1 is tree B. It
        // also matches the order of names that Ready() is expected to give.
        screen->_skillTreeSOs = {engine::Ref<SkillTreeSectionBasedSO>(treeA),
                                 engine::Ref<SkillTreeSectionBasedSO>(treeB)};
        screen->_firstSectionUIPrefab = engine::Ref<SkillTreeUI::SectionUI>(&first);
        screen->_sectionUIPrefab = engine::Ref<SkillTreeUI::SectionUI>(&plain);
        screen->_comingSoonSectionUIPrefab = engine::Ref<SkillTreeUI::SectionUI>(&soon);
        screen->_sectionsContainer = engine::Ref<engine::RectTransform>(container);
        screen->_scrollView = engine::Ref<engine::ScrollRect>(scroll);
        screen->lockBG = engine::Ref<engine::RectTransform>(lockBG);
        screen->commingSoonBox = engine::Ref<SceneObject>(box);
        screen->_currentChapterIndex = engine::Ref<PPrefIntVariable>(chapter);
        // The page comes last, after the scroll view it refers to is active.
        view.SetActive(true);
        page.SetActive(true);
        if (!settle) return;
        // Two frames finish the build and the third lets the refresh of the ready nodes run.
        world.Step(3);
        // A failed ASSERT leaves only this function, not the calling test, and it compiles only
        // because Build returns void.
        ASSERT_TRUE(screen->initCompleted());
    }

    // Asks the row for its own height, so expectations built on this check sums and positions
    // rather than the size of a single row. A missing row throws through at().
    float RowHeight(std::size_t i) const { return screen->sectionUIs().at(i)->SectionHeight(); }
    static float Height(const engine::RectTransform& rect) { return rect.rect().height(); }
    // Gives the height of the filled part of one path, with the row counted from section 0 and the
    // tree as 0 for A or 1 for B. It depends on Fill being the second child made in Row.
    float Fill(std::size_t row, std::size_t tree) const {
        const auto& path = *screen->sectionUIs().at(row)->pathUIs().at(tree);
        return Height(*path.transform().GetChild(1).sceneObject().GetComponent<engine::RectTransform>());
    }
    // Turns the ready widgets into asset names in the page's own order, so a comparison checks
    // order and count as well as membership.
    std::vector<std::string> Ready() const {
        std::vector<std::string> names;
        for (const auto& widget : screen->readyNodeUIs())
            names.push_back(widget->NodeSO()->name());
        return names;
    }

    std::string folder;
    // The trees, the chapter variable and the sprites are null until Load has run.
    SkillTreeSectionBasedSO* treeA = nullptr;
    SkillTreeSectionBasedSO* treeB = nullptr;
    PPrefIntVariable* chapter = nullptr;
    engine::Sprite* statusSprites[3] = {};
    engine::Sprite* buySprite = nullptr;
    bool showLevel = false;
    // From here to the screen, the pointers are null until Build has run, except box, group and
    // the rest being set in that same call; none of them is owned here.
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* container = nullptr;
    engine::RectTransform* lockBG = nullptr;
    SceneObject* box = nullptr;
    engine::CanvasGroup* group = nullptr;
    SkillTreeUI* screen = nullptr;
};

// The five children are the lock background, the coming-soon row and then sections 2, 1 and 0, so
// section i is found at index 4 - i. Row 0 measures 30 + 3 * 120 = 390, from the three nodes of
// tree A and not the single one of tree B.
TEST_F(SkillTreeUIFixture, RowsStackFirstSectionLastWithTheComingSoonRowAndTheLockBackgroundFirst) {
    Load({.folder = "order", .chapterOfSection1 = 4, .chapterOfSection2 = 2});
    Build();
    ASSERT_EQ(screen->sectionUIs().size(), 3u);
    ASSERT_NE(screen->comingSoonSectionUI(), nullptr);
    ASSERT_EQ(container->childCount(), 5);
    EXPECT_EQ(&container->GetChild(0), lockBG);
    EXPECT_EQ(&container->GetChild(1), &screen->comingSoonSectionUI()->transform());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(&container->GetChild(4 - i),
                  &screen->sectionUIs()[static_cast<std::size_t>(i)]->transform());
    EXPECT_FLOAT_EQ(RowHeight(0), k_Padding + 3 * (k_NodeHeight + k_Spacing))
        << "the tallest section of the row";
    EXPECT_FLOAT_EQ(screen->comingSoonSectionUI()->SectionHeight(), k_ComingSoonHeight)
        << "no paths: the authored height";
    EXPECT_EQ(Ready(), (std::vector<std::string>{"A0_0", "B0_0"})) << "refreshed one frame after the build";
}

struct LockCase {
    const char* name;
    TreeContent content;
    // The value given to the chapter variable before the page is built.
    int reached;
    // The first row under the lock background; -1 for none (the coming-soon box shows).
    int firstLockedRow;
};

class LockBackgroundTable : public SkillTreeUIFixture, public ::testing::WithParamInterface<LockCase> {};

// The background should cover the coming-soon row and all rows from the first locked one upward.
// With chapters 4 and 2 and none reached, section 2 needs the smaller one, so the height is 250
// plus row 2; with 2 and 4 it is 250 plus rows 1 and 2.
TEST_P(LockBackgroundTable, StartsAtTheRowNeedingTheSmallestChapter) {
    Load(GetParam().content);
    chapter->value(GetParam().reached);
    Build();
    float expected = k_ComingSoonHeight;
    // For -1 no row is added and just the coming-soon height of 250 remains.
    if (GetParam().firstLockedRow >= 0) {
        for (std::size_t i = static_cast<std::size_t>(GetParam().firstLockedRow); i < 3; ++i)
            expected += RowHeight(i);
    }
    EXPECT_FLOAT_EQ(Height(*lockBG), expected);
    // The box and a locked row exclude each other: it is active exactly when no section is waiting
    // for a chapter.
    EXPECT_EQ(box->activeSelf(), GetParam().firstLockedRow < 0);
}

// In OneStillLocked, chapter 2 opens section 2 but not section 1, so the background starts at row
// 1 and also covers the open row above it. In the tie, both sections need 3 and the lower row
// wins. The case names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, LockBackgroundTable,
    ::testing::Values(
        LockCase{.name = "SmallerChapterAbove",
                 .content = {.folder = "lock42", .chapterOfSection1 = 4, .chapterOfSection2 = 2},
                 .reached = 0,
                 .firstLockedRow = 2},
        LockCase{.name = "SmallerChapterBelow",
                 .content = {.folder = "lock24", .chapterOfSection1 = 2, .chapterOfSection2 = 4},
                 .reached = 0,
                 .firstLockedRow = 1},
        LockCase{.name = "TieKeepsTheLowerRow",
                 .content = {.folder = "lock33", .chapterOfSection1 = 3, .chapterOfSection2 = 3},
                 .reached = 1,
                 .firstLockedRow = 1},
        LockCase{.name = "OneStillLocked",
                 .content = {.folder = "lock42b", .chapterOfSection1 = 4, .chapterOfSection2 = 2},
                 .reached = 2,
                 .firstLockedRow = 1},
        LockCase{.name = "AllOpen",
                 .content = {.folder = "lock42c", .chapterOfSection1 = 4, .chapterOfSection2 = 2},
                 .reached = 4,
                 .firstLockedRow = -1}),
    [](const ::testing::TestParamInfo<LockCase>& param) { return std::string(param.param.name); });

// The state is claimed before the page exists, so this covers a page that opens on a finished tree
// rather than one that gets finished while open.
TEST_F(SkillTreeUIFixture, WithEveryNodeClaimedNothingIsReadyEveryPathIsFullAndTheViewStays) {
    Load({.folder = "all", .chapterOfSection1 = 1, .chapterOfSection2 = 2});
    // Chapter 5 is beyond both requirements, so no section blocks the claims below.
    chapter->value(5);
    // The eleven nodes cost 110 coins in total, so no claim fails for lack of money.
    coins->value(1000.0f);
    for (const auto* tree : {treeA, treeB})
        for (const auto& section : tree->Sections())
            for (const auto& node : section.NodeSOs)
                ASSERT_TRUE(node->Claim());
    Build();
    EXPECT_TRUE(Ready().empty());
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t tree = 0; tree < 2; ++tree)
            EXPECT_FLOAT_EQ(Fill(row, tree), 400.0f) << row << tree;
    // With no unclaimed node to go to, the position is still the one Build set.
    EXPECT_EQ(container->anchoredPosition(), (engine::Vector2{7.0f, 55.0f}));
    EXPECT_TRUE(box->activeSelf());
    EXPECT_FLOAT_EQ(Height(*lockBG), k_ComingSoonHeight);
}

// Both sections need chapter 0 and are open, so only the claims decide where the view goes.
// Section 0 is finished in both trees, which makes A1_0 the first unclaimed node.
TEST_F(SkillTreeUIFixture, TheViewSnapsToTheRowOfTheFirstUnclaimedNode) {
    Load({.folder = "snap", .chapterOfSection1 = 0, .chapterOfSection2 = 0});
    coins->value(1000.0f);
    // The limits 3 and 1 repeat the section 0 node counts of TreeFiles and must change with them.
    for (const char tree : {'A', 'B'})
        for (int i = 0; i < (tree == 'A' ? 3 : 1); ++i)
            ASSERT_TRUE(Node(tree, 0, i).Claim());
    Build();
    // The content moves down by the height of the finished row, so y becomes -390 while x keeps
    // its 7.
    EXPECT_EQ(container->anchoredPosition(), (engine::Vector2{7.0f, -RowHeight(0)}));
    EXPECT_EQ(Ready(), (std::vector<std::string>{"A1_0", "B1_0"}));
    EXPECT_FLOAT_EQ(Fill(2, 0), 0.0f) << "paths after the first unclaimed node's section stay empty";
}

// The page adds a callback that the loading screen can poll, and it must answer false until the
// rows are set up. The canvas is created before the page so that there is something to register
// with.
TEST_F(SkillTreeUIFixture, TheLoadingScreenWaitsForTheBuild) {
    Load({.folder = "ready", .chapterOfSection1 = 4, .chapterOfSection2 = 2});
    auto* loading = SceneObject::Create("LoadingCanvas").AddComponent<LoadingCanvas>();
    world.StepSeconds(0.5); // its own first load, of a scene this test lacks, is abandoned
    // Shows that the single callback found later comes from the page.
    ASSERT_TRUE(loading->postProcessingCallbacks.empty());
    // Without settling, the two build frames can be stepped one at a time: the first creates the
    // rows, the second completes them.
    Build(false);
    world.Step();
    ASSERT_EQ(loading->postProcessingCallbacks.size(), 1u);
    EXPECT_FALSE(loading->postProcessingCallbacks[0]()) << "rows made, not yet set up";
    world.Step();
    EXPECT_TRUE(screen->initCompleted());
    EXPECT_TRUE(loading->postProcessingCallbacks[0]());
}

// The node is claimed on the asset while the page is hidden, so the widgets can learn of it only
// through the refresh that follows a show.
TEST_F(SkillTreeUIFixture, HidingThePageClosesItsPopupsAndShowingItRefreshes) {
    Load({.folder = "hide", .chapterOfSection1 = 4, .chapterOfSection2 = 2});
    coins->value(100.0f);
    Build();
    int shows = 0;
    // Added after Build, so the first showing of the page is not counted. The lambda refers to a
    // local variable while the event is static, which is why it is removed before the test ends.
    const auto listener = SkillTreeUI::OnShowed.Add([&shows] { ++shows; });
    SkillTreeNode* node = Widget(Node('A', 0, 0));
    node->HandleButtonClicked();
    ASSERT_TRUE(node->claimPopup()->IsVisible());
    screen->visibilityController->Hide();
    world.Step(); // the fade starts at the next update
    EXPECT_FALSE(node->claimPopup()->IsVisible());
    ASSERT_TRUE(Node('A', 0, 0).Claim()) << "claimed elsewhere while the page is away";
    screen->visibilityController->Show();
    world.Step();
    EXPECT_EQ(shows, 1);
    // The page is shown in this frame but still holds the old list; the claimed A0_0 gives way to
    // A0_1 one frame later.
    EXPECT_EQ(Ready(), (std::vector<std::string>{"A0_0", "B0_0"})) << "not yet";
    world.Step();
    SkillTreeUI::OnShowed.Remove(listener);
    EXPECT_EQ(Ready(), (std::vector<std::string>{"A0_1", "B0_0"})) << "one frame after the show";
}

// The popup opens although no coins were given, since opening does not depend on being able to
// pay.
TEST_F(SkillTreeUIFixture, AnyScrollClosesAnOpenPopup) {
    Load({.folder = "scroll", .chapterOfSection1 = 4, .chapterOfSection2 = 2});
    Build();
    SkillTreeNode* node = Widget(Node('A', 0, 0));
    ASSERT_NE(node, nullptr);
    node->HandleButtonClicked();
    ASSERT_TRUE(node->claimPopup()->IsVisible());
    // Raises the scroll event directly, so closing depends on the event and not on the content
    // really moving.
    scroll->onValueChanged().Invoke({0.0f, 0.3f});
    EXPECT_FALSE(node->claimPopup()->IsVisible());
}

// Chapter 3 lies between the two requirements, and the event carries that reached chapter, not the
// section of the node. Comparing the whole list also proves that one claim sends one event.
TEST_F(SkillTreeUIFixture, AClaimSendsOneUpgradeWithTheReachedChapterAndReadiesTheNextNode) {
    Load({.folder = "claim", .chapterOfSection1 = 4, .chapterOfSection2 = 2});
    auto& sink = design_event_test::AddRecordingAnalytics();
    chapter->value(3);
    coins->value(25.0f);
    Build();
    SkillTreeNode* node = Widget(Node('A', 0, 0));
    node->HandleButtonClicked();
    node->claimPopup()->parts().claimByCurrencyButton->Press();
    EXPECT_TRUE(Node('A', 0, 0).IsClaimed());
    // 25 coins minus the price of 10.
    EXPECT_FLOAT_EQ(coins->value(), 15.0f);
    EXPECT_EQ(sink.events, (std::vector<std::string>{"SkillTreeUpgrade 3"}));
    // No frame is stepped after the press, so a claim made through the popup updates the ready
    // list at once, unlike the refresh after a show.
    EXPECT_EQ(Ready(), (std::vector<std::string>{"A0_1", "B0_0"}));
    EXPECT_EQ(Widget(Node('A', 0, 1))->status(), Status::RequirementMet);
}

// The three nodes cover the cases: A0_0 can be claimed, A0_1 waits for A0_0, and A1_0 lies in a
// section that needs chapter 4.
TEST_F(SkillTreeUIFixture, ANodeDrawsItsStatusAndShowsTheReadyMarkOnlyWhenAffordable) {
    Load({.folder = "look", .chapterOfSection1 = 4, .chapterOfSection2 = 2});
    Build();
    SkillTreeNode* ready = Widget(Node('A', 0, 0));
    SkillTreeNode* waiting = Widget(Node('A', 0, 1));
    SkillTreeNode* locked = Widget(Node('A', 1, 0));
    const std::string value = Node('A', 0, 0).ValueString();
    // Without a space, the cut below would return the whole string and the comparison would no
    // longer test any cutting.
    ASSERT_NE(value.find(' '), std::string::npos) << value;
    EXPECT_EQ(ready->_valueText->text(), value.substr(0, value.find(' ')))
        << "the value up to its first space";
    EXPECT_EQ(ready->status(), Status::RequirementMet);
    EXPECT_FALSE(ready->IsGrayscale());
    EXPECT_EQ(ready->backgroundOuterImage()->sprite().get(), statusSprites[1]);
    EXPECT_EQ(waiting->status(), Status::RequirementNotMet);
    EXPECT_TRUE(waiting->IsGrayscale());
    EXPECT_EQ(waiting->backgroundOuterImage()->sprite().get(), statusSprites[0]);
    EXPECT_FALSE(locked->IsSectionUnlocked());
    EXPECT_FALSE(ready->parts().readyIcon->enabled()) << "no coins: ready but not affordable";
    // Exactly the price is enough, and the mark follows the coin change without a frame in
    // between.
    coins->value(10.0f);
    EXPECT_TRUE(ready->isAffordable);
    EXPECT_TRUE(ready->parts().readyIcon->enabled());
    EXPECT_FALSE(waiting->parts().readyIcon->enabled()) << "affordable but not ready";
}

// Three nodes give the three popup states: buy buttons for a ready node, a hint about the previous
// node, and a hint about the chapter for a locked section.
TEST_F(SkillTreeUIFixture, APopupSwapsTheValueTellsThePriceAndWhyItIsShut) {
    // Has to come before Build, because the node template copies the flag.
    showLevel = true;
    Load({.folder = "popup", .chapterOfSection1 = 4, .chapterOfSection2 = 2});
    Build();
    SkillTreeNode* ready = Widget(Node('A', 0, 0));
    ready->HandleButtonClicked();
    const auto parts = ready->claimPopup()->parts();
    EXPECT_EQ(parts.titleText->text(), "ATTACK UP Lv1");
    EXPECT_EQ(parts.valueText->text(), SkillTreeNodePopup::SwappedValue(Node('A', 0, 0).ValueString()));
    // Makes sure the swap really changed the text, as the line above would also hold for a value
    // that swapping leaves alone.
    EXPECT_NE(parts.valueText->text(), Node('A', 0, 0).ValueString());
    EXPECT_EQ(parts.priceText->text(), "<sprite name=\"Standard\"/> 10");
    EXPECT_TRUE(parts.buttonsCanvasGroup->sceneObject().activeSelf());
    EXPECT_FALSE(ready->claimPopup()->_unlockChapterText->sceneObject().activeSelf());

    SkillTreeNode* waiting = Widget(Node('A', 0, 1));
    waiting->HandleButtonClicked();
    EXPECT_FALSE(ready->claimPopup()->IsVisible()) << "one popup at a time";
    EXPECT_TRUE(waiting->claimPopup()->_unlockPreviousNodeText->sceneObject().activeSelf());
    EXPECT_FALSE(waiting->claimPopup()->parts().buttonsCanvasGroup->sceneObject().activeSelf());

    // Section 2 is stored with chapter 2 but the player reads 3, in the popup as well as on the
    // row: displayed chapters count from one, stored ones from zero.
    SkillTreeNode* locked = Widget(Node('B', 2, 0));
    locked->HandleButtonClicked();
    const SkillTreeNodePopup* shut = locked->claimPopup();
    EXPECT_TRUE(shut->_unlockChapterText->sceneObject().activeSelf());
    EXPECT_EQ(shut->_unlockChapterText->text(), "Reach chapter 3 to unlock");
    EXPECT_EQ(screen->sectionUIs()[2]->GetComponent<SkillTreeSectionUI>()->_chapterIndexTxt->text(), "3");
}

struct ValueCase {
    const char* name;
    const char* value;
    const char* shown;
};

// Needs no page or assets, since the swap is a static function on plain text.
class PopupValueTable : public ::testing::TestWithParam<ValueCase> {};

// A one-word value has no second word to swap with: it shows as authored instead of failing.
TEST_P(PopupValueTable, SwapsTheFirstTwoWords) {
    EXPECT_EQ(SkillTreeNodePopup::SwappedValue(GetParam().value), GetParam().shown);
}

// Only the first two words survive: "+5 Max HP" becomes "Max +5" and the third word is dropped. An
// empty value stays empty.
INSTANTIATE_TEST_SUITE_P(
    Values, PopupValueTable,
    ::testing::Values(ValueCase{.name = "TwoWords", .value = "10% Attack", .shown = "Attack 10%"},
                      ValueCase{.name = "ThreeWords", .value = "+5 Max HP", .shown = "Max +5"},
                      ValueCase{.name = "OneWord", .value = "Regen", .shown = "Regen"},
                      ValueCase{.name = "Empty", .value = "", .shown = ""}),
    [](const ::testing::TestParamInfo<ValueCase>& param) { return std::string(param.param.name); });

// The tab over the flags it finds at the first frame.
struct TabCase {
    const char* name;
    bool secondLevelDone;
    // How many of the three forced upgrades are already done, from 0 to 3, counted from the first.
    int upgradesDone;
    // Decides both the icon, skill tree or lock, and whether the button can be pressed.
    bool open;
    // Whether the overlay should point at the tab.
    bool forced;
};

class TabTable : public SkillTreeUIFixture, public ::testing::WithParamInterface<TabCase> {
protected:
    // The tab is switched on last, so it meets its button, images and sprites when it starts. The
    // two sprites are separate assets, which lets the test tell the open icon from the lock by
    // comparing references.
    UpgradeSkillTreeTab& MakeTab() {
        SceneObject& object = Ui("Tab");
        object.SetActive(false);
        auto* tab = object.AddComponent<UpgradeSkillTreeTab>();
        tab->tabBtn = engine::Ref<engine::Button>(object.AddComponent<engine::Button>());
        tab->tabBtnImg = engine::Ref<engine::Image>(object.AddComponent<engine::Image>());
        tab->tabIconBtnImg = engine::Ref<engine::Image>(UiChild<engine::Image>("Icon", object));
        tab->skillTreeSprite = engine::Ref<engine::Sprite>(&engine::CreateAsset<engine::Sprite>());
        tab->lockSprite = engine::Ref<engine::Sprite>(&engine::CreateAsset<engine::Sprite>());
        object.SetActive(true);
        return *tab;
    }
};

// The first chapter step is completed in any case. upgradesDone must not exceed 3, the size of the
// array it walks.
void CompleteSteps(bool secondLevelDone, int upgradesDone) {
    FTUEHelper::SetCompleted(FTUESaveKey::ForcePlayChapter_1);
    if (secondLevelDone) FTUEHelper::SetCompleted(FTUESaveKey::ForcePlayChapter_2);
    const FTUESaveKey upgrades[] = {FTUESaveKey::ForceUpgradeSkillTree_1,
                                    FTUESaveKey::ForceUpgradeSkillTree_2,
                                    FTUESaveKey::ForceUpgradeSkillTree_3};
    for (int i = 0; i < upgradesDone; ++i)
        FTUEHelper::SetCompleted(upgrades[i]);
}

// The flags and the overlay are prepared before the tab exists, because the tab reads them as it
// starts.
TEST_P(TabTable, LockedForcedOrOpen) {
    CompleteSteps(GetParam().secondLevelDone, GetParam().upgradesDone);
    FTUEOverlayKit::Overlay overlay = FTUEOverlayKit::MakeOverlay();
    UpgradeSkillTreeTab& tab = MakeTab();
    // The overlay must still be hidden after 0.05 seconds and has to appear, if at all, by 0.15,
    // so the test pins the delay between those two times.
    world.StepSeconds(0.05);
    EXPECT_FALSE(overlay.shown());
    world.StepSeconds(0.1);
    EXPECT_EQ(tab.tabIconBtnImg->sprite(), GetParam().open ? tab.skillTreeSprite : tab.lockSprite);
    EXPECT_EQ(tab.tabBtn->interactable(), GetParam().open);
    EXPECT_EQ(overlay.shown(), GetParam().forced);
    if (GetParam().forced) {
        EXPECT_TRUE(overlay.handShown());
        EXPECT_TRUE(overlay.darkened());
        int pressed = 0;
        const auto listener =
            UpgradeSkillTreeTab::OnBattlePassTabButtonClicked.Add([&pressed] { ++pressed; });
        // The same press is sent twice to check that the tab passes on just the first one and then
        // stops listening.
        Tessarine::Events::GameEventHandler::Invoke(QuindleDockerEventCode::OnBattlePassTabButtonClicked);
        Tessarine::Events::GameEventHandler::Invoke(QuindleDockerEventCode::OnBattlePassTabButtonClicked);
        world.Step();
        UpgradeSkillTreeTab::OnBattlePassTabButtonClicked.Remove(listener);
        EXPECT_EQ(pressed, 1) << "the bus is left after the first press";
        EXPECT_FALSE(overlay.shown());
    }
}

// The tab opens with the second level and stays forced until the third upgrade is done, so
// TwoUpgradesDone is still forced while AllUpgradesDone is open without the overlay.
INSTANTIATE_TEST_SUITE_P(Flags, TabTable,
                         ::testing::Values(TabCase{.name = "BeforeTheSecondLevel",
                                                   .secondLevelDone = false,
                                                   .upgradesDone = 0,
                                                   .open = false,
                                                   .forced = false},
                                           TabCase{.name = "AfterTheSecondLevel",
                                                   .secondLevelDone = true,
                                                   .upgradesDone = 0,
                                                   .open = true,
                                                   .forced = true},
                                           TabCase{.name = "TwoUpgradesDone",
                                                   .secondLevelDone = true,
                                                   .upgradesDone = 2,
                                                   .open = true,
                                                   .forced = true},
                                           TabCase{.name = "AllUpgradesDone",
                                                   .secondLevelDone = true,
                                                   .upgradesDone = 3,
                                                   .open = true,
                                                   .forced = false}),
                         [](const ::testing::TestParamInfo<TabCase>& param) {
                             return std::string(param.param.name);
                         });

// After the forced tab press: three claims, each highlighted on the node and then on the buy button.
TEST_F(SkillTreeUIFixture, TheFirstThreeUpgradesAreForcedInTurn) {
    // This is the state in which the tab would be forced: the second level done and no upgrade
    // yet.
    CompleteSteps(true, 0);
    Load({.folder = "forced", .chapterOfSection1 = 4, .chapterOfSection2 = 2});
    // Three claims cost 30, so money never stops the sequence.
    coins->value(100.0f);
    FTUEOverlayKit::Overlay overlay = FTUEOverlayKit::MakeOverlay();
    Build();
    const FTUESkillTreeFirstSection* forcing =
        screen->sectionUIs()[0]->GetComponent<FTUESkillTreeFirstSection>();
    ASSERT_NE(forcing, nullptr);
    EXPECT_EQ(forcing->scrollRect(), scroll) << "three levels up from the row";
    // No tab exists in this test, so the press on the bus and the tab's own event that would
    // follow it are both raised by hand.
    Tessarine::Events::GameEventHandler::Invoke(QuindleDockerEventCode::OnBattlePassTabButtonClicked);
    UpgradeSkillTreeTab::OnBattlePassTabButtonClicked.Invoke();
    // The list runs against the claiming order: entry 0 is the last node A0_2 and entry 2 is the
    // first, A0_0.
    ASSERT_EQ(forcing->skillTreeNodes().size(), 3u);
    EXPECT_EQ(forcing->skillTreeNodes()[2].get(), Widget(Node('A', 0, 0))) << "entry 2 is the path's first";
    EXPECT_EQ(forcing->skillTreeNodes()[0].get(), Widget(Node('A', 0, 2)));

    const FTUESaveKey steps[] = {FTUESaveKey::ForceUpgradeSkillTree_1, FTUESaveKey::ForceUpgradeSkillTree_2,
                                 FTUESaveKey::ForceUpgradeSkillTree_3};
    for (int claim = 0; claim < 3; ++claim) {
        SCOPED_TRACE(claim);
        SkillTreeNode* node = Widget(Node('A', 0, claim));
        // The highlight of the next node appears on the frame after the previous claim, so each
        // round starts with a step.
        world.Step();
        EXPECT_TRUE(overlay.shown());
        EXPECT_EQ(overlay.manager->maskImg->sprite().get(), statusSprites[1])
            << "the ready node is highlighted";
        // Vertical scrolling stays off while a node is forced, which keeps the highlighted node in
        // place.
        EXPECT_FALSE(scroll->vertical);
        node->HandleButtonClicked();
        // The click opens the popup and moves the mask to the buy button within the same frame.
        EXPECT_EQ(overlay.manager->maskImg->sprite().get(), buySprite);
        node->claimPopup()->parts().claimByCurrencyButton->Press();
        EXPECT_TRUE(Node('A', 0, claim).IsClaimed());
        // After claim 1, for example, the first two flags are set and the third is not, so no step
        // is completed early or skipped.
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(FTUEHelper::IsCompleted(steps[s]), s <= claim) << s;
    }
    // The release of the scroll view and the overlay is checked one frame after the last purchase.
    world.Step();
    EXPECT_TRUE(scroll->vertical) << "scrolling back after the third claim";
    EXPECT_FALSE(overlay.shown());
}

} // namespace
