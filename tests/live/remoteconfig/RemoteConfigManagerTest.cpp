/*
 * Checks remote config in three layers: how a field's key is formed, how a remote text becomes a
 * typed value, and how the manager writes those values into data assets and ends a fetch. The
 * manager tests share one fixture and one order: load the settings and choose the service, create
 * the manager component, let the fake service report, then look at the fields, the warnings and
 * the results listeners heard. Time moves only through the test world's steps, so a test can place
 * a report before or after the timeout.
 */
#include "tests/live/remoteconfig/RemoteConfigTestSupport.h"

#include "live/remoteconfig/FirebaseRemoteConfigService.h"
#include "live/remoteconfig/RemoteConfigManager.h"
#include "live/remoteconfig/RemoteValueConversion.h"

#include "engine/base/Error.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Corvane::RemoteConfigManagement;
using engine::LogLevel;
using rctest::Difficulty;
using rctest::FakeService;
using rctest::TuningSO;

namespace {

// ---- keys -------------------------------------------------------------------------------------------

struct KeyCase {
    const char* name;
    // Null and empty are different inputs: null builds a field with no attribute at all, "" builds
    // one with an empty key. Both must end at the field-name rule.
    const char* overrideKey; // none when null
    bool prefix;
    const char* expected;
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, TheKeyIsTheOverrideElseThePrefixedOrPlainFieldName) {
    const KeyCase& c = GetParam();
    std::optional<RemoteConfigParameterAttribute> parameter;
    if (c.overrideKey != nullptr) parameter.emplace(c.overrideKey);
    // The field's two pointer arguments are null, so forming a key may depend only on the asset
    // name, the field name, the attribute and the prefix flag.
    const RemoteConfigField field("hp", RemoteConfigFieldType::Int, nullptr, parameter, nullptr);
    EXPECT_EQ(RemoteConfigManager::KeyOf("EnemyConfig", field, c.prefix), c.expected);
}

// With the prefix on, "EnemyConfig" and "hp" join to EnemyConfig_hp; with it off the key is plain
// hp. An override is taken whole, so boss_hp gets no prefix in either mode.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(KeyCase{"PrefixOn", nullptr, true, "EnemyConfig_hp"},
                      KeyCase{"PrefixOff", nullptr, false, "hp"},
                      KeyCase{"OverrideWithPrefixOn", "boss_hp", true, "boss_hp"},
                      KeyCase{"OverrideWithPrefixOff", "boss_hp", false, "boss_hp"},
                      KeyCase{"EmptyOverrideFallsBackToThePrefix", "", true, "EnemyConfig_hp"}),
    [](const ::testing::TestParamInfo<KeyCase>& testInfo) { return std::string(testInfo.param.name); });

// ---- conversions ------------------------------------------------------------------------------------

struct ConversionCase {
    const char* name;
    RemoteConfigFieldType type;
    const char* text;
    RemoteConversionResult result;
    // Expected values are spelled in the exact type the conversion holds, int32_t for an int and
    // int64_t for an enum. The false default merely fills the slot of refused cases.
    RemoteConfigValue value = false; // compared when converted
};

class ConversionTable : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTable, ARemoteTextReadsAsItsFieldsKind) {
    const ConversionCase& c = GetParam();
    engine::RegisterEnum<Difficulty>();
    // The enum type is passed for every case, also for ints and lists, so the conversion has to
    // choose by the field type and not by the presence of an enum.
    const RemoteConversion conversion =
        ConvertRemoteValue(c.type, &engine::EnumType::Of<Difficulty>(), c.text);
    EXPECT_EQ(conversion.result, c.result);
    if (c.result == RemoteConversionResult::Converted) {
        EXPECT_TRUE(conversion.value == c.value);
    }
}

using T = RemoteConfigFieldType;
using R = RemoteConversionResult;

