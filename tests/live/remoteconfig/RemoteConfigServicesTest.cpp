/*
 * Checks the sources that supply remote values: a CSV sheet, the GameAnalytics SDK, a Firebase
 * stub that throws from its fetches and getters, and the local table behind an older singleton
 * manager. A service is initialised, raises its completion event with true or false, and then
 * answers getters that take a key and a default. The sources differ on stored text that does not
 * read as the wanted type: the sheet and the older manager throw, while GameAnalytics gives the
 * default. Some tests call a service directly, others load it from settings JSON and let the
 * manager run it.
 */
#include "tests/live/remoteconfig/RemoteConfigTestSupport.h"

#include "live/remoteconfig/FirebaseRemoteConfigService.h"
#include "live/remoteconfig/GameAnalyticsRemoteConfigService.h"
#include "live/remoteconfig/GoogleSheetRemoteConfigService.h"
#include "live/remoteconfig/MissingLibraryError.h"
#include "live/remoteconfig/RemoteConfigManager.h"
#include "live/remoteconfig/legacy/LocalRemoteConfigService.h"
#include "live/remoteconfig/legacy/RemoteConfigManager.h"

#include "engine/base/Culture.h"
#include "engine/base/Error.h"
#include "engine/object/SceneObject.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/testing/World.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Corvane::RemoteConfigManagement;
using engine::LogLevel;
using Values = GoogleSheetRemoteConfigService::ValueDictionary;

namespace {

// ---- the sheet's CSV --------------------------------------------------------------------------------

struct CsvCase {
    const char* name;
    const char* csv;
    // False means that ParseCsv must throw a FormatError; the values are then not looked at.
    bool readable;
    Values values = {};
};

class CsvTable : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvTable, TheSheetReadsByItsTitledColumns) {
    const CsvCase& c = GetParam();
    if (c.readable) {
        EXPECT_EQ(GoogleSheetRemoteConfigService::ParseCsv(c.csv), c.values);
    } else {
        EXPECT_THROW(GoogleSheetRemoteConfigService::ParseCsv(c.csv), engine::FormatError);
    }
}

// Columns are found by exact title in the header, in any order. Later rows replace earlier ones,
// but an empty value is skipped, so "speed,2.5" then "speed," leaves 2.5. Quotes do not protect
// commas: the row "a,b",1 splits into three cells, giving the key "a with its opening quote and
// the value b" with its closing one. A single final line break is accepted; a second makes an
// empty line, which has too few cells.
INSTANTIATE_TEST_SUITE_P(
    Sheets, CsvTable,
    ::testing::Values(
        CsvCase{"ALaterRowReplacesAnEarlierOne",
                "Parameter Key,Parameter Value\nspeed,2.5\nspeed,3",
                true,
                {{"speed", "3"}}},
        CsvCase{"AnEmptyValueIsSkipped",
                "Parameter Key,Parameter Value\nspeed,2.5\nspeed,",
                true,
                {{"speed", "2.5"}}},
        CsvCase{"ColumnsInAnyOrderAmongOthers",
                "Parameter Value,Note,Parameter Key\n2.5,fast,speed",
                true,
                {{"speed", "2.5"}}},
        CsvCase{"CrLfLinesAndAFinalBreak",
                "Parameter Key,Parameter Value\r\nhp,10\r\nname,Bob\r\n",
                true,
                {{"hp", "10"}, {"name", "Bob"}}},
        CsvCase{"CrLines", "Parameter Key,Parameter Value\rhp,10\rmp,5", true, {{"hp", "10"}, {"mp", "5"}}},
        CsvCase{"CellsAreNotTrimmed", "Parameter Key,Parameter Value\n hp , 10 ", true, {{" hp ", " 10 "}}},
        CsvCase{"QuotesAreNotSpecial", "Parameter Key,Parameter Value\n\"a,b\",1", true, {{"\"a", "b\""}}},
        CsvCase{"OnlyTheHeader", "Parameter Key,Parameter Value\n", true, {}},
        CsvCase{"TwoFinalBreaksMakeAnEmptyLine", "Parameter Key,Parameter Value\nhp,10\n\n", false},
        CsvCase{"AShortLine", "Parameter Key,Parameter Value\nhp", false},
        CsvCase{"AShortLineForTheKeyColumn", "Parameter Value,Parameter Key\n10", false},
        CsvCase{"AMissingTitle", "Key,Parameter Value\nhp,10", false},
        CsvCase{"ATitleIsMatchedExactly", "parameter key,Parameter Value\nhp,10", false},
        CsvCase{"EmptyText", "", false}, CsvCase{"AnEmptyHeader", "\nParameter Key,Parameter Value", false}),
    [](const ::testing::TestParamInfo<CsvCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(CsvText, EmptyDataIsNamed) {
    // Caught by hand and not with EXPECT_THROW, because the message is compared as well as the
    // type.
    try {
        GoogleSheetRemoteConfigService::ParseCsv("");
        FAIL() << "no error";
    } catch (const engine::FormatError& e) {
        EXPECT_STREQ(e.what(), "CSV data is empty");
    }
}

// ---- the sheet service ------------------------------------------------------------------------------

class SheetServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        rctest::RegisterTestTypes();
        // Subscribed before a test does anything, so reports holds one entry for each completion
        // the service raises, in order.
        sheet.onRemoteFetchCompleted().Add([this](bool isSucceeded) { reports.push_back(isSucceeded); });
    }

    bool StepUntil(const std::function<bool()>& done) {
        // A real download finishes in its own time, so each frame is followed by a short real
        // sleep. The cap of 3000 frames turns a report that never comes into a failed test and not
        // an endless loop.
        for (int frame = 0; frame < 3000 && !done(); ++frame) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more because the last allowed frame may have been the one that met the
        // condition.
        return done();
    }

    // Declared before the sheet, so it is built first and destroyed last, and the service is not
    // left without its world.
    engine::testing::World world;
    GoogleSheetRemoteConfigService sheet;
    std::vector<bool> reports;
};

