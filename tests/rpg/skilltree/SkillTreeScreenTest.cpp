/*
 * Builds two small trees from generated JSON and a complete screen from hand-wired templates, then
 * checks what the screen makes of them. SetUp loads the trees before it builds the screen, because
 * the screen's parts point at them. A test first sets gems and claims nodes, then calls
 * ShowAndSettle, and only then reads rows, fills, ready nodes and scroll position. Path index 0
 * belongs to tree A and index 1 to tree B throughout. Several checks find objects by child index,
 * so the order in which the templates create their children is part of the contract.
 */
#include "tests/support/SkillTreeTestSupport.h"

#include "core/events/GameEventHandler.h"
#include "engine/ui/LayoutGroup.h"
#include "rpg/skilltree/SkillTreeEventCode.h"
#include "rpg/skilltree/SkillTreeSectionBasedPathUI.h"
#include "rpg/skilltree/SkillTreeSectionBasedSO.h"
#include "rpg/skilltree/SkillTreeSectionBasedSectionUI.h"
#include "rpg/skilltree/SkillTreeSectionBasedUI.h"
#include "ui/visibility/IUIVisibilityController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace skilltree_test;

// A completely filled path reads 400. With the positions from ShowAndSettle, a fill that stops at
// node k reads 400 - 300 + 100k, so 100, 200 or 300 for the first three nodes. A stop at a fourth
// node would also read 400 and could not be told from a full path.
constexpr float k_PathHeight = 400.0f;

// Stands in for the canvas's visibility controller and counts calls. The immediate variants go
// through Show and Hide, so a test sees one count whichever variant the screen uses. The panel
// raises no event by itself.
class CountingPanel : public engine::Behaviour, public Corvane::IUIVisibilityController {
public:
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    void ShowImmediately() override { Show(); }
    void HideImmediately() override { Hide(); }
    Corvane::SubscriptionEvent& GetOnStartShowEvent() override { return m_Event; }
    Corvane::SubscriptionEvent& GetOnEndShowEvent() override { return m_Event; }
    Corvane::SubscriptionEvent& GetOnStartHideEvent() override { return m_Event; }
    Corvane::SubscriptionEvent& GetOnEndHideEvent() override { return m_Event; }
    int shows = 0;
    int hides = 0;

private:
    // One event serves all four getters, so handlers added for show and hide, start and end, land
    // in the same list.
    Corvane::SubscriptionEvent m_Event;
};

// Node counts per section of the two trees: rows hold 2, 4 and 3 nodes at most.
const std::vector<int> k_TreeA = {2, 4, 3};
const std::vector<int> k_TreeB = {1, 2, 2};

// Tree 'A', section 2, index 1 gives "A2_1". The same string serves as file name and guid, and the
// readiness checks compare against it.
std::string NodeName(char tree, std::size_t section, int index) {
    return std::string(1, tree) + std::to_string(section) + "_" + std::to_string(index);
}

// Free nodes, so a test claims them with Claim(); section 2 of both trees needs 50 gems.
std::vector<engine::ContentFile> TreeFiles(char tree, const std::vector<int>& counts) {
    // Returns one file per node followed by the tree file that refers to them. A node stored as
    // "sc/A0_0.asset.json" is referred to as "sc/A0_0", without the suffix.
    std::vector<engine::ContentFile> files;
    std::string sections;
    for (std::size_t s = 0; s < counts.size(); ++s) {
        std::string nodes;
        for (int i = 0; i < counts[s]; ++i) {
            const std::string name = NodeName(tree, s, i);
            files.push_back({"sc/" + name + ".asset.json",
                             R"({"type": "Corvane::RPG::SkillTreeNodeSO", "fields": {"m_guid": ")" + name +
                                 R"(", "m_ItemModules": [{"$type": "UnlockableItemModule",
                                 "m_UnlockRequirementTree": {"$type": "Requirement_Empty"}}]}})"});
            // The separator goes in front of every element but the first, since JSON allows no
            // trailing comma. The sections below are joined the same way.
            nodes += (i ? ", " : "") + std::string(R"({"$asset": "sc/)") + name + "\"}";
        }
        sections += (s ? ", " : "") + std::string("{") +
                    (s == 2 ? R"("UnlockRequirement": )" + CoinPrice(50, "Premium") + ", " : "") +
                    R"("NodeSOs": [)" + nodes + "]}";
    }
    files.push_back({std::string("sc/Tree") + tree + ".asset.json",
                     R"({"type": "Corvane::RPG::SkillTreeSectionBasedSO", "fields": {"_sections": [)" +
                         sections + "]}}"});
    return files;
}