// Bool does not refuse odd text in these cases: "yes" and the untrimmed " true" convert to false.
// Numbers may have outer white space, but 2147483648 is one past the int32_t maximum and is
// unparsable, while 1e40, beyond a float's range of about 3.4e38, counts as not finite. Lists
// split on semicolons and one bad piece refuses the whole list; "1;2;;3" fails as ints, while a
// string list keeps the empty piece. BoolList trims its pieces and is stricter than Bool: it
// refuses "1".
INSTANTIATE_TEST_SUITE_P(
    Conversions, ConversionTable,
    ::testing::Values(
        ConversionCase{"BoolTrueInCapitals", T::Bool, "TRUE", R::Converted, true},
        ConversionCase{"BoolYesIsFalse", T::Bool, "yes", R::Converted, false},
        ConversionCase{"BoolOne", T::Bool, "1", R::Converted, true},
        ConversionCase{"BoolOneF", T::Bool, "1F", R::Converted, true},
        ConversionCase{"BoolOnePointZero", T::Bool, "1.0", R::Converted, true},
        ConversionCase{"BoolIsNotTrimmed", T::Bool, " true", R::Converted, false},
        ConversionCase{"Int", T::Int, "42", R::Converted, int32_t{42}},
        ConversionCase{"IntWithWhiteSpaceAndSign", T::Int, " -7 ", R::Converted, int32_t{-7}},
        ConversionCase{"IntFraction", T::Int, "1.5", R::Unparsable},
        ConversionCase{"IntThousands", T::Int, "1,000", R::Unparsable},
        ConversionCase{"IntOutOfRange", T::Int, "2147483648", R::Unparsable},
        ConversionCase{"Float", T::Float, "1.5", R::Converted, 1.5f},
        ConversionCase{"FloatWithCommaIsRefused", T::Float, "1,5", R::Unparsable},
        ConversionCase{"FloatExponent", T::Float, "2e3", R::Converted, 2000.0f},
        ConversionCase{"FloatSignAndWhiteSpace", T::Float, " -0.25 ", R::Converted, -0.25f},
        ConversionCase{"FloatNaN", T::Float, "NaN", R::NotFinite},
        ConversionCase{"FloatInfinity", T::Float, "-Infinity", R::NotFinite},
        ConversionCase{"FloatBeyondRange", T::Float, "1e40", R::NotFinite},
        ConversionCase{"FloatText", T::Float, "fast", R::Unparsable},
        ConversionCase{"EnumNameInAnyCase", T::Enum, "hARD", R::Converted, int64_t{2}},
        ConversionCase{"EnumNumber", T::Enum, "1", R::Converted, int64_t{1}},
        ConversionCase{"EnumUnknownName", T::Enum, "Impossible", R::Unparsable},
        ConversionCase{"StringAsItStands", T::String, " as is ", R::Converted, std::string(" as is ")},
        ConversionCase{"IntList", T::IntList, "1;2;3", R::Converted, std::vector<int32_t>{1, 2, 3}},
        ConversionCase{"IntListWithAnEmptyPiece", T::IntList, "1;2;;3", R::Unparsable},
        ConversionCase{"FloatList", T::FloatList, "0.5;2e1", R::Converted, std::vector<float>{0.5f, 20.0f}},
        ConversionCase{"FloatListWithNaN", T::FloatList, "1;NaN", R::NotFinite},
        ConversionCase{"FloatListWithText", T::FloatList, "1;x", R::Unparsable},
        ConversionCase{"StringListKeepsEmptyPieces", T::StringList, "a;;b", R::Converted,
                       std::vector<std::string>{"a", "", "b"}},
        ConversionCase{"BoolListTrimmedAnyCase", T::BoolList, "true; FALSE ;True", R::Converted,
                       std::vector<bool>{true, false, true}},
        ConversionCase{"BoolListRefusesOne", T::BoolList, "true;1", R::Unparsable}),
    [](const ::testing::TestParamInfo<ConversionCase>& testInfo) {
        // GoogleTest appends this name to the test's name, so case names must be unique within the
        // table and hold no spaces or punctuation.
        return std::string(testInfo.param.name);
    });

// ---- the manager ------------------------------------------------------------------------------------

const char* k_TuningAsset = R"({"type": "rctest::TuningSO", "fields": {"m_guid": "tuning-guid"}})";

