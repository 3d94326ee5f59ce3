/*
 * Checks how the player database joins authored rivals, the local player and generated rivals,
 * with scripted random rolls making the draws repeatable. The fixture loads a small set of linked
 * assets in which the database, its saved record and the bot generator refer to one another, and
 * preferences hold the local player's choices. Tests set preferences before loading when a stored
 * value must be there from the first read. Later tests drive the rename field through simulated
 * typing and follow its error animation over time.
 */
#include "tests/support/ContentTestSupport.h"

#include "arena/AIBotInfo.h"
#include "arena/AnonymousBotGeneratorSO.h"
#include "arena/ArenaTypes.h"
#include "arena/LocalPlayerPersonalInfo.h"
#include "arena/PlayerDatabaseSO.h"
#include "arena/PlayerDatabaseSavedDataSO.h"
#include "arena/PlayerNameInput.h"
#include "core/persistence/PPrefFloatVariable.h"
#include "core/persistence/PPrefStringVariable.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/input/Input.h"
#include "engine/runtime/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

using persistence_test::Asset;

namespace {

// Builds one rival's JSON. The country serves both as the code and as the name of the flag asset,
// so a sprite with that name must be among the loaded content; here that means US or DE. The name
// is inserted without escaping.
std::string Rival(const char* name, float points, const char* difficulty, const char* country) {
    return R"({"m_Name": ")" + std::string(name) +
           R"(", "m_Avatar": {"$asset": "s/Face"}, "m_CountryCode": ")" + country +
           R"(", "m_CountryFlag": {"$asset": "s/)" + country + R"("}, "m_TotalNumOfPoints": )" +
           std::to_string(points) + R"(, "m_DifficultyType": ")" + difficulty + R"("})";
}

class PlayerDatabase : public ::testing::Test {
protected:
    // Only registers the types, which must be known before content that names them is loaded.
    // Loading is left to each test, so that it can store preferences first.
    void SetUp() override { RegisterArenaTypes(); }

    // Dog is the initial avatar although Cat comes first in the catalogue, so a test can tell the
    // avatar in use from the first item. The rivals' order, ANN, Bob, CID, fixes the indexes that
    // scripted rolls select.
    void Load() {
        persistence_test::LoadContent({
            {"s/Face.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
            {"s/Cat.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
            {"s/Dog.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
            {"s/US.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
            {"s/DE.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
            {"a/Cat.asset.json", R"({"type": "AvatarItemSO", "fields": {"m_guid": "cat", "m_ItemModules": [
                {"$type": "MonoImageItemModule", "m_ThumbnailImage": {"$asset": "s/Cat"}}]}})"},
            {"a/Dog.asset.json", R"({"type": "AvatarItemSO", "fields": {"m_guid": "dog", "m_ItemModules": [
                {"$type": "MonoImageItemModule", "m_ThumbnailImage": {"$asset": "s/Dog"}}]}})"},
            {"a/InUse.asset.json", R"({"type": "PPrefItemSOVariable", "fields": {"m_Key": "avatar",
                "m_ItemSOList": {"$asset": "a/Avatars"}, "m_InitialValue": {"$asset": "a/Dog"}}})"},
            {"a/Avatars.asset.json", R"({"type": "AvatarManagerSO", "fields": {
                "m_InitialValue": [{"$asset": "a/Cat"}, {"$asset": "a/Dog"}], "m_CurrentItemInUse": {"$asset": "a/InUse"}}})"},
            {"p/Name.asset.json", R"({"type": "PPrefStringVariable", "fields": {"m_Key": "player_name"}})"},
            {"p/Points.asset.json",
             R"({"type": "PPrefFloatVariable", "fields": {"m_Key": "player_points"}})"},
            {"p/Country.asset.json", R"({"type": "PPrefStringVariable", "fields": {"m_Key": "country"}})"},
            {"p/Flags.asset.json", R"({"type": "NationalFlagManagerSO", "fields": {
                "m_PlayerCountryCode": {"$asset": "p/Country"},
                "m_CountryInfoDictionary": {"m_Keys": ["US", "DE"],
                    "m_Values": [{"m_NationalFlag": {"$asset": "s/US"}}, {"m_NationalFlag": {"$asset": "s/DE"}}]}}})"},
            {"p/Saved.asset.json", R"({"type": "PlayerDatabaseSavedDataSO", "fields": {"m_guid": "saved",
                "m_SaveFileName": "rivals", "m_Key": "db", "m_PlayerDatabaseSO": {"$asset": "p/Database"}}})"},
            {"p/Bots.asset.json", R"({"type": "AnonymousBotGeneratorSO", "fields": {
                "m_PlayerDatabaseSO": {"$asset": "p/Database"},
                "m_Avatars": [{"$asset": "s/Face"}, {"$asset": "s/Cat"}]}})"},
            {"p/Database.asset.json", R"({"type": "PlayerDatabaseSO", "fields": {
                "m_PlayerNameVariable": {"$asset": "p/Name"}, "m_PlayerNumOfPointsVariable": {"$asset": "p/Points"},
                "m_AvatarManagerSO": {"$asset": "a/Avatars"}, "m_NationalFlagManagerSO": {"$asset": "p/Flags"},
                "m_SavedDataSO": {"$asset": "p/Saved"}, "m_AnonymousBotGeneratorSO": {"$asset": "p/Bots"},
                "m_BotInfos": [)" + Rival("ANN", 10, "Easy", "DE") +
                                          ", " + Rival("Bob", 20, "Hard", "US") + ", " +
                                          Rival("CID", 30, "Easy", "DE") + "]}}"},
            {"p/NameField.template.json", R"({"object": {"name": "NameField", "components": [
                {"type": "engine::RectTransform"}, {"type": "engine::InputField"},
                {"type": "PlayerNameInput", "fields": {"playerDatabase": {"$asset": "p/Database"},
                    "playerName": {"$asset": "p/Name"}, "errorText": {"$ref": "error"}}}],
                "children": [{"name": "Error", "components": [{"type": "engine::RectTransform"},
                    {"type": "engine::RichText", "id": "error"}]}]}})"},
        });
        // Both pointers are borrowed from the loaded assets and stay null until Load has run.
        database = &Asset<PlayerDatabaseSO>("p/Database");
        saved = &Asset<PlayerDatabaseSavedDataSO>("p/Saved");
    }

    engine::testing::World world;
    PlayerDatabaseSO* database = nullptr;
    PlayerDatabaseSavedDataSO* saved = nullptr;
};