struct RowTemplate {
    SkillTreeSectionBasedSectionUI* row = nullptr;
};

class SkillTreeScreenTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        economy_test::EconomyTest::SetUp();
        RegisterRpgTypes();
        // Both trees go into one list because LoadEconomy is called once with everything the test
        // needs. The types are registered before that, as the files refer to them by name.
        auto files = TreeFiles('A', k_TreeA);
        auto more = TreeFiles('B', k_TreeB);
        files.insert(files.end(), more.begin(), more.end());
        LoadEconomy(std::move(files));
        treeA = &persistence_test::Asset<SkillTreeSectionBasedSO>("sc/TreeA");
        treeB = &persistence_test::Asset<SkillTreeSectionBasedSO>("sc/TreeB");
        BuildScreen();
    }

    static SkillTreeNodeSO& Node(char tree, std::size_t section, int index) {
        return persistence_test::Asset<SkillTreeNodeSO>("sc/" + NodeName(tree, section, index));
    }
    // With upTo left at -1 the whole section is claimed; otherwise only the first upTo nodes are,
    // so ('A', 2, 1) claims A2_0 alone. A failed ASSERT in here leaves the helper but not the test
    // that called it.
    void ClaimSection(char tree, std::size_t section, int upTo = -1) {
        const int count = (tree == 'A' ? k_TreeA : k_TreeB)[section];
        for (int i = 0; i < (upTo < 0 ? count : upTo); ++i)
            ASSERT_TRUE(Node(tree, section, i).Claim());
    }

    engine::SceneObject& NodeTemplate() {
        engine::SceneObject& object = UiObject("NodeTemplate");
        object.SetActive(false);
        // The node height of 100 enters the expected row heights, so changing it changes every
        // number in the row height test.
        object.GetComponent<engine::RectTransform>()->sizeDelta({80.0f, 100.0f});
        auto* widget = object.AddComponent<SkillTreeNodeUI>();
        FillViewTable(*widget);
        nodeTemplate = widget;
        return object;
    }

    // A row with one path per tree, every part wired.
    SkillTreeSectionBasedSectionUI* Row(const std::string& name, int paths) {
        engine::SceneObject& object = UiObject(name);
        object.SetActive(false);
        auto* row = object.AddComponent<SkillTreeSectionBasedSectionUI>();
        SkillTreeSectionBasedSectionUI::Parts parts;
        for (int p = 0; p < paths; ++p) {
            engine::SceneObject& pathObject = UiObject(name + "Path" + std::to_string(p), &object);
            pathObject.GetComponent<engine::RectTransform>()->sizeDelta({100.0f, k_PathHeight});
            auto* path = pathObject.AddComponent<SkillTreeSectionBasedPathUI>();
            // Nodes has to be created before Fill: the Fill helper of the fixture reads child 1 of
            // the path.
            engine::SceneObject& nodes = UiObject("Nodes", &pathObject);
            auto* layout = nodes.AddComponent<engine::VerticalLayoutGroup>();
            layout->spacing = 20.0f;
            layout->padding.bottom = 30.0f;
            engine::SceneObject& fill = UiObject("Fill", &pathObject);
            path->nodeUIPrefab(nodeTemplate);
            path->nodesContainer(nodes.GetComponent<engine::RectTransform>());
            path->layoutGroup(layout);
            path->fill(fill.GetComponent<engine::RectTransform>());
            parts.pathUIs.emplace_back(path);
        }
        parts.blocker = UiObject("Blocker", &object).AddComponent<engine::Image>();
        parts.lockedIcon = UiObject("Locked", &object).AddComponent<engine::Image>();
        parts.unlockRequirementBackgroundImage =
            UiObject("Background", &object).AddComponent<engine::Image>();
        parts.unlockRequirementText = UiObject("Requirement", &object).AddComponent<engine::RichText>();
        // The text holds a backslash and an n as two characters. The locked-section test expects a
        // real line break in their place once the row is shown.
        parts.unlockRequirementText->text("Needs 50 gems\\nto open");
        parts.unlockedText = UiObject("Unlocked", &object).AddComponent<engine::RichText>();
        parts.grayscaleUI = object.AddComponent<GrayscaleUI>();
        // Each row template gets a material object of its own, so a test can detect greying by
        // comparing pointers.
        parts.grayscaleUI->grayscaleMat = std::make_shared<engine::Material>();
        row->parts(std::move(parts));
        return row;
    }

    void BuildScreen() {
        // Must run before the rows are built, because Row hands nodeTemplate to every path as its
        // prefab.
        NodeTemplate();
        SkillTreeSectionBasedSectionUI* first = Row("FirstRow", 2);
        SkillTreeSectionBasedSectionUI* plain = Row("Row", 2);
        SkillTreeSectionBasedSectionUI* soon = Row("ComingSoon", 0);
        engine::SceneObject& canvasObject = UiObject("Canvas");
        panel = canvasObject.AddComponent<CountingPanel>();
        engine::SceneObject& content = UiObject("Content", &canvasObject);
        container = content.GetComponent<engine::RectTransform>();
        // Neither number is zero, so a test can tell a kept value from a reset one: x must stay 7
        // when the screen scrolls, and y must stay 55 when there is no row to scroll to.
        container->anchoredPosition({7.0f, 55.0f});

        engine::SceneObject& object = UiObject("Screen");
        object.SetActive(false);
        screen = object.AddComponent<SkillTreeSectionBasedUI>();
        SkillTreeSectionBasedUI::Parts parts;
        parts.canvas = &canvasObject;
        // The order of the trees fixes the order of the paths in each row: A is path 0, B is path
        // 1.
        parts.skillTreeSOs = {engine::Ref<SkillTreeSectionBasedSO>(treeA),
                              engine::Ref<SkillTreeSectionBasedSO>(treeB)};
        parts.firstSectionUIPrefab = first;
        parts.sectionUIPrefab = plain;
        parts.comingSoonSectionUIPrefab = soon;
        parts.sectionsContainer = container;
        screen->parts(std::move(parts));
        // The screen is activated last, so whatever activation triggers finds all parts in place.
        object.SetActive(true);
    }

    // Shows the screen and plays its frames; the stand-in for the layout places each path's nodes
    // first node lowest: node k at y = -300 + 100 k under the path's top.
    void ShowAndSettle() {
        // The first step lets the screen build its rows, which must exist before their nodes can
        // be placed. The second step runs with the nodes in place, and the fills have to be read
        // after it because their heights follow from those positions.
        screen->Show();
        world.Step();
        ASSERT_TRUE(screen->initCompleted());
        for (const auto& row : screen->sectionUIs())
            for (const auto& path : row->pathUIs())
                for (std::size_t k = 0; k < path->nodeUIs().size(); ++k)
                    path->nodeUIs()[k]->sceneObject().GetComponent<engine::RectTransform>()->anchoredPosition(
                        {0.0f, -300.0f + 100.0f * static_cast<float>(k)});
        world.Step();
    }

    // at() throws on a missing row, so a screen with too few rows fails the test instead of
    // reading past the end.
    SkillTreeSectionBasedSectionUI& RowAt(std::size_t i) const { return *screen->sectionUIs().at(i); }
    float Fill(std::size_t row, std::size_t tree) const {
        const SkillTreeSectionBasedPathUI& path = *RowAt(row).pathUIs().at(tree);
        return path.sceneObject()
            .transform()
            .GetChild(1)
            .sceneObject()
            .GetComponent<engine::RectTransform>()
            ->height();
    }
    // Keeps the screen's own order, tree A before tree B, which the comparisons rely on.
    std::vector<std::string> Ready() const {
        std::vector<std::string> names;
        for (const auto& widget : screen->readyNodeUIs())
            names.push_back(widget->NodeSO()->name());
        return names;
    }

    SkillTreeSectionBasedSO* treeA = nullptr;
    SkillTreeSectionBasedSO* treeB = nullptr;
    SkillTreeNodeUI* nodeTemplate = nullptr;
    CountingPanel* panel = nullptr;
    engine::RectTransform* container = nullptr;
    SkillTreeSectionBasedUI* screen = nullptr;
};