TEST_F(SheetServiceTest, ADownloadedSheetBecomesTheValuesAndIsReported) {
    // Hands the text straight to the service, so no network is involved. The last row shows the
    // comma rule: it splits into big, "1 and 000.5", and the stored value is "1 with its quote,
    // which no number getter can read.
    sheet.HandleDownloadResult(true,
                               "Parameter Key,Parameter Value\nspeed,2.5\nlives,3\non,TRUE\nbig,\"1,000.5\"");
    EXPECT_TRUE(sheet.IsRemoteConfigsReady());
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(sheet.GetString("speed", "1"), "2.5");
    EXPECT_EQ(sheet.GetFloat("speed", 1.0f), 2.5f);
    EXPECT_EQ(sheet.GetDouble("speed", 1.0), 2.5);
    EXPECT_EQ(sheet.GetInt("lives", 1), 3);
    EXPECT_EQ(sheet.GetLong("lives", 1), 3);
    EXPECT_TRUE(sheet.GetBool("on", false));
    EXPECT_EQ(sheet.GetInt("missing", 3), 3);
    EXPECT_EQ(sheet.GetString("missing", "d"), "d");
    // The default stands in for a missing key only. A key that is present with text of another
    // type throws, even though a default was given.
    EXPECT_THROW(sheet.GetInt("speed", 3), engine::FormatError) << "stored text that is no int";
    EXPECT_THROW(sheet.GetBool("speed", true), engine::FormatError);
    EXPECT_THROW(sheet.GetFloat("big", 0.0f), engine::FormatError) << "cells are split on commas first";
}

TEST_F(SheetServiceTest, AnUnreadableSheetKeepsTheOldValuesAndReportsNothing) {
    sheet.HandleDownloadResult(true, "Parameter Key,Parameter Value\nspeed,2.5");
    // Clears what the first, good sheet produced, so the checks below see the second one alone.
    reports.clear();
    world.log().Clear();
    sheet.HandleDownloadResult(true, "Parameter Key,Parameter Value\nspeed,9\nbroken");
    EXPECT_EQ(sheet.GetString("speed", ""), "2.5");
    // Silence and not a false report: whoever waits on this service for an unreadable sheet has to
    // rely on a timeout of its own.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(
        world.log().Texts(LogLevel::Error),
        std::vector<std::string>{"The remote config sheet could not be read: CSV line 3 has too few cells"});
}

TEST_F(SheetServiceTest, AnUnreadableFirstSheetLeavesTheServiceNotReady) {
    sheet.HandleDownloadResult(true, "");
    EXPECT_FALSE(sheet.IsRemoteConfigsReady());
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(sheet.remoteValues().empty());
}