TEST_F(PlayerDatabase, TheFirstReadListsTheRivalsThenANamedLocalPlayer) {
    Load();
    // A name is generated only when none is stored, so a leftover key would make the scripted
    // rolls meaningless.
    ASSERT_FALSE(engine::Prefs::HasKey("player_name"));
    // Two letters first, then four digits.
    engine::Random::Script({0.0f, 0.99f, 0.0f, 0.5f, 0.95f, 0.1f});
    const auto profiles = database->value();
    ASSERT_EQ(profiles->size(), 4u);
    EXPECT_EQ((*profiles)[0]->name(), "ANN");
    EXPECT_EQ((*profiles)[2]->name(), "CID");
    EXPECT_TRUE((*profiles)[3]->isLocal());
    EXPECT_EQ(engine::Prefs::GetString("player_name"), "PLAYER#AZ0591");
    EXPECT_EQ((*profiles)[3]->name(), "PLAYER#AZ0591");
    // Kept: the same list and profiles, no second name.
    EXPECT_EQ(database->value(), profiles);
    EXPECT_EQ(database->localPlayerPersonalInfo(), (*profiles)[3]);
    // All six rolls went into the one name, so nothing else on this path draws a random number.
    EXPECT_EQ(engine::Random::scriptedRollsLeft(), 0u);
}

TEST_F(PlayerDatabase, AStoredNameIsKeptAndGeneratedNamesFollowThePattern) {
    // Stored before loading, so the first read of the profile finds it and generates nothing.
    engine::Prefs::SetString("player_name", "ACE");
    Load();
    EXPECT_EQ(database->localPlayerPersonalInfo()->name(), "ACE");
    const std::regex pattern("PLAYER#[A-Z]{2}[0-9]{4}");
    // These names come from unscripted rolls, so the loop samples the pattern instead of checking
    // fixed results. regex_match demands that the whole string fits, not just a part of it.
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(std::regex_match(PlayerDatabaseSO::GenerateRandomName(), pattern));
}

