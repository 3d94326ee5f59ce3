/*
 * Checks a component that swaps the materials of the graphics below it for a grey one and later
 * restores them. Collecting records each graphic together with its current material; switching to
 * colour puts back those records, whatever is set at that moment. The panel helper gives each
 * material its own name, so a whole panel can be compared as one string of names.
 */
#include "ui/widgets/GrayscaleUI.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using MaterialPtr = std::shared_ptr<engine::Material>;

// A panel with its own image, a label, an inactive child's image and an excluded badge; each graphic
// starts with a material of its own name ("none" for the label, which has none).
struct Panel {
    engine::SceneObject* root = nullptr;
    GrayscaleUI* grey = nullptr;
    // The order is relied on elsewhere: index 0 is the image that gets swapped and index 3 the
    // badge that is excluded.
    std::vector<engine::Graphic*> parts; // panel, label, hidden, badge
};

// Builds everything while the root is inactive, so the grey material and the exclude list are set
// before the component wakes. Without activation it has collected nothing yet when the script
// begins.
Panel MakePanel(bool activate) {
    Panel panel;
    panel.root = &engine::SceneObject::Create("Panel");
    panel.root->SetActive(false);
    panel.parts.push_back(panel.root->AddComponent<engine::Image>());
    panel.parts.push_back(
        engine::SceneObject::Create("Label", &panel.root->transform()).AddComponent<engine::RichText>());
    engine::SceneObject& hidden = engine::SceneObject::Create("Hidden", &panel.root->transform());
    hidden.SetActive(false);
    panel.parts.push_back(hidden.AddComponent<engine::Image>());
    panel.parts.push_back(
        engine::SceneObject::Create("Badge", &panel.root->transform()).AddComponent<engine::Image>());
    // Runs parallel to the parts; the null entry leaves the label without a material, to check
    // that this state is recorded and restored too.
    const char* names[] = {"panel", nullptr, "hidden", "badge"};
    for (std::size_t i = 0; i < panel.parts.size(); ++i) {
        if (names[i] != nullptr) {
            auto material = std::make_shared<engine::Material>("UI/Default");
            material->name(names[i]);
            panel.parts[i]->material(material);
        }
    }
    panel.grey = panel.root->AddComponent<GrayscaleUI>();
    auto grey = std::make_shared<engine::Material>("UI/Grayscale");
    grey->name("grey");
    panel.grey->grayscaleMat = grey;
    panel.grey->excludeList.emplace_back(panel.parts[3]);
    if (activate) {
        panel.root->SetActive(true);
    }
    return panel;
}

// Joins the material names in the order of the parts, for example "grey grey grey badge" after a
// switch to grey.
std::string Looks(const Panel& panel) {
    std::string out;
    for (const engine::Graphic* part : panel.parts) {
        out += (out.empty() ? "" : " ") + (part->material() ? part->material()->name() : std::string("none"));
    }
    return out;
}

struct GreyCase {
    const char* name;
    bool activate;
    // Tokens: "grey", "colour", "init", "swap" (the panel image gets a new material of its own).
    const char* script;
    const char* looks;
};

// In "grey init colour" the second collection records the grey material as the base, so colour
// brings back grey. In "swap colour" the new material was never recorded, so the panel returns to
// its old one; collecting after the swap makes "new" the one restored.
TEST(GrayscaleUI, SwitchesCollectedGraphicsToGreyAndBack) {
    const std::vector<GreyCase> cases = {
        {"in colour after creation", true, "", "panel none hidden badge"},
        {"grey reaches inactive children, not the excluded", true, "grey", "grey grey grey badge"},
        {"back to the recorded materials", true, "grey colour", "panel none hidden badge"},
        {"grey twice, then colour", true, "grey grey colour", "panel none hidden badge"},
        {"before creation the first switch collects", false, "grey colour", "panel none hidden badge"},
        {"collected again while grey stays grey", true, "grey init colour", "grey grey grey badge"},
        {"colour restores what was recorded, not what is set now", true, "swap colour",
         "panel none hidden badge"},
        {"collecting again records the new material", true, "swap init grey colour", "new none hidden badge"},
    };
    for (const GreyCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        RegisterUiToolkitTypes();
        Panel panel = MakePanel(c.activate);
        std::istringstream script(c.script);
        for (std::string token; script >> token;) {
            if (token == "grey") panel.grey->SetGrayscale(true);
            if (token == "colour") panel.grey->SetGrayscale(false);
            if (token == "init") panel.grey->Init();
            if (token == "swap") {
                auto fresh = std::make_shared<engine::Material>("UI/Default");
                fresh->name("new");
                panel.parts[0]->material(fresh);
            }
        }
        EXPECT_EQ(Looks(panel), c.looks);
    }
}

// Three of the four parts are collected. The badge is last in the hierarchy, so the remaining ones
// keep the same indexes in both lists.
TEST(GrayscaleUI, CollectsInHierarchyOrderWithoutTheExcluded) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    Panel panel = MakePanel(true);
    ASSERT_TRUE(panel.grey->hasCollected());
    ASSERT_EQ(panel.grey->graphics.size(), 3u);
    ASSERT_EQ(panel.grey->baseMats.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(panel.grey->graphics[i].get(), panel.parts[i]);
        // Each recorded material sits at the index of its graphic, including the null one of the
        // label, since restoring pairs the two lists by position.
        EXPECT_EQ(panel.grey->baseMats[i], panel.parts[i]->material());
    }
}

} // namespace