TEST_F(SheetServiceTest, ACleartextAddressIsRefusedWithOneErrorAndNoDownload) {
    sheet.remoteUrl("http://127.0.0.1:1/sheet.csv");
    sheet.Initialize();
    // The extra frames give a wrongly started download the chance to fail and log a second error,
    // which the exact comparison below would catch.
    world.Step(30);
    EXPECT_EQ(
        world.log().Texts(LogLevel::Error),
        std::vector<std::string>{"The remote config sheet address must be https; nothing is downloaded"})
        << "a download would have failed and logged as well";
    EXPECT_FALSE(sheet.IsRemoteConfigsReady());
    EXPECT_TRUE(reports.empty());
}

TEST_F(SheetServiceTest, WithoutAnAddressNothingHappens) {
    sheet.Initialize();
    world.Step(10);
    // No address is not an error, unlike a cleartext one: nothing is logged and nothing is
    // reported.
    EXPECT_TRUE(world.log().Texts(LogLevel::Error).empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(SheetServiceTest, AFailedDownloadReportsFalseAndStaysNotReady) {
    sheet.remoteUrl("https://127.0.0.1:1/sheet.csv"); // nothing listens on port 1
    sheet.Initialize();
    // The failure arrives some frames later, so the test steps until the first report and stops
    // here if none comes.
    ASSERT_TRUE(StepUntil([this] { return !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_FALSE(sheet.IsRemoteConfigsReady());
    EXPECT_TRUE(sheet.remoteValues().empty());
}

TEST(SheetThroughTheManager, ACleartextSheetEndsTheFetchAsFailedAtTheTimeout) {
    engine::testing::World world;
    rctest::RegisterTestTypes();
    // The $type entry selects the service class and the fields beside it fill that object, so the
    // manager gets its service from the asset alone. No timeout is given, so the default applies.
    const auto report = engine::AssetDatabase::LoadFiles(
        {{"resources/Corvane/GlobalRemoteParamsConfig.asset.json",
          R"({"type": "Corvane::RemoteConfigManagement::GlobalRemoteParamsConfigSO", "fields": {
              "m_RemoteConfigService": {
                  "$type": "Corvane::RemoteConfigManagement::GoogleSheetRemoteConfigService",
                                        "m_RemoteUrl": "http://example.invalid/sheet.csv"}}})"}});
    // The front error is read only when loading failed, as the streamed text is evaluated just for
    // a failed assertion.
    ASSERT_TRUE(report.ok()) << report.errors.front();
    engine::SceneObject::Create("RemoteConfig").AddComponent<RemoteConfigManager>();
    // Just past the default timeout of 5 seconds. The refused address raises no report, so the
    // false result below comes from the timeout.
    world.StepSeconds(5.5);
    EXPECT_EQ(RemoteConfigManager::RemoteFetchResult(), false);
    EXPECT_FALSE(RemoteConfigManager::GetService()->IsRemoteConfigsReady());
}

// ---- GameAnalytics remote configs -------------------------------------------------------------------

class GameAnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override { rctest::RegisterTestTypes(); }

    engine::testing::World world;
    GameAnalyticsRemoteConfigService service;
};

TEST_F(GameAnalyticsServiceTest, GettersGiveDefaultsUntilTheConfigsAreReadyAndForTextThatDoesNotRead) {
    auto* ga = engine::RecordingGameAnalyticsSdk::Installed();
    // The values are already there but marked not ready, so the getters must go by the ready flag
    // and not by whether a key is found.
    ga->SetRemoteConfigs(false, {{"speed", "2.5"}, {"lives", "1,000"}, {"on", " True "}, {"bad", "x"}});
    EXPECT_FALSE(service.IsRemoteConfigsReady());
    EXPECT_EQ(service.GetFloat("speed", 1.0f), 1.0f);
    EXPECT_EQ(service.GetString("speed", "d"), "d");
    EXPECT_FALSE(service.GetBool("on", false));

    ga->SetRemoteConfigs(true, {{"speed", "2.5"}, {"lives", "1,000"}, {"on", " True "}, {"bad", "x"}});
    EXPECT_EQ(service.GetFloat("speed", 1.0f), 2.5f);
    // The same text "1,000" reads as 1000 for double and long, but the int getter does not accept
    // the separator and gives its default 7.
    EXPECT_EQ(service.GetDouble("lives", 1.0), 1000.0) << "number style takes thousands";
    EXPECT_EQ(service.GetLong("lives", 1), 1000);
    EXPECT_EQ(service.GetInt("lives", 7), 7) << "integer style does not";
    // The stored text is " True " with spaces, so this service trims and ignores case when it
    // reads a bool.
    EXPECT_TRUE(service.GetBool("on", false));
    EXPECT_EQ(service.GetInt("bad", 7), 7);
    EXPECT_EQ(service.GetString("missing", "d"), "d");
}

TEST_F(GameAnalyticsServiceTest, InitializeWaitsOnTheManagerUntilTheConfigsAreReady) {
    auto* ga = engine::RecordingGameAnalyticsSdk::Installed();
    ga->SetRemoteConfigs(false);
    std::vector<bool> reports;
    service.onRemoteFetchCompleted().Add([&reports](bool isSucceeded) { reports.push_back(isSucceeded); });
    // Created before Initialize because the service needs a live manager component to wait on. No
    // settings name this service, so the test starts it by hand.
    engine::SceneObject::Create("RemoteConfig").AddComponent<RemoteConfigManager>();
    service.Initialize();
    EXPECT_TRUE(ga->isInitialized());
    // Five frames without a report show that Initialize does not give up or answer early; after
    // the SDK turns ready, one frame is enough.
    world.Step(5);
    EXPECT_TRUE(reports.empty());
    ga->SetRemoteConfigs(true);
    world.Step();
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(GameAnalyticsServiceTest, WithoutAManagerToWaitOnInitializeReportsFalse) {
    std::vector<bool> reports;
    service.onRemoteFetchCompleted().Add([&reports](bool isSucceeded) { reports.push_back(isSucceeded); });
    service.Initialize();
    // No frame has been stepped, so the false report is raised within Initialize itself.
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(GameAnalyticsServiceTest, ThroughTheManagerAReadySdkCompletesTheFetchAfterTheSubscription) {
    const auto report = engine::AssetDatabase::LoadFiles(
        {{"resources/Corvane/GlobalRemoteParamsConfig.asset.json",
          R"({"type": "Corvane::RemoteConfigManagement::GlobalRemoteParamsConfigSO", "fields": {
              "m_RemoteConfigService": {
                  "$type": "Corvane::RemoteConfigManagement::GameAnalyticsRemoteConfigService"}}})"}});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    engine::SceneObject::Create("RemoteConfig").AddComponent<RemoteConfigManager>();
    // Two frames are far short of the timeout, so a true result can only come from the service's
    // report. A report raised before the manager had subscribed would be lost, and the result
    // would not be true here.
    world.Step(2);
    EXPECT_EQ(RemoteConfigManager::RemoteFetchResult(), true) << "the SDK was ready at once";
}

// ---- the Firebase stub ------------------------------------------------------------------------------

TEST(FirebaseService, EveryCallFailsWithAMissingLibraryError) {
    FirebaseRemoteConfigService firebase;
    // Compares the message too, because two texts are in use: the long one for starting or
    // fetching, the short one for getters.
    const auto expectMessage = [](const std::function<void()>& call, const std::string& message) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const MissingLibraryError& e) {
            EXPECT_EQ(e.what(), message);
        }
    };
    const std::string init = "Firebase Remote Config SDK not found. Please add the Firebase Remote Config "
                             "package to your project.";
    const std::string getter = "Firebase Remote Config SDK not found.";
    expectMessage([&] { firebase.Initialize(); }, init);
    expectMessage([&] { firebase.FetchRemoteConfigs(); }, init);
    expectMessage([&] { (void)firebase.GetFloat("k", 0.0f); }, getter);
    expectMessage([&] { (void)firebase.GetDouble("k", 0.0); }, getter);
    expectMessage([&] { (void)firebase.GetInt("k", 0); }, getter);
    expectMessage([&] { (void)firebase.GetLong("k", 0); }, getter);
    expectMessage([&] { (void)firebase.GetString("k", ""); }, getter);
    expectMessage([&] { (void)firebase.GetBool("k", false); }, getter);
    // The ready query is the exception: it answers false and does not throw, so callers can ask it
    // without a handler.
    EXPECT_FALSE(firebase.IsRemoteConfigsReady());
}

// ---- the older singleton ----------------------------------------------------------------------------

class OlderSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { rctest::RegisterTestTypes(); }
    // The current culture is shared by the whole process. Left at the comma culture, it would
    // change how later tests read numbers.
    void TearDown() override { engine::Culture::ResetCurrent(); }

    LocalRemoteConfigService& CreateManagerWithLocalService() {
        engine::SceneObject& object = engine::SceneObject::Create("RemoteConfig");
        // Kept inactive while the parts are put together, so that the manager already has its
        // service reference when the object is activated at the end.
        object.SetActive(false);
        auto* manager = object.AddComponent<Corvane::RemoteConfigManager>();
        auto* local = object.AddComponent<LocalRemoteConfigService>();
        manager->serviceRef(engine::Ref<Corvane::RemoteConfigServiceComponent>(local));
        object.SetActive(true);
        return *local;
    }

    engine::testing::World world;
};

TEST_F(OlderSingletonTest, GettersAskTheLocalTableOrGiveTheirDefaults) {
    // Asked before any manager exists: the static getter then returns the default and needs no
    // instance.
    EXPECT_EQ(Corvane::RemoteConfigManager::GetInt("lives", 3), 3) << "no manager";
    LocalRemoteConfigService& local = CreateManagerWithLocalService();
    // The table is filled after the manager has become active, so the getters must look entries up
    // at the time of the call.
    local.localConfigDictionary().Item("lives", "5");
    local.localConfigDictionary().Item("speed", "2.5");
    local.localConfigDictionary().Item("on", "TRUE");
    local.localConfigDictionary().Item("empty", "");
    EXPECT_EQ(Corvane::RemoteConfigManager::GetInt("lives", 3), 5);
    EXPECT_EQ(Corvane::RemoteConfigManager::GetInt("missing", 3), 3);
    EXPECT_EQ(Corvane::RemoteConfigManager::GetFloat("speed", 1.0f), 2.5f);
    // The default goes through text and back, so 0.1f has to be written with enough digits to
    // return as the same float.
    EXPECT_EQ(Corvane::RemoteConfigManager::GetFloat("missing", 0.1f), 0.1f)
        << "the default's round-trip text";
    EXPECT_TRUE(Corvane::RemoteConfigManager::GetBool("on", false));
    EXPECT_TRUE(Corvane::RemoteConfigManager::GetBool("missing", true));
    EXPECT_EQ(Corvane::RemoteConfigManager::GetString("empty", "d"), "d");
    // A stored "2.5" is no int and throws here, where the newer manager would log a warning and
    // keep the default.
    EXPECT_THROW(Corvane::RemoteConfigManager::GetInt("speed", 3), engine::FormatError);
}

TEST_F(OlderSingletonTest, NumbersReadInTheCurrentCulture) {
    LocalRemoteConfigService& local = CreateManagerWithLocalService();
    local.localConfigDictionary().Item("speed", "2,5");
    engine::Culture comma;
    // The comma is the decimal separator and the dot the group separator, so "2,5" reads as 2.5.
    comma.name = "comma";
    comma.numberDecimalSeparator = ",";
    comma.numberGroupSeparator = ".";
    engine::Culture::SetCurrent(comma);
    EXPECT_EQ(Corvane::RemoteConfigManager::GetFloat("speed", 1.0f), 2.5f);
    // With no entry the default passes through text, so it must be written and read in the same
    // culture. Written as "0.5", its dot would meet the group separator when read back.
    EXPECT_EQ(Corvane::RemoteConfigManager::GetFloat("missing", 0.5f), 0.5f);
}

TEST_F(OlderSingletonTest, ASecondManagerDestroysItsOwnObject) {
    CreateManagerWithLocalService();
    Corvane::RemoteConfigManager* first = Corvane::RemoteConfigManager::Instance();
    engine::SceneObject& second = engine::SceneObject::Create("Second");
    // A Ref can tell whether its object still exists, which the plain C++ reference cannot.
    engine::Ref<engine::SceneObject> secondRef(&second);
    // The object is active, so the new manager finds the first one during this call and destroys
    // its own whole object, with no frame stepped.
    second.AddComponent<Corvane::RemoteConfigManager>();
    EXPECT_FALSE(secondRef);
    // The first manager must stay the instance; the second may not replace it before it goes.
    EXPECT_EQ(Corvane::RemoteConfigManager::Instance(), first);
}

} // namespace