TEST_F(PlayerDatabase, TheLocalProfileReadsTheStoredChoices) {
    engine::Prefs::SetString("player_name", "ACE");
    Load();
    const auto local = database->localPlayerPersonalInfo();
    EXPECT_EQ(local->userId(), "ACE");
    // Nothing is stored under "avatar", so the variable's initial item, Dog, supplies the picture.
    EXPECT_EQ(local->avatar().get(), &Asset<engine::Sprite>("s/Dog"));
    EXPECT_FALSE(local->avatarFrame());                                     // no frame catalogue
    EXPECT_EQ(local->nationalFlag().get(), &Asset<engine::Sprite>("s/US")); // no code yet
    // Changed after the profile was obtained: code and flag must follow at once, which a copy
    // taken when the profile was created would not do.
    engine::Prefs::SetString("country", "DE");
    EXPECT_EQ(local->countryCode(), "DE");
    EXPECT_EQ(local->nationalFlag().get(), &Asset<engine::Sprite>("s/DE"));
    // The setter writes straight through to the preference, with no separate save.
    local->SetTotalNumOfPoints(42.5f);
    EXPECT_EQ(engine::Prefs::GetFloat("player_points"), 42.5f);
    EXPECT_EQ(local->GetTotalNumOfPoints(), 42.5f);
}

TEST_F(PlayerDatabase, SavedPointsAreBoundByUserIdAndMissingRivalsAppended) {
    Load();
    // A record from an earlier version: "Bob" has points, "GONE" left the game, "ann" differs by case.
    auto record = std::make_shared<PlayerDatabaseSavedDataSO::SaveData>();
    for (const auto& [id, points] :
         std::vector<std::pair<std::string, float>>{{"GONE", 7}, {"Bob", 55}, {"ann", 3}}) {
        auto entry = std::make_shared<AIBotInfo::SaveData>();
        entry->userId = id;
        entry->totalNumOfPoints = points;
        record->m_BotInfosSaveData.push_back(entry);
    }
    // Installs the record and writes it out, so that the following Load has to bind entries read
    // back from the file.
    saved->data(record);
    saved->Save();
    saved->Load();

    const auto& bots = database->botInfos();
    // The file holds "ann", which does not match "ANN", so this rival keeps its authored 10 points
    // instead of taking 3.
    EXPECT_EQ(bots[0]->GetTotalNumOfPoints(), 10.0f); // starting points
    EXPECT_EQ(bots[1]->GetTotalNumOfPoints(), 55.0f);
    EXPECT_EQ(bots[2]->GetTotalNumOfPoints(), 30.0f);
    const auto& entries = saved->data()->m_BotInfosSaveData;
    std::vector<std::string> ids;
    for (const auto& entry : entries)
        ids.push_back(entry->userId);
    // Saved entries keep their order, including "GONE", which belongs to no rival. ANN and CID had
    // no match and are added behind them in the order of the rival list.
    EXPECT_EQ(ids, (std::vector<std::string>{"GONE", "Bob", "ann", "ANN", "CID"}));
    EXPECT_EQ(entries[0]->totalNumOfPoints, 7.0f);

    // A rival's points live in its bound entry, and so reach the file.
    bots[2]->SetTotalNumOfPoints(99.0f);
    // Index 4 is the entry appended for CID, the third rival.
    EXPECT_EQ(entries[4]->totalNumOfPoints, 99.0f);
    saved->Save();
    saved->Load();
    EXPECT_EQ(bots[2]->GetTotalNumOfPoints(), 99.0f);
    // The record is fetched again after the reload. By now the file has an entry for each rival,
    // so binding appends nothing and the count stays at five.
    EXPECT_EQ(saved->data()->m_BotInfosSaveData.size(), 5u);
}

TEST_F(PlayerDatabase, WithoutASaveFileTheDefaultRecordHoldsEachRivalsOwnEntry) {
    Load();
    saved->Load();
    const auto& entries = saved->data()->m_BotInfosSaveData;
    ASSERT_EQ(entries.size(), 3u);
    // Compares pointers, not contents: the record must share each rival's entry, or points set
    // later on the rival would not reach the file.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(entries[i], database->botInfos()[i]->GetSaveData());
    EXPECT_EQ(entries[1]->userId, "Bob");
    EXPECT_EQ(entries[1]->totalNumOfPoints, 20.0f);
}