TEST_F(SkillTreeScreenTest, RowsStackUpwardWithTheComingSoonRowOnTop) {
    ShowAndSettle();
    ASSERT_EQ(screen->sectionUIs().size(), 3u);
    const engine::Transform& rows = container->sceneObject().transform();
    // Three section rows plus the coming-soon row. Section rows are stored in reverse: row i sits
    // at child 3 - i, so row 0 is the last child and the lowest on screen.
    ASSERT_EQ(rows.childCount(), 4);
    EXPECT_EQ(rows.GetChild(0).sceneObject().name(), "ComingSoon(Clone)");
    EXPECT_EQ(&rows.GetChild(1).sceneObject(), &RowAt(2).sceneObject());
    EXPECT_EQ(&rows.GetChild(3).sceneObject(), &RowAt(0).sceneObject());
    EXPECT_EQ(RowAt(0).sceneObject().name(), "FirstRow(Clone)");
    EXPECT_EQ(RowAt(1).sceneObject().name(), "Row(Clone)");

    // Within a path the first node is the lowest: the last sibling of the stack.
    const SkillTreeSectionBasedPathUI& path = *RowAt(1).pathUIs()[0];
    ASSERT_EQ(path.nodeUIs().size(), 4u);
    EXPECT_EQ(path.nodeUIs()[0]->NodeSO(), &Node('A', 1, 0));
    // Four nodes in reverse order put node 0 at sibling index 3.
    EXPECT_EQ(path.nodeUIs()[0]->sceneObject().transform().GetSiblingIndex(), 3);
    EXPECT_EQ(SkillTreeSectionBasedPathUI::GetPathUIBySection(treeB->Sections()[1]),
              RowAt(1).pathUIs()[1].get());
    EXPECT_EQ(panel->shows, 1);
}

