/*
 * Checks the modules that give an item its names, rarity, thumbnail images, model template and
 * forms. Most tests attach a module to a fresh item, set it up and compare what it answers or what
 * it builds in the scene. Small subclasses open up fields that the modules keep for derived
 * classes, so that tests can fill them directly. The image tests follow the object tree after a
 * build, because old layers must be gone by the time the call returns.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Color.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "items/FormItemModule.h"
#include "items/GameObjectModelPrefabItemModule.h"
#include "items/ItemSO.h"
#include "items/ItemsTypes.h"
#include "items/MonoImageItemModule.h"
#include "items/MultiImageItemModule.h"
#include "items/NameItemModule.h"
#include "items/RarityItemModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DescriptiveTest {

class TestMonoImage : public MonoImageItemModule {
public:
    void tint(const engine::Color& color) { m_ThumbnailTintColor = color; }
};

// A form that carries a name, so that tests can tell which one an index returned.
class Skin : public BaseForm {
public:
    explicit Skin(std::string n = {}) : name(std::move(n)) {}
    std::string name;
};

class SkinFormModule : public FormItemModule<Skin> {
public:
    FormList& editForms() { return m_Forms; }
};

// A model named by the root's image component.
class ImageModelModule : public ModelPrefabItemModule<engine::Image> {
public:
    // Writes the field directly, so a template whose root has no image can be set as well; the
    // last model row needs that.
    void prefab(engine::Ref<engine::ObjectTemplate> t) { m_ModelPrefab = std::move(t); }
};

} // namespace DescriptiveTest

using namespace DescriptiveTest;

namespace {

class Descriptive : public ::testing::Test {
protected:
    void SetUp() override { RegisterItemsTypes(); }

    engine::Ref<engine::Sprite> NewSprite(const std::string& name) {
        auto& sprite = engine::CreateAsset<engine::Sprite>();
        sprite.name(name);
        return engine::Ref<engine::Sprite>(sprite);
    }
    // A UI image of the given size under a canvas-less root.
    engine::Image& NewImage(const std::string& name, float width, float height) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        auto* rect = object.AddComponent<engine::RectTransform>();
        rect->sizeDelta({width, height});
        return *object.AddComponent<engine::Image>();
    }

    engine::testing::World world;
};

} // namespace

// The rows fit this rule: the text after the first space, or the whole name if there is none, is
// read as a number. If it is 0, each 0 in it becomes Default, and spaces are dropped in any case.
// "Skin 00" reads as 0 and has two zeros, giving SkinDefaultDefault, while "Frame 10" reads as 10
// and keeps its digits.
TEST_F(Descriptive, AnalyticsNamesDropSpacesAndSpellAZeroSuffixDefault) {
    struct Case {
        std::string assetName;
        std::string analyticsName;
    };
    const std::vector<Case> cases = {
        {"Frame 0", "FrameDefault"},
        {"Frame 10", "Frame10"},
        {"Skin 00", "SkinDefaultDefault"},
        {"Hero", "Hero"},
        {"Gold Sword", "GoldSword"},
        {"0", "Default"},               // no space: the whole name reads as 0
        {"Frame -0", "Frame-Default"},  // a sign still reads as 0
        {"Frame 0 Gold", "Frame0Gold"}, // the text after the first space is "0 Gold"
        {"Hero 2", "Hero2"},
        {"", ""},
    };
    auto& item = engine::CreateAsset<ItemSO>();
    const auto module = item.GetOrAddModule<NameItemModule>();
    module->displayName("Shown As Written");
    for (const Case& c : cases) {
        // The item is renamed under the same module, so the analytics name must be worked out from
        // the current name and not kept from creation.
        item.name(c.assetName);
        EXPECT_EQ(module->analyticsName(), c.analyticsName) << c.assetName;
        EXPECT_EQ(module->internalName(), c.assetName);
    }
    // The display name is stored apart and survives the renames.
    EXPECT_EQ(module->displayName(), "Shown As Written");
}

TEST_F(Descriptive, EverySetOfTheRarityRaisesItsEvent) {
    auto& item = engine::CreateAsset<ItemSO>();
    const auto rarity = item.GetOrAddModule<RarityItemModule>();
    std::vector<RarityType> seen;
    // The handler reads the rarity back from the module, so the new value must be in place before
    // the event is raised.
    rarity->onRarityChanged.Add([&](RarityItemModule& module) { seen.push_back(module.rarityType()); });
    rarity->rarityType(RarityType::Rare);
    rarity->rarityType(RarityType::Rare);
    rarity->rarityType(RarityType::Mythic);
    EXPECT_EQ(seen, (std::vector<RarityType>{RarityType::Rare, RarityType::Rare, RarityType::Mythic}));
}

TEST_F(Descriptive, MonoImageTintsTheImageAndReplacesItsFirstChild) {
    auto& item = engine::CreateAsset<ItemSO>();
    const auto mono = item.GetOrAddModule<TestMonoImage>();
    // An untouched module tints with white, which leaves a sprite's colours as they are.
    EXPECT_EQ(mono->thumbnailTintColor(), engine::Color::white());
    const auto sprite = NewSprite("Sword");
    mono->SetThumbnailSprite(sprite);
    mono->tint(engine::Color(1.0f, 0.5f, 0.25f, 1.0f));
    engine::Image& image = NewImage("Icon", 100, 100);
    // A Ref tests false once its object is destroyed, which lets the check below see the removal.
    const engine::Ref<engine::SceneObject> oldLayer(
        engine::SceneObject::Create("OldLayer", &image.transform()));
    // A second child, to show that the build removes the first one and leaves the rest.
    engine::SceneObject::Create("Badge", &image.transform());

    // Compares addresses: the image passed in is changed and returned, not copied.
    EXPECT_EQ(&mono->CreateThumbnailImage(image), &image);
    EXPECT_FALSE(oldLayer); // destroyed at once, not at the frame's end
    ASSERT_EQ(image.transform().childCount(), 1);
    EXPECT_EQ(image.transform().GetChild(0).name(), "Badge");
    EXPECT_EQ(image.sprite(), sprite);
    EXPECT_EQ(image.color(), engine::Color(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_EQ(mono->thumbnailImage(), sprite);

    // The button image is built the same way.
    engine::Image& button = NewImage("Button", 50, 50);
    // This image has no children, so the build must also cope with nothing to remove.
    EXPECT_EQ(&mono->CreateButtonImage(button), &button);
    EXPECT_EQ(button.sprite(), sprite);
}

TEST_F(Descriptive, MultiImageBuildsAChainOfLayersAndRebuildsItInPlace) {
    auto& item = engine::CreateAsset<ItemSO>();
    const auto multi = item.GetOrAddModule<MultiImageItemModule>();
    // With no blocks there is no first sprite to return, so the answer is an empty reference.
    EXPECT_FALSE(multi->thumbnailImage());
    const std::vector<engine::Color> tints = {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1),
                                              engine::Color(0, 0, 1, 0.5f)};
    const std::vector<engine::Ref<engine::Sprite>> sprites = {NewSprite("Back"), NewSprite("Body"),
                                                              NewSprite("Gem")};
    for (std::size_t i = 0; i < tints.size(); ++i)
        multi->thumbnailImageBlocks().push_back({tints[i], sprites[i]});
    EXPECT_EQ(multi->thumbnailImage(), sprites[0]);

    // Stretched anchors: a copy under its original would be twice as large unless fitted to it.
    engine::Image& image = NewImage("Icon", 120, 80);
    auto& rootRect = static_cast<engine::RectTransform&>(image.transform());
    // With anchors at 0 and 1, width is the parent's width plus sizeDelta. An unfitted copy under
    // the 120-wide root would be 120 + 120 = 240 wide.
    rootRect.anchorMin({0, 0});
    rootRect.anchorMax({1, 1});
    // Away from the origin, so that a layer placed with an extra offset would be noticed.
    image.transform().position({5, 6, 0});
    // The second pass finds the chain from the first. It must replace that chain: an added one
    // would give the root two children.
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build == 0 ? "first build" : "rebuild");
        EXPECT_EQ(&multi->CreateThumbnailImage(image), &image);
        // The root image is layer 0, and each later layer is the single child of the one before:
        // Back, then Body, then Gem.
        const engine::Image* layer = &image;
        for (std::size_t i = 0; i < tints.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(layer->color(), tints[i]);
            EXPECT_EQ(layer->sprite(), sprites[i]);
            // Yields null if a layer was given a plain transform, which has no width or height to
            // check.
            const auto* rect = dynamic_cast<const engine::RectTransform*>(&layer->transform());
            ASSERT_NE(rect, nullptr);
            EXPECT_FLOAT_EQ(rect->width(), 120.0f);
            EXPECT_FLOAT_EQ(rect->height(), 80.0f);
            EXPECT_EQ(layer->transform().position(), engine::Vector3(5, 6, 0));
            const int children = layer->transform().childCount();
            // The last layer must end the chain; the break also avoids asking it for a child.
            if (i + 1 == tints.size()) {
                EXPECT_EQ(children, 0);
                break;
            }
            ASSERT_EQ(children, 1);
            layer = layer->transform().GetChild(0).sceneObject().GetComponent<engine::Image>();
            ASSERT_NE(layer, nullptr);
        }
    }
}

TEST_F(Descriptive, ModelTemplatesAnswerForTheComponentTypesTheirModelIs) {
    const auto report = engine::AssetDatabase::LoadFiles({
        {"models/Plain.template.json", R"({"object": {"name": "Plain"}})"},
        {"models/Ui.template.json", R"({"object": {"name": "Ui", "components": [
            {"type": "engine::RectTransform"}, {"type": "engine::Image"}]}})"},
    });
    // The message is evaluated only if the assertion fails, so front() is not called on an empty
    // error list.
    ASSERT_TRUE(report.ok()) << report.errors.front();
    const engine::Ref<engine::ObjectTemplate> plain(
        engine::AssetDatabase::Load<engine::ObjectTemplate>("models/Plain"));
    const engine::Ref<engine::ObjectTemplate> ui(
        engine::AssetDatabase::Load<engine::ObjectTemplate>("models/Ui"));
    ASSERT_TRUE(plain && ui);

    auto& item = engine::CreateAsset<ItemSO>();
    const auto byObject = item.GetOrAddModule<GameObjectModelPrefabItemModule>();
    const auto byImage = std::make_shared<ImageModelModule>();
    // Before a template is set, both queries answer with an empty reference.
    EXPECT_FALSE(byObject->modelPrefabAsGameObject());
    EXPECT_FALSE(byObject->GetModelPrefab<engine::Transform>());

    struct Case {
        const char* what;
        // A reference to the shared base, so both kinds of module go through the same calls. The
        // modules are declared before the table and outlive it.
        const ModelPrefabItemModule<>& module;
        engine::Ref<engine::ObjectTemplate> prefab;
        // The answer follows the one component that stands for the model, not everything on the
        // root. The UI root has an image, yet the first module denies engine::Image because its
        // model is the rect transform. The image module in turn denies both transform types.
        bool asTransform, asRectTransform, asComponent, asImage;
    };
    const std::vector<Case> cases = {
        {"a plain root by its transform", *byObject, plain, true, false, true, false},
        {"a UI root by its rect transform", *byObject, ui, true, true, true, false},
        {"a UI root by its image", *byImage, ui, false, false, true, true},
        {"a root without the image", *byImage, plain, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both modules get the template in each row, although only the one named by the row is
        // asked.
        byObject->SetModelPrefab(c.prefab);
        byImage->prefab(c.prefab);
        // Turns a yes or no from the row into the expected reference: the template itself or an
        // empty one.
        const auto expect = [&](bool present) {
            return present ? c.prefab : engine::Ref<engine::ObjectTemplate>();
        };
        EXPECT_EQ(c.module.GetModelPrefab<engine::Transform>(), expect(c.asTransform));
        EXPECT_EQ(c.module.GetModelPrefab<engine::RectTransform>(), expect(c.asRectTransform));
        EXPECT_EQ(c.module.GetModelPrefab<engine::Component>(), expect(c.asComponent));
        EXPECT_EQ(c.module.GetModelPrefab<engine::Image>(), expect(c.asImage));
        // Shares its column with engine::Component, since a model found by any component also
        // gives its object. A root without the image gives neither.
        EXPECT_EQ(c.module.GetModelPrefabAsGameObject(), expect(c.asComponent));
        EXPECT_EQ(c.module.modelPrefabAsGameObject(), expect(c.asComponent));
    }
    // The module can be found through its base type. byImage was never added to the item, so it
    // cannot be the answer.
    EXPECT_EQ(item.GetModule<ModelPrefabItemModule<>>(), byObject);
}

// Indexes outside 0 to formCount - 1 give null instead of failing. The current index is 0 even
// with no forms, where the current form is null, and a next form exists from two forms on.
TEST_F(Descriptive, FormsAreFoundByIndexWithTheFirstCurrent) {
    struct Case {
        int forms;
        bool hasNext;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{3, true}}) {
        SCOPED_TRACE(c.forms);
        SkinFormModule module;
        for (int i = 0; i < c.forms; ++i)
            module.editForms().push_back(std::make_shared<Skin>("skin" + std::to_string(i)));
        EXPECT_EQ(module.formCount(), c.forms);
        EXPECT_EQ(module.currentFormIndex(), 0);
        EXPECT_EQ(module.hasNextForm(), c.hasNext);
        EXPECT_EQ(module.GetForm(-1), nullptr);
        EXPECT_EQ(module.GetForm(c.forms), nullptr);
        for (int i = 0; i < c.forms; ++i)
            EXPECT_EQ(module.GetForm(i)->name, "skin" + std::to_string(i));
        EXPECT_EQ(module.GetCurrentForm(), module.GetForm(0));
        // With a single form both sides are null; with three, both are skin1.
        EXPECT_EQ(module.GetNextForm(), module.GetForm(1));
    }
}