class ManagerTest : public ::testing::Test {
protected:
    // The asset JSON names its class by text, "rctest::TuningSO", so the types are registered
    // before a test loads any asset.
    void SetUp() override { rctest::RegisterTestTypes(); }

    // Settings over one tuning asset "t/Tuning", with the fake service unless told otherwise.
    GlobalRemoteParamsConfigSO& Settings(bool withService = true) {
        // The files must be loaded before the asset is fetched by its path. The same TuningSO
        // object then goes into the settings, so what the manager writes is visible through the
        // tuning pointer.
        GlobalRemoteParamsConfigSO& settings = rctest::LoadSettings({{"t/Tuning.asset.json", k_TuningAsset}});
        tuning = engine::AssetDatabase::Load<TuningSO>("t/Tuning");
        settings.remotelyControlledDataAssets({engine::Ref<engine::DataAsset>(tuning)});
        // Without this call the settings keep their default null service, which is how the tests
        // reach the paths that run with no service at all.
        if (withService) settings.remoteConfigService(service);
        return settings;
    }

    // Adding the component is what starts remote config: by the time this returns, a configured
    // service has been initialised. Call Settings() first, and set any failure flag on the fake
    // before this.
    RemoteConfigManager& CreateManager() {
        engine::SceneObject& object = engine::SceneObject::Create("RemoteConfigManager");
        return *object.AddComponent<RemoteConfigManager>();
    }

    void Listen() {
        // The listener list belongs to the class and not to an instance, so a listener can be
        // added before a manager exists. Each completion adds one entry to heard, which lets a
        // test detect a second announcement.
        RemoteConfigManager::onRemoteFetchCompleted.Add(
            RemoteConfigManager::Listener([this](bool isSucceeded) { heard.push_back(isSucceeded); }));
    }

    // Tests compare the whole list, so an extra warning or a changed order fails them as surely as
    // a missing one.
    std::vector<std::string> Warnings() { return world.log().Texts(LogLevel::Warning); }

    engine::testing::World world;
    std::shared_ptr<FakeService> service = std::make_shared<FakeService>();
    // Null until Settings() has run. It points at an object obtained from the asset database, and
    // the fixture does not delete it.
    TuningSO* tuning = nullptr;
    std::vector<bool> heard;
};

