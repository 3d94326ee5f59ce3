/*
 * Tests the avatar and frame catalogues together with the profile widget that shows the chosen
 * pictures. Boot loads a small set of content in which each catalogue lists its items, names the
 * event code for a used item and points to a saved variable holding the current choice. Using an
 * item on a catalogue changes that choice, and the widget's image follows. The last test runs two
 * worlds one after the other, with the data folder carried across, to show that the choice is read
 * back from storage.
 */
#include "tests/support/ContentTestSupport.h"

#include "core/events/GameEventHandler.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "items/ItemsTypes.h"
#include "items/avatars/AvatarItemSO.h"
#include "items/avatars/AvatarManagerSO.h"
#include "items/avatars/PlayerAvatarUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

// The used keys of the two catalogues.
enum class AvatarTestCode { AvatarUsed = 0, FrameUsed = 1 };
// Gives the enum and its values the text names by which the catalogue content refers to them.
ZR_ENUM(AvatarTestCode, "AvatarTestCode", AvatarUsed, FrameUsed)

using persistence_test::Asset;

namespace {

// Builds the content of an item with one image module. The arguments are pasted in unescaped, so
// they must not hold quotes or backslashes.
std::string Avatar(const char* guid, const char* sprite) {
    return R"({"type": "AvatarItemSO", "fields": {"m_guid": ")" + std::string(guid) +
           R"(", "m_ItemModules": [{"$type": "MonoImageItemModule", "m_ThumbnailImage": {"$asset": ")" +
           sprite + R"("}}]}})";
}

// The items argument is a finished JSON array, pasted in without quotes, while code and inUse are
// bare names that get theirs here. Each catalogue needs its own code and its own variable, or a
// choice in one would show up in the other.
std::string Catalogue(const char* items, const char* code, const char* inUse) {
    return R"({"type": "AvatarManagerSO", "fields": {"m_InitialValue": )" + std::string(items) +
           R"(, "m_ItemUsedEventCode": {"m_EventType": "AvatarTestCode", "m_EventCode": ")" + code +
           R"("}, "m_CurrentItemInUse": {"$asset": ")" + inUse + R"("}}})";
}

// The same content in every run of the game.
void Boot() {
    // Item types and the event enum are registered first, because the content loaded next names
    // both. The catalogues and their in-use variables refer to each other, so they have to be
    // loaded in one batch.
    RegisterItemsTypes();
    core::RegisterEventCodeEnum<AvatarTestCode>();
    persistence_test::LoadContent({
        {"s/Cat.asset.json", R"({"type": "engine::Sprite", "fields": {"size": [8, 8]}})"},
        {"s/Dog.asset.json", R"({"type": "engine::Sprite", "fields": {"size": [8, 8]}})"},
        {"s/Gold.asset.json", R"({"type": "engine::Sprite", "fields": {"size": [8, 8]}})"},
        {"s/Blank.asset.json", R"({"type": "engine::Sprite", "fields": {"size": [8, 8]}})"},
        {"a/Cat.asset.json", Avatar("cat", "s/Cat")},
        {"a/Dog.asset.json", Avatar("dog", "s/Dog")},
        {"a/Plain.asset.json", R"({"type": "AvatarItemSO", "fields": {"m_guid": "plain"}})"},
        {"a/Gold.asset.json", Avatar("gold", "s/Gold")},
        {"a/AvatarInUse.asset.json", R"({"type": "PPrefItemSOVariable", "fields": {"m_Key": "avatar",
            "m_ItemSOList": {"$asset": "a/Avatars"}}})"},
        {"a/FrameInUse.asset.json", R"({"type": "PPrefItemSOVariable", "fields": {"m_Key": "frame",
            "m_ItemSOList": {"$asset": "a/Frames"}}})"},
        {"a/Avatars.asset.json",
         Catalogue(R"([{"$asset": "a/Cat"}, {"$asset": "a/Dog"}, {"$asset": "a/Plain"}])", "AvatarUsed",
                   "a/AvatarInUse")},
        {"a/Frames.asset.json", Catalogue(R"([{"$asset": "a/Gold"}])", "FrameUsed", "a/FrameInUse")},
        {"ui/Profile.template.json", R"({"object": {"name": "Profile", "components": [
            {"type": "engine::RectTransform"},
            {"type": "PlayerAvatarUI", "fields": {"m_AvatarImage": {"$ref": "avatar"},
            "m_FrameImage": {"$ref": "frame"},
                "m_AvatarManagerSO": {"$asset": "a/Avatars"}, "m_FrameManagerSO": {"$asset": "a/Frames"}}}],
            "children": [
              {"name": "Avatar", "components": [{"type": "engine::RectTransform"},
                {"type": "engine::Image", "id": "avatar", "fields": {"m_Sprite": {"$asset": "s/Blank"}}}]},
              {"name": "Frame", "components": [{"type": "engine::RectTransform"},
                {"type": "engine::Image", "id": "frame",
                "fields": {"m_Sprite": {"$asset": "s/Blank"}}}]}]}})"},
    });
}

// Pointers into the instantiated profile, owned by the scene. They must not be used once the root
// is destroyed.
struct Widget {
    engine::SceneObject* root;
    engine::Image* avatar;
    engine::Image* frame;
};