TEST_F(SkillTreeScreenTest, TheTallestSectionSetsTheRowHeight) {
    ShowAndSettle();
    // Bottom padding 30 + (node 100 + spacing 20) per node.
    EXPECT_FLOAT_EQ(RowAt(0).SectionHeight(), 270.0f);
    // Four nodes give 30 + 4 * 120 = 510. Tree B has two nodes in this row and would need only
    // 270, so the result shows that the larger tree decides.
    EXPECT_FLOAT_EQ(RowAt(1).SectionHeight(), 510.0f) << "four nodes in tree A";
    EXPECT_FLOAT_EQ(RowAt(1).sceneObject().GetComponent<engine::RectTransform>()->height(), 510.0f);
    EXPECT_FLOAT_EQ(RowAt(2).SectionHeight(), 390.0f);
}

TEST_F(SkillTreeScreenTest, PathsFillUpToTheFirstUnclaimedNodeAndTheScrollShowsItsRow) {
    // Holding 50 gems opens section 2 of both trees. After the claims below, the first unclaimed
    // nodes are A2_1 and B2_0.
    gems->value(50.0f);
    ClaimSection('A', 0);
    ClaimSection('A', 1);
    ClaimSection('A', 2, 1);
    ClaimSection('B', 0);
    ClaimSection('B', 1);
    ShowAndSettle();
    for (std::size_t row : {0u, 1u})
        for (std::size_t tree : {0u, 1u})
            EXPECT_FLOAT_EQ(Fill(row, tree), k_PathHeight) << "row " << row << " tree " << tree;
    // Node 1 was placed at y = -200 in a path 400 high, so it lies 200 above the bottom.
    EXPECT_FLOAT_EQ(Fill(2, 0), 200.0f) << "up to A's second node";
    EXPECT_FLOAT_EQ(Fill(2, 1), 100.0f) << "up to B's first node";
    EXPECT_EQ(Ready(), (std::vector<std::string>{"A2_1", "B2_0"}));
    EXPECT_TRUE(RowAt(2).pathUIs()[0]->nodeUIs()[1]->isReady());
    EXPECT_FALSE(RowAt(2).pathUIs()[0]->nodeUIs()[2]->isReady());
    EXPECT_FLOAT_EQ(container->anchoredPosition().x, 7.0f);
    // The container moves down by the heights of the rows below the target: row 0 with 270 and row
    // 1 with 510 bring row 2 to the start of the view.
    EXPECT_FLOAT_EQ(container->anchoredPosition().y, -(270.0f + 510.0f));

    // A claim while open moves the marks and the fill at once but leaves the scroll alone.
    container->anchoredPosition({7.0f, 12.0f});
    SkillTreeNodeUI& next = *RowAt(2).pathUIs()[0]->nodeUIs()[1];
    ASSERT_TRUE(next.NodeSO()->Claim());
    // The node is claimed directly and not through its popup button, so the test raises the
    // widget's claimed event itself for the screen to react to.
    SkillTreeNodeUI::OnClaimed.Invoke(next);
    EXPECT_EQ(Ready(), (std::vector<std::string>{"A2_2", "B2_0"}));
    EXPECT_FALSE(next.isReady());
    EXPECT_FLOAT_EQ(Fill(2, 0), 300.0f);
    EXPECT_FLOAT_EQ(container->anchoredPosition().y, 12.0f);
}