TEST_F(ManagerTest, ASuccessfulFetchWritesEveryRegisteredFieldFromItsKey) {
    Settings();
    // Most keys are the asset name, an underscore and the field name. Speed has an override, so
    // its key is tuning_speed in lower case with no prefix added, and its text "2e3" must arrive
    // as 2000.
    service->values = {
        {"Tuning_enabled", "true"},    {"Tuning_hp", "25"},      {"tuning_speed", "2e3"},
        {"Tuning_difficulty", "hard"}, {"Tuning_title", "Boss"}, {"Tuning_waves", "3;4"},
        {"Tuning_weights", "0.25"},    {"Tuning_names", "x;y"},  {"Tuning_flags", "false;true"}};
    CreateManager();
    // The report comes after CreateManager because the manager has to be subscribed to the service
    // to hear it; the values are applied during this call, with no frame stepped.
    service->Report(true);
    EXPECT_TRUE(tuning->enabled);
    EXPECT_EQ(tuning->hp, 25);
    EXPECT_EQ(tuning->speed, 2000.0f) << "the override key, without the prefix";
    EXPECT_EQ(tuning->difficulty, Difficulty::Hard);
    EXPECT_EQ(tuning->title, "Boss");
    EXPECT_EQ(tuning->waves, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(tuning->weights, std::vector<float>{0.25f});
    EXPECT_EQ(tuning->names, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(tuning->flags, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ManagerTest, IdentityStorageAndUnregisteredFieldsAreNeverWritten) {
    Settings();
    // The first two keys are the ones m_Key and m_guid would have if they were registered. The hp
    // entry proves that the fetch was applied; without it, untouched fields would show nothing.
    service->values = {
        {"Tuning_m_Key", "someone_elses_save"}, {"Tuning_m_guid", "other-guid"}, {"Tuning_hp", "5"}};
    CreateManager();
    service->Report(true);
    EXPECT_EQ(tuning->hp, 5);
    EXPECT_EQ(tuning->m_Key, "tuning_save_key");
    EXPECT_EQ(tuning->guid(), "tuning-guid");
    EXPECT_THROW(RemoteConfigFieldRegistry::Register<TuningSO>().Field<std::string>("m_guid"),
                 engine::ArgumentError)
        << "an asset's guid cannot be registered";
    // Registration itself throws on a type mismatch, so a wrong declaration surfaces before any
    // remote value is read.
    EXPECT_THROW(RemoteConfigFieldRegistry::Register<TuningSO>().Field<float>("hp"), engine::ArgumentError)
        << "a field is registered with its own type";
}

TEST_F(ManagerTest, UnparsableNonFiniteEmptyAndExcludedValuesLeaveTheirFields) {
    GlobalRemoteParamsConfigSO& settings = Settings();
    // Only the first entry has an effect: "tuning_HP" differs in case from Tuning_hp. The hp field
    // still keeps its value, but because "1,5" does not read as an int.
    settings.excludedParameters({"Tuning_title", "tuning_HP"});
    service->values = {{"Tuning_hp", "1,5"},
                       {"tuning_speed", "NaN"},
                       {"Tuning_weights", "1;Infinity"},
                       {"Tuning_waves", "1;2;;3"},
                       {"Tuning_title", "Excluded"},
                       {"Tuning_enabled", ""},
                       {"Tuning_difficulty", "Impossible"}};
    CreateManager();
    service->Report(true);
    // Here and below the expected values are the ones the asset had before the fetch. A list is
    // written whole or not at all: "1;Infinity" leaves {0.5}, and "1;2;;3" leaves {1}.
    EXPECT_EQ(tuning->hp, 10);
    EXPECT_EQ(tuning->speed, 1.5f);
    EXPECT_EQ(tuning->weights, std::vector<float>{0.5f});
    EXPECT_EQ(tuning->waves, std::vector<int32_t>{1});
    EXPECT_EQ(tuning->title, "title") << "excluded exactly";
    EXPECT_FALSE(tuning->enabled) << "an empty text is skipped";
    EXPECT_EQ(tuning->difficulty, Difficulty::Normal);
    // Only the two non-finite values are reported. Unparsable, empty and excluded ones are passed
    // over with no warning, so this exact comparison also guards their silence.
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{
                  "Remote config value of \"tuning_speed\" is not a finite number; the field keeps its value",
                  "Remote config value of \"Tuning_weights\" is not a finite number; the field keeps its "
                  "value"}));
}

TEST_F(ManagerTest, ExclusionsAreCaseSensitive) {
    GlobalRemoteParamsConfigSO& settings = Settings();
    settings.excludedParameters({"tuning_hp"});
    service->values = {{"Tuning_hp", "7"}};
    CreateManager();
    service->Report(true);
    // The excluded "tuning_hp" and the field's key "Tuning_hp" differ in one letter's case, so the
    // value 7 is still written.
    EXPECT_EQ(tuning->hp, 7);
    EXPECT_TRUE(settings.IsKeyExcluded("tuning_hp"));
    EXPECT_FALSE(settings.IsKeyExcluded("Tuning_hp"));
}

TEST_F(ManagerTest, ADerivedAssetGetsItsOwnAndItsBasesFieldsAndAnUnregisteredTypeNothing) {
    GlobalRemoteParamsConfigSO& settings = rctest::LoadSettings(
        {{"t/Boss.asset.json", R"({"type": "rctest::BossTuningSO", "fields": {"m_guid": "boss"}})"},
         {"t/Plain.asset.json", R"({"type": "rctest::UntunedSO", "fields": {}})"}});
    auto* boss = engine::AssetDatabase::Load<rctest::BossTuningSO>("t/Boss");
    auto* plain = engine::AssetDatabase::Load<rctest::UntunedSO>("t/Plain");
    // The last entry is an empty reference. It must be skipped with a warning and must not stop
    // the other assets from being handled.
    settings.remotelyControlledDataAssets({engine::Ref<engine::DataAsset>(boss),
                                           engine::Ref<engine::DataAsset>(plain),
                                           engine::Ref<engine::DataAsset>()});
    // With the prefix off, assets share plain keys, so "hp" would fit both the boss and the plain
    // asset.
    settings.useDataAssetNamePrefix(false);
    settings.remoteConfigService(service);
    service->values = {{"rage", "3"}, {"hp", "40"}};
    CreateManager();
    service->Report(true);
    // Rage is registered for the derived type and hp comes from its base, so both arriving shows
    // that the lookup covers the base type's fields too.
    EXPECT_EQ(boss->rage, 3.0f);
    EXPECT_EQ(boss->hp, 40);
    // The key "hp" carries 40, yet this asset keeps 10, since its type registered no fields.
    EXPECT_EQ(plain->hp, 10);
    EXPECT_EQ(
        Warnings(),
        (std::vector<std::string>{
            "The remotely controlled data asset Plain has no registered tuning fields; it is left alone",
            "A remotely controlled data asset entry references no asset; it is skipped"}));
}

// ---- completion -------------------------------------------------------------------------------------

enum class Report { None, Success, Failure };
// None leaves the settings without a service, FailingInitialize makes the fake fail when
// initialised, and Firebase installs the real stub, whose Initialize throws for want of its
// library.
enum class ServiceKind { Fake, None, FailingInitialize, Firebase };

// The defaults describe a fake service that makes no report, so a case lists only what differs
// from that.
struct CompletionCase {
    const char* name;
    ServiceKind serviceKind = ServiceKind::Fake;
    bool runOnStart = false;
    bool runOnRemoteFetchCompleted = true;
    Report report = Report::None;
    float reportAt = 1.0f; // seconds after the first frame
    // Must hold at least one entry, because the test reads its front. A single entry per case also
    // states that a fetch is announced once.
    std::vector<bool> heard;
    int32_t hp = 10; // after the fetch: 99 when the values were applied
};

// ManagerTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class CompletionTable : public ManagerTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTable, TheFirstOfReportAndTimeoutCompletesTheFetch) {
    const CompletionCase& c = GetParam();
    GlobalRemoteParamsConfigSO& settings = Settings(c.serviceKind != ServiceKind::None);
    settings.runOnStart(c.runOnStart);
    settings.runOnRemoteFetchCompleted(c.runOnRemoteFetchCompleted);
    service->values = {{"Tuning_hp", "99"}};
    // Set before CreateManager, since the manager initialises the service while it is being
    // created.
    service->failInitialize = c.serviceKind == ServiceKind::FailingInitialize;
    if (c.serviceKind == ServiceKind::Firebase)
        settings.remoteConfigService(std::make_shared<FirebaseRemoteConfigService>());
    Listen();
    CreateManager();
    world.Step(); // the first frame: the timeout starts

    // The two steps always add up to 7 seconds, beyond the default timeout of 5. A report at 1 is
    // followed by 6 more seconds, so a timeout that wrongly fired after it would show up as a
    // second entry in heard.
    world.StepSeconds(c.reportAt);
    if (c.report != Report::None) service->Report(c.report == Report::Success);
    world.StepSeconds(7.0 - c.reportAt);

    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(tuning->hp, c.hp);
    // An assertion that stops the test here, because the result below has a meaning only once the
    // fetch has ended.
    ASSERT_TRUE(RemoteConfigManager::IsRemoteFetchCompleted());
    EXPECT_EQ(RemoteConfigManager::RemoteFetchResult(), c.heard.front());
    if (c.serviceKind == ServiceKind::FailingInitialize) {
        // The failure is logged once as an exception and the fetch still runs on to its timeout.
        EXPECT_EQ(service->initializeCount, 1) << "not retried by later reads";
        EXPECT_EQ(world.log().Texts(LogLevel::Exception).size(), 1u);
    }
}