TEST_F(PlayerDatabase, ThreeFirstDrawsInTenPickAnAuthoredRival) {
    Load();
    // Adding 0.5 places each roll in the middle of its tenth, 0.05 up to 0.95, so float rounding
    // cannot push it across a border. Values 0, 1 and 2 choose the authored list.
    for (int value = 0; value < 10; ++value) {
        // The first draw, then the rival's index (the middle one) or the anonymous rival's draws.
        engine::Random::Script({(static_cast<float>(value) + 0.5f) / 10.0f, 0.5f},
                               engine::RandomScriptEnd::Generator);
        const auto bot = database->GetRandomBotInfo();
        ASSERT_NE(bot, nullptr);
        const bool authored = value < 3;
        EXPECT_EQ(!database->IsAnonymousBot(*bot), authored) << value;
        if (authored) {
            EXPECT_EQ(bot->name(), "Bob") << value;
        } else {
            // No difficulty was asked for, so the anonymous rival gets Medium.
            EXPECT_EQ(bot->difficultyType(), DifficultyType::Medium) << value;
            EXPECT_GE(bot->GetTotalNumOfPoints(), 0.0f);
            EXPECT_LE(bot->GetTotalNumOfPoints(), 100.0f);
            EXPECT_FALSE(bot->avatarFrame());
        }
    }
    EXPECT_EQ(database->value()->size(), 4u); // anonymous rivals are not listed
}

TEST_F(PlayerDatabase, AnAuthoredRivalIsRedrawnUntilThePredicateAcceptsIt) {
    Load();
    // Authored branch; ANN (Easy) and CID (Easy) are refused, Bob (Hard) accepted.
    engine::Random::Script({0.0f, 0.0f, 0.9f, 0.5f});
    EXPECT_EQ(database->GetRandomBotInfo(DifficultyType::Hard)->name(), "Bob");
    EXPECT_EQ(engine::Random::scriptedRollsLeft(), 0u);
    // Nobody passes: 102 draws, then the last one is taken anyway.
    std::vector<float> rolls(102, 0.0f);
    // The earlier rolls select ANN and only the last one CID, so the result shows that the final
    // draw is returned rather than the first.
    rolls.back() = 0.9f;
    engine::Random::Script(rolls);
    EXPECT_EQ(database->GetRandomBotInfoOnTopRank([](const AIBotInfo&) { return false; })->name(), "CID");
    // No roll is left over, so the redraw loop did not give up early.
    EXPECT_EQ(engine::Random::scriptedRollsLeft(), 0u);
    // Must be the listed object itself, not a copy with the same name. The search is exact, as the
    // lower-case lookup below shows.
    EXPECT_EQ(database->GetBotByName("Bob"), database->botInfos()[1]);
    EXPECT_EQ(database->GetBotByName("bob"), nullptr);
}

TEST_F(PlayerDatabase, AnAnonymousRivalDrawsNameAvatarCountryAndPointsInThatOrder) {
    Load();
    // Name (six draws), avatar over two sprites and two catalogue items, country, points.
    engine::Random::Script({0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.8f, 0.6f, 0.999f});
    const auto bot = database->GetRandomAnonymousBotInfo(DifficultyType::Insane);
    EXPECT_EQ(bot->name(), "PLAYER#NN0000");
    EXPECT_EQ(bot->avatar().get(), &Asset<engine::Sprite>("s/Dog")); // catalogue item 1
    EXPECT_EQ(bot->countryCode(), "DE");
    EXPECT_EQ(bot->nationalFlag().get(), &Asset<engine::Sprite>("s/DE"));
    EXPECT_EQ(bot->GetTotalNumOfPoints(), 100.0f);
    EXPECT_EQ(bot->difficultyType(), DifficultyType::Insane);
    EXPECT_TRUE(database->IsAnonymousBot(*bot));
}