Widget ShowProfile() {
    engine::SceneObject& root = engine::Instantiate(Asset<engine::ObjectTemplate>("ui/Profile"));
    Widget widget{&root, nullptr, nullptr};
    // An image whose object is not named Avatar is taken for the frame, so a third image added to
    // the template could replace the frame pointer.
    for (engine::Image* image : root.GetComponentsInChildren<engine::Image>()) {
        (image->sceneObject().name() == "Avatar" ? widget.avatar : widget.frame) = image;
    }
    return widget;
}

const engine::Sprite* Sprite(const char* path) {
    return &Asset<engine::Sprite>(path);
}

AvatarManagerSO& Avatars() {
    return Asset<AvatarManagerSO>("a/Avatars");
}
AvatarManagerSO& Frames() {
    return Asset<AvatarManagerSO>("a/Frames");
}
// The path may name an AvatarItemSO as well, since the catalogues take their items as the base
// type.
engine::Ref<ItemSO> RefTo(const char* path) {
    return engine::Ref<ItemSO>(&Asset<ItemSO>(path));
}

// The Plain item has no image module, so its thumbnail is null and not an error. It still counts
// among the three items of the catalogue.
TEST(Avatars, ThumbnailIsTheImageModulesOrNone) {
    engine::testing::World world;
    Boot();
    EXPECT_EQ(Asset<AvatarItemSO>("a/Cat").thumbnail().get(), Sprite("s/Cat"));
    EXPECT_EQ(Asset<AvatarItemSO>("a/Plain").thumbnail().get(), nullptr);
    EXPECT_EQ(Avatars().genericItems().size(), 3u);
}

TEST(Avatars, WidgetShowsTheChoicesAtOnceAndFollowsEachCatalogueAlone) {
    engine::testing::World world;
    Boot();
    Widget widget = ShowProfile();
    world.Step();
    // Nothing in use: the images stay as authored.
    EXPECT_EQ(widget.avatar->sprite().get(), Sprite("s/Blank"));
    EXPECT_EQ(widget.frame->sprite().get(), Sprite("s/Blank"));

    // Only the frame may change here. A widget that mixed up the two catalogues would also touch
    // the avatar image, which still has to show Blank.
    Frames().Use(RefTo("a/Gold"));
    EXPECT_EQ(widget.frame->sprite().get(), Sprite("s/Gold"));
    EXPECT_EQ(widget.avatar->sprite().get(), Sprite("s/Blank"));

    Avatars().Use(RefTo("a/Dog"));
    EXPECT_EQ(widget.avatar->sprite().get(), Sprite("s/Dog"));
    EXPECT_EQ(widget.frame->sprite().get(), Sprite("s/Gold"));

    // An item without a picture clears the image; no item in use leaves it.
    Avatars().Use(engine::Ref<ItemSO>());
    EXPECT_EQ(widget.avatar->sprite().get(), Sprite("s/Dog"));
    Avatars().Use(RefTo("a/Plain"));
    EXPECT_EQ(widget.avatar->sprite().get(), nullptr);

    // A destroyed widget no longer listens.
    engine::Destroy(widget.root);
    world.Step();
    // The catalogue outlives the widget, so a handler left behind would now reach destroyed
    // images. The log is checked too, because an error could be logged without being thrown.
    EXPECT_NO_THROW(Avatars().Use(RefTo("a/Cat")));
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty());
}

TEST(Avatars, TheChoiceSurvivesARestart) {
    // The process id keeps test processes running at the same time from sharing the folder. A
    // folder left by an earlier process with the same id is removed first.
    const auto kept = std::filesystem::temp_directory_path() / ("zr-avatar-" + std::to_string(::getpid()));
    std::filesystem::remove_all(kept);
    {
        engine::testing::World world;
        engine::SaveFile::SetDataFolder(world.dataPath());
        Boot();
        Avatars().Use(RefTo("a/Cat"));
        Frames().Use(RefTo("a/Gold"));
        // The files are copied after the quit, so what is written on quitting is included, and
        // before the world's scope ends.
        world.Quit();
        std::filesystem::copy(world.dataPath(), kept, std::filesystem::copy_options::recursive);
        // Drops the loaded assets that still hold the choices in memory. Without this the second
        // half could pass without reading anything from storage.
        engine::AssetDatabase::UnloadAll();
    }
    {
        engine::testing::World world;
        std::filesystem::copy(kept, world.dataPath(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        // The preferences are read again only after the kept files are in place, and before Boot
        // loads the variables that depend on them.
        engine::Prefs::Reload();
        engine::SaveFile::SetDataFolder(world.dataPath());
        Boot();
        EXPECT_EQ(Avatars().currentGenericItemInUse().get(), &Asset<AvatarItemSO>("a/Cat"));
        EXPECT_EQ(Frames().currentItemInUse().get(), &Asset<ItemSO>("a/Gold"));
        // No item is used in this run, so the pictures can only come from the restored choices and
        // not from a use event.
        Widget widget = ShowProfile();
        world.Step();
        EXPECT_EQ(widget.avatar->sprite().get(), Sprite("s/Cat"));
        EXPECT_EQ(widget.frame->sprite().get(), Sprite("s/Gold"));
    }
    std::filesystem::remove_all(kept);
}

} // namespace