TEST_F(SkillTreeScreenTest, LaterSectionsStayEmptyBehindTheFirstUnclaimedNode) {
    gems->value(50.0f);
    // Leaves the trees at different rows: A still at its first node in row 0, B at its first node
    // in row 1.
    ClaimSection('B', 0);
    ShowAndSettle();
    EXPECT_FLOAT_EQ(Fill(0, 0), 100.0f);
    EXPECT_FLOAT_EQ(Fill(1, 0), 0.0f);
    EXPECT_FLOAT_EQ(Fill(0, 1), k_PathHeight);
    EXPECT_FLOAT_EQ(Fill(1, 1), 100.0f);
    EXPECT_FLOAT_EQ(Fill(2, 1), 0.0f);
    // The lowest row with an unclaimed node in either tree decides. Tree B alone would have given
    // -270.
    EXPECT_FLOAT_EQ(container->anchoredPosition().y, 0.0f) << "row 0 still has unclaimed nodes";
}

TEST_F(SkillTreeScreenTest, WhenEverythingIsClaimedNothingIsReadyAndTheScrollStays) {
    gems->value(50.0f);
    for (std::size_t s = 0; s < 3; ++s) {
        ClaimSection('A', s);
        ClaimSection('B', s);
    }
    ShowAndSettle();
    EXPECT_TRUE(Ready().empty());
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t tree : {0u, 1u})
            EXPECT_FLOAT_EQ(Fill(row, tree), k_PathHeight);
    // No unclaimed node means no target row, so the container keeps the y it was given in
    // BuildScreen.
    EXPECT_FLOAT_EQ(container->anchoredPosition().y, 55.0f);
}