// RunOnStart is the case to note: hp becomes 99 at the first frame, yet listeners hear false,
// because applying values early does not complete the fetch. A success at 6 seconds comes after
// the timeout at 5, so hp stays 10. With runOnRemoteFetchCompleted off, a success at 1 second is
// not heard either, and the timeout supplies the false.
INSTANTIATE_TEST_SUITE_P(
    Completions, CompletionTable,
    ::testing::Values(
        CompletionCase{
            .name = "SuccessBeforeTheTimeoutApplies", .report = Report::Success, .heard = {true}, .hp = 99},
        CompletionCase{
            .name = "FailureBeforeTheTimeoutAppliesNothing", .report = Report::Failure, .heard = {false}},
        CompletionCase{.name = "SuccessAfterTheTimeoutIsIgnored",
                       .report = Report::Success,
                       .reportAt = 6.0f,
                       .heard = {false}},
        CompletionCase{.name = "NoReportTimesOut", .heard = {false}},
        CompletionCase{.name = "NoServiceTimesOut", .serviceKind = ServiceKind::None, .heard = {false}},
        CompletionCase{
            .name = "RunOnStartAppliesAtTheFirstFrame", .runOnStart = true, .heard = {false}, .hp = 99},
        CompletionCase{.name = "WithoutRunOnCompletedTheReportIsNotHeard",
                       .runOnRemoteFetchCompleted = false,
                       .report = Report::Success,
                       .heard = {false}},
        CompletionCase{.name = "AFailingInitializeSkipsTheSubscription",
                       .serviceKind = ServiceKind::FailingInitialize,
                       .report = Report::Success,
                       .heard = {false}},
        CompletionCase{.name = "FirebaseFailsAtInitializeAndTimesOut",
                       .serviceKind = ServiceKind::Firebase,
                       .heard = {false}}),
    [](const ::testing::TestParamInfo<CompletionCase>& testInfo) {
        return std::string(testInfo.param.name);
    });