// Adds a live name field to the database fixture. The name is stored before Load so that the local
// player is "ACE" and no random one is generated.
class PlayerRename : public PlayerDatabase {
protected:
    void SetUp() override {
        PlayerDatabase::SetUp();
        engine::Prefs::SetString("player_name", "ACE");
        Load();
        auto& object =
            engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("p/NameField"));
        field = object.GetComponent<engine::InputField>();
        input = object.GetComponent<PlayerNameInput>();
        error = input->Error();
        // Runs one frame before the test body, so the components have started when the field's
        // text and the error's scale are read.
        world.Step();
    }

    // Focuses the field, feeds the text and ends the edit with the newline; the step then
    // processes it all. Callers empty the field first, so the outcome depends on the typed text
    // alone.
    void Type(const std::string& text) {
        field->ActivateInputField();
        engine::Input::FeedText(text + "\n");
        world.Step();
    }

    engine::InputField* field = nullptr;
    PlayerNameInput* input = nullptr;
    engine::Transform* error = nullptr;
};

TEST_F(PlayerRename, TheFieldStartsWithTheStoredNameAndTakesCapitalsUpToThirteen) {
    EXPECT_EQ(field->text(), "ACE");
    EXPECT_EQ(field->characterLimit(), PlayerNameInput::k_CharacterLimit);
    // The error text is hidden by a scale of zero, not by deactivating its object, so the tests
    // read its scale to tell whether it shows.
    EXPECT_EQ(error->localScale().x, 0.0f);
    struct Case {
        const char* typed;
        const char* stored;
    };
    // The third case keeps A to M, exactly thirteen letters. Each accepted name replaces the one
    // before it, so the cases run on from each other.
    const Case cases[] = {
        {"zed", "ZED"},                       // typed in lower case
        {"bob", "BOB"},                       // "Bob" is another name: names compare exactly
        {"abcdefghijklmno", "ABCDEFGHIJKLM"}, // the fourteenth character is refused
        {"<b>x</b>", "<B>X</B>"},             // markup is a name like any other
    };
    for (const Case& c : cases) {
        field->text("");
        Type(c.typed);
        EXPECT_EQ(engine::Prefs::GetString("player_name"), c.stored) << c.typed;
        EXPECT_EQ(field->text(), c.stored) << c.typed;
    }
    // Calls the handler directly, without typing. An empty name is accepted and stored as it is,
    // not replaced by a generated one.
    input->OnEndEdit("");
    EXPECT_EQ(engine::Prefs::GetString("player_name"), "");
}

TEST_F(PlayerRename, ARivalsNameShakesTheErrorAndRestoresTheStoredName) {
    // Taken before the error starts, because the shake moves the object and must bring it back to
    // exactly this place.
    const engine::Vector3 rest = error->localPosition();
    field->text("");
    // Capitalized on entry to "ANN", which is a rival's name and therefore refused.
    Type("ann");
    EXPECT_EQ(field->text(), "ACE");
    EXPECT_EQ(engine::Prefs::GetString("player_name"), "ACE");
    world.StepSeconds(0.25);
    EXPECT_NE(error->localPosition(), rest); // shaking
    world.StepSeconds(0.3);
    // At 0.55 s the text has reached full size and the shake is over. It stays until at least 1.95
    // s and has gone by 2.55 s; the checks leave room around the exact moments of change.
    EXPECT_FLOAT_EQ(error->localScale().x, 1.0f);
    EXPECT_EQ(error->localPosition(), rest);
    world.StepSeconds(1.4); // 1.95 s
    EXPECT_FLOAT_EQ(error->localScale().x, 1.0f);
    world.StepSeconds(0.6); // 2.55 s
    EXPECT_FLOAT_EQ(error->localScale().x, 0.0f);
}

TEST_F(PlayerRename, ANewEditEndsTheRunningErrorFirstAndOwnNameIsAccepted) {
    field->text("");
    Type("ann");
    world.StepSeconds(0.2); // mid-shake
    field->text("");
    Type("ace"); // the player's own name
    // The stored name was "ACE" already, so this alone does not prove acceptance; the hidden error
    // below does. The clash check therefore must not count the local player's own entry in the
    // list.
    EXPECT_EQ(engine::Prefs::GetString("player_name"), "ACE");
    world.StepSeconds(0.6);
    // The first error would now be about 0.8 s old and at full size, so a scale of zero means the
    // new edit ended it.
    EXPECT_EQ(error->localScale().x, 0.0f);
    // Long enough to pass the moment, by 2.55 s, at which the first error's own scale-down would
    // have finished.
    world.StepSeconds(3.0); // the killed scale-up and delayed scale-down never come back
    EXPECT_EQ(error->localScale().x, 0.0f);
}

} // namespace