TEST_F(SkillTreeScreenTest, ALockedSectionIsBlockedGreyAndEmpty) {
    // The gems are left alone here, so section 2 is the next one in both trees but its requirement
    // of 50 gems is unmet.
    for (std::size_t s = 0; s < 2; ++s) {
        ClaimSection('A', s);
        ClaimSection('B', s);
    }
    ShowAndSettle();
    struct Look {
        bool blocker, locked, requirement, unlocked, grey;
    };
    auto look = [](const SkillTreeSectionBasedSectionUI& row) {
        const engine::SceneObject& o = row.sceneObject();
        // Searches by name, so the lookup does not depend on child order. The cast on the last
        // return is needed because a lambda with a deduced return type must return the same type
        // everywhere. A null result is not handled by the caller: a renamed part would crash the
        // test.
        auto graphic = [&o](const char* name) {
            for (int i = 0; i < o.transform().childCount(); ++i)
                if (o.transform().GetChild(i).sceneObject().name() == name)
                    return o.transform().GetChild(i).sceneObject().GetComponent<engine::Graphic>();
            return static_cast<engine::Graphic*>(nullptr);
        };
        const auto* grey = o.GetComponent<GrayscaleUI>();
        return Look{graphic("Blocker")->enabled(), graphic("Locked")->enabled(),
                    graphic("Requirement")->enabled(), graphic("Unlocked")->enabled(),
                    graphic("Blocker")->material() == grey->grayscaleMat};
    };
    const Look locked = look(RowAt(2));
    EXPECT_TRUE(locked.blocker && locked.locked && locked.requirement && locked.grey);
    EXPECT_FALSE(locked.unlocked);
    const Look open = look(RowAt(1));
    EXPECT_FALSE(open.blocker || open.locked || open.requirement || open.grey);
    EXPECT_TRUE(open.unlocked);
    // The row serves both trees but takes its requirement from tree A, the first in the list.
    EXPECT_EQ(RowAt(2).unlockRequirement(), treeA->Sections()[2].UnlockRequirement);
    const auto* requirementText =
        RowAt(2).sceneObject().transform().GetChild(5).sceneObject().GetComponent<engine::RichText>();
    ASSERT_NE(requirementText, nullptr);
    EXPECT_EQ(requirementText->text(), "Needs 50 gems\nto open");
    // The first unclaimed node would give a fill of 100 in an open section; the lock keeps it at
    // 0.
    EXPECT_FLOAT_EQ(Fill(2, 0), 0.0f);
    EXPECT_FLOAT_EQ(Fill(2, 1), 0.0f);
    EXPECT_EQ(Ready(), (std::vector<std::string>{"A2_0", "B2_0"})) << "readiness ignores the section lock";
}

TEST_F(SkillTreeScreenTest, BusRequestsShowAndHideTheScreen) {
    using Tessarine::Events::GameEventHandler;
    int showed = 0;
    int hidden = 0;
    // These events are static and the handlers capture locals by reference. They have to be
    // removed before the test ends, or a later Invoke would reach dead variables.
    const auto onShowed = SkillTreeSectionBasedUI::OnShowed.Add([&] { ++showed; });
    const auto onHidden = SkillTreeSectionBasedUI::OnHidden.Add([&] { ++hidden; });
    GameEventHandler::Invoke(SkillTreeEventCode::OnRequestShow);
    world.Step(3);
    EXPECT_EQ(panel->shows, 1);
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(screen->sectionUIs().size(), 3u);
    // Unlike showing, hiding is checked with no frame step in between: the panel call and the
    // event happen within the request.
    GameEventHandler::Invoke(SkillTreeEventCode::OnRequestHide);
    EXPECT_EQ(panel->hides, 1);
    EXPECT_EQ(hidden, 1);
    GameEventHandler::Invoke(SkillTreeEventCode::OnRequestShow);
    world.Step(3);
    EXPECT_EQ(screen->sectionUIs().size(), 3u) << "built once";
    // Still three rows and the coming-soon row, so the second show added no copies to the
    // container.
    EXPECT_EQ(container->sceneObject().transform().childCount(), 4);
    SkillTreeSectionBasedUI::OnShowed.Remove(onShowed);
    SkillTreeSectionBasedUI::OnHidden.Remove(onHidden);
}

} // namespace
