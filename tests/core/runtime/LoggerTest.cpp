/*
 * Checks how log calls are tagged, filtered and passed on to the engine's log, and how
 * configuration assets control that. Tests write the assets they need, call Boot to load them, and
 * then compare the messages the world has captured for a severity. Tagged CVDebug calls go through
 * a tag filter, while the format and exception calls go round it. InternalLogger has a switch of
 * its own and takes its permitted tags from a separate settings asset.
 */
#include "tests/support/ContentFolderTestSupport.h"

#include "core/CoreTypes.h"
#include "core/runtime/CVDebug.h"
#include "core/runtime/GlobalLogConfigSO.h"
#include "core/runtime/InternalLogger.h"
#include "core/runtime/InternalLoggerSetting.h"
#include "services/GlobalGameConfigSO.h"
#include "services/ServicesTypes.h"

#include "engine/assets/JsonUtility.h"
#include "engine/base/Error.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using engine::LogLevel;

namespace {

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCoreTypes();
        RegisterServicesTypes();
    }
    // Left to the tests and not done in SetUp, so that assets can be written first and some tests
    // can run without a boot.
    void Boot() { content.Boot(world); }

    std::vector<std::string> Texts(LogLevel level) { return world.log().Texts(level); }

    engine::testing::World world;
    CoreTest::ContentFolder content{world};
};

// The placeholders take tag, message, game time and frame in that order, although FormatLogMessage
// takes the message before the tag.
const char* k_Line =
    "<color=#73acff>[CORVANE_DEBUG]</color> <color=#ff85be>[{0}]</color>:: {1} - [Time: {2} - Frame: {3}]";

} // namespace

TEST_F(LoggerTest, TaggedLineCarriesTagMessageGameTimeAndFrame) {
    EXPECT_EQ(CVDebug::FormatLogMessage("hello", "Default"),
              engine::Format(k_Line, "Default", "hello", "0", "0"));
    world.Step(3, 0.25);
    // Three frames of 0.25 s give 0.75, which binary floating point holds exactly, so the time can
    // be compared as text. The message is an int here and is converted by the call.
    EXPECT_EQ(CVDebug::FormatLogMessage(42, "PoolManager"),
              engine::Format(k_Line, "PoolManager", "42", "0.75", "3"));
}

TEST_F(LoggerTest, DefaultTagsPrintAndOthersAreDroppedSilently) {
    Boot(); // no log configuration: the asset's defaults apply
    CVDebug::Log("shown", "Default");
    CVDebug::Log("hidden", "default"); // tags are case-sensitive
    CVDebug::LogWarning("warned", "GameManager");
    CVDebug::LogError("failed", "SceneManager");
    CVDebug::LogError("dropped", "Combat");
    // The expected text can be built after the call because no frame is stepped in between, so
    // time and frame are the same in both lines.
    EXPECT_EQ(Texts(LogLevel::Info), std::vector<std::string>{CVDebug::FormatLogMessage("shown", "Default")});
    EXPECT_EQ(Texts(LogLevel::Warning),
              std::vector<std::string>{CVDebug::FormatLogMessage("warned", "GameManager")});
    EXPECT_EQ(Texts(LogLevel::Error),
              std::vector<std::string>{CVDebug::FormatLogMessage("failed", "SceneManager")});
}

TEST_F(LoggerTest, TheConfigurationsTagListReplacesTheDefaults) {
    content.Write(
        "resources/Corvane/GlobalLogConfig.asset.json",
        R"({"type": "Corvane::Logging::GlobalLogConfigSO", "fields": {"m_LogTagFilters": ["Combat"]}})");
    Boot();
    // Without a loaded asset the default tags would apply, so this is settled before the filter is
    // tested.
    ASSERT_NE(Corvane::Logging::GlobalLogConfigSO::Instance(), nullptr);
    // The asset's list is not merged with the defaults: Default passes when nothing is configured
    // but is dropped here.
    CVDebug::Log("a", "Default");
    CVDebug::Log("b", "Combat");
    EXPECT_EQ(Texts(LogLevel::Info), std::vector<std::string>{CVDebug::FormatLogMessage("b", "Combat")});
}

TEST_F(LoggerTest, FormatAndExceptionCallsSkipTheFilter) {
    // These calls carry no tag, and their output is the bare text, without the coloured prefix,
    // time or frame.
    CVDebug::LogWarningFormat("{0} of {1}", {"3", "4"});
    CVDebug::LogErrorFormat("plain {0}", {"x"});
    CVDebug::LogException(engine::KeyNotFoundError("no pool"));
    EXPECT_EQ(Texts(LogLevel::Warning), std::vector<std::string>{"3 of 4"});
    EXPECT_EQ(Texts(LogLevel::Error), std::vector<std::string>{"plain x"});
    // The entry joins the error's type name and its message.
    EXPECT_EQ(Texts(LogLevel::Exception), std::vector<std::string>{"KeyNotFoundError: no pool"});
}