TEST_F(ManagerTest, TheTimeoutCountsScaledSecondsFromTheFirstFrame) {
    Settings().remoteFetchTimeout(2.0f);
    Listen();
    CreateManager();
    world.Step();
    world.StepSeconds(1.9);
    EXPECT_FALSE(RemoteConfigManager::IsRemoteFetchCompleted());
    // At scale zero the next 3 seconds must add nothing. Counted in unscaled time, 1.9 + 3.0 would
    // be well past the limit of 2.
    engine::Time::timeScale(0.0f);
    world.StepSeconds(3.0);
    EXPECT_FALSE(RemoteConfigManager::IsRemoteFetchCompleted()) << "stopped time holds the timeout";
    engine::Time::timeScale(1.0f);
    // Scaled time is now 1.9 + 0 + 0.2 = 2.1 seconds, just past the limit.
    world.StepSeconds(0.2);
    EXPECT_EQ(heard, std::vector<bool>{false});
}

struct LateListenerCase {
    const char* name;
    Report report; // None: the timeout ends the fetch
    bool expected;
};

class LateListenerTable : public ManagerTest, public ::testing::WithParamInterface<LateListenerCase> {};

TEST_P(LateListenerTable, ALateListenerHearsTheFetchsOwnResultAtOnce) {
    const LateListenerCase& c = GetParam();
    Settings();
    CreateManager();
    world.Step();
    if (c.report != Report::None) service->Report(c.report == Report::Success);
    // Six seconds exceed the default timeout of 5, so the case with no report has ended too. An
    // earlier report has already fixed the result, and the timeout must not replace it.
    world.StepSeconds(6.0);
    ASSERT_TRUE(RemoteConfigManager::IsRemoteFetchCompleted());

    std::vector<bool> late;
    // No frame is stepped between adding the listener and checking late, so the call has to happen
    // inside Add.
    const auto listener = RemoteConfigManager::onRemoteFetchCompleted.Add(
        RemoteConfigManager::Listener([&late](bool isSucceeded) { late.push_back(isSucceeded); }));
    EXPECT_EQ(late, std::vector<bool>{c.expected});
    // Remove succeeds only for a listener still on the list. It also takes off a callback that
    // refers to the local vector before that vector goes out of scope.
    EXPECT_TRUE(RemoteConfigManager::onRemoteFetchCompleted.Remove(listener)) << "it was kept on the list";
}