TEST_F(LoggerTest, CallMacrosReachTheLoggerInDebugBuilds) {
    int built = 0;
    // Counts its own calls, to show that the macro evaluates the message argument exactly once.
    auto message = [&] {
        ++built;
        return std::string("costly");
    };
    CV_LOG(message(), "Default");
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Texts(LogLevel::Info).size(), 1u);
}

TEST_F(LoggerTest, LogConfigurationDefaultsAndDevModeGates) {
    // Both switches are set to true here, so the false readings below cannot come from the asset.
    content.Write(
        "resources/Corvane/GlobalLogConfig.asset.json",
        R"({"type": "Corvane::Logging::GlobalLogConfigSO", "fields": {"m_IsLoggingInBuildEnabled": true,
                      "m_SaveLogToFile": true}})");
    content.Write("resources/Corvane/GlobalGameConfig.asset.json", CoreTest::GameConfig(false));
    Boot();
    auto* config = Corvane::Logging::GlobalLogConfigSO::Instance();
    ASSERT_NE(config, nullptr);
    // The asset does not set this field or the next two, so their defaults show through. The
    // editor switch stays true although development mode is off.
    EXPECT_TRUE(config->isLoggingInEditorEnabled());
    EXPECT_EQ(config->maxBufferSize(), 16384);
    EXPECT_EQ(static_cast<int>(config->saveStackTraceLogType()), 21);
    EXPECT_TRUE(config->IsTagIncluded("PoolManager"));
    EXPECT_FALSE(config->IsTagIncluded("poolmanager"));
    // Development mode is off: both switches read false whatever the asset says.
    EXPECT_FALSE(Corvane::Logging::GlobalLogConfigSO::isDevModeEnabled());
    EXPECT_FALSE(config->isLoggingInBuildEnabled());
    EXPECT_FALSE(config->saveLogToFile());
}

TEST_F(LoggerTest, DevModeOpensTheFileSwitchOnly) {
    content.Write("resources/Corvane/GlobalLogConfig.asset.json",
                  R"({"type": "Corvane::Logging::GlobalLogConfigSO", "fields": {"m_SaveLogToFile": true}})");
    content.Write("resources/Corvane/GlobalGameConfig.asset.json", CoreTest::GameConfig(true));
    Boot();
    auto* config = Corvane::Logging::GlobalLogConfigSO::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->saveLogToFile());
    // Development mode does not turn this switch on by itself: the asset leaves it unset, and it
    // reads false.
    EXPECT_FALSE(config->isLoggingInBuildEnabled());
    EXPECT_TRUE(Corvane::Logging::GlobalLogConfigSO::isDevModeEnabled());
}

TEST_F(LoggerTest, InternalLoggerPrintsOnlyWhenOnAndItsTagIsEnabled) {
    // Empty fields leave the default EnabledTags, which include the tag that a plain
    // InternalLogger carries.
    content.Write("resources/Corvane/InternalLoggerSetting.asset.json",
                  R"({"type": "InternalLoggerSetting", "fields": {}})");
    Boot();
    Corvane::InternalLogger off;
    EXPECT_FALSE(off.IsEnabled());
    off.Log("silent");

    Corvane::InternalLogger on;
    // Overwrites just the named field, so the logger keeps its default tag.
    engine::JsonUtility::FromJsonOverwrite(R"({"enableLogger": true})", on);
    EXPECT_TRUE(on.IsEnabled());
    on.Log("info");
    on.LogWarning("warn");
    on.LogError("error");

    Corvane::InternalLogger other;
    engine::JsonUtility::FromJsonOverwrite(R"({"enableLogger": true, "tag": "Analytics"})", other);
    other.Log("other");

    EXPECT_EQ(Texts(LogLevel::Info), std::vector<std::string>{"info"});
    EXPECT_EQ(Texts(LogLevel::Warning), std::vector<std::string>{"warn"});
    EXPECT_EQ(Texts(LogLevel::Error), std::vector<std::string>{"error"});

    // The change reaches a logger that already exists, so the tag list is consulted when a message
    // is logged and not fixed when the logger is made.
    InternalLoggerSetting::Instance()->EnabledTags.push_back("Analytics");
    other.Log("now shown");
    EXPECT_EQ(Texts(LogLevel::Info).back(), "now shown");
}

TEST_F(LoggerTest, InternalLoggerWithoutSettingsPrintsNothing) {
    Boot();
    Corvane::InternalLogger on;
    engine::JsonUtility::FromJsonOverwrite(R"({"enableLogger": true})", on);
    // The logger is switched on, but without a settings asset there is no list that could permit
    // its tag, so the message is dropped.
    on.Log("lost");
    EXPECT_EQ(InternalLoggerSetting::Instance(), nullptr);
    EXPECT_TRUE(Texts(LogLevel::Info).empty());
}