INSTANTIATE_TEST_SUITE_P(LateListeners, LateListenerTable,
                         ::testing::Values(LateListenerCase{"AfterSuccess", Report::Success, true},
                                           LateListenerCase{"AfterFailure", Report::Failure, false},
                                           LateListenerCase{"AfterTheTimeout", Report::None, false}),
                         [](const ::testing::TestParamInfo<LateListenerCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST_F(ManagerTest, TheServiceIsInitialisedOnceAndGettersFallBackToTheirDefaults) {
    Settings();
    service->values = {{"count", "4"}, {"bad", "four"}, {"empty", ""}};
    CreateManager();
    EXPECT_EQ(service->initializeCount, 1);
    EXPECT_EQ(RemoteConfigManager::GetService(), service.get());
    // Asking for the service must hand back the existing one and not initialise it again, so the
    // count is still 1.
    EXPECT_EQ(service->initializeCount, 1);
    EXPECT_EQ(RemoteConfigManager::GetInt("count", 1), 4);
    EXPECT_EQ(RemoteConfigManager::GetInt("bad", 1), 1) << "a bad stored text keeps the default";
    // One warning in total: reading "4" as an int adds none, and the fallback for "four" adds
    // exactly this one.
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{
                  "Remote config value of \"bad\" does not read as its type; the default is kept"});
    // A stored empty text counts as no value, so it gives the same fallback as a missing key.
    EXPECT_EQ(RemoteConfigManager::GetString("empty", "fallback"), "fallback");
    EXPECT_EQ(RemoteConfigManager::GetString("missing", "fallback"), "fallback");
}

TEST_F(ManagerTest, WithoutAServiceEveryGetterGivesItsDefault) {
    Settings(false);
    CreateManager();
    EXPECT_EQ(RemoteConfigManager::GetService(), nullptr);
    EXPECT_EQ(RemoteConfigManager::GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(RemoteConfigManager::GetDouble("k", 2.5), 2.5);
    EXPECT_EQ(RemoteConfigManager::GetInt("k", 3), 3);
    // 1 << 40 does not fit in 32 bits, so a default narrowed to int on its way through would be
    // caught.
    EXPECT_EQ(RemoteConfigManager::GetLong("k", int64_t{1} << 40), int64_t{1} << 40);
    EXPECT_TRUE(RemoteConfigManager::GetBool("k", true));
    EXPECT_EQ(RemoteConfigManager::GetString("k", "d"), "d");
}

TEST(RemoteParamsSettings, TheDefaultsAndTheSupportedTypes) {
    // This test has no fixture, so it builds the world itself, and before registering the types,
    // as the fixture does through its member and SetUp.
    engine::testing::World world;
    rctest::RegisterTestTypes();
    const GlobalRemoteParamsConfigSO& settings = rctest::LoadSettings();
    EXPECT_EQ(settings.remoteFetchTimeout(), 5.0f);
    EXPECT_TRUE(settings.runOnRemoteFetchCompleted());
    EXPECT_FALSE(settings.runOnStart());
    EXPECT_TRUE(settings.useDataAssetNamePrefix());
    EXPECT_EQ(settings.remoteConfigService(), nullptr);
    EXPECT_TRUE(settings.remotelyControlledDataAssets().empty());
    EXPECT_TRUE(GlobalRemoteParamsConfigSO::IsTypeSupported<Difficulty>());
    EXPECT_TRUE(GlobalRemoteParamsConfigSO::IsTypeSupported<std::vector<bool>>());
    EXPECT_TRUE(GlobalRemoteParamsConfigSO::IsTypeSupported<std::string>());
    // Double and int64_t have getters on the manager but cannot be the type of a remotely written
    // field, alone or, for double, in a list.
    EXPECT_FALSE(GlobalRemoteParamsConfigSO::IsTypeSupported<double>());
    EXPECT_FALSE(GlobalRemoteParamsConfigSO::IsTypeSupported<int64_t>());
    EXPECT_FALSE(GlobalRemoteParamsConfigSO::IsTypeSupported<std::vector<double>>());
}

} // namespace
