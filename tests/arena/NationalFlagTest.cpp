// The country lookup runs against a loopback server: the lookup's sender maps its https:// endpoint to a
// local address, so nothing leaves the machine.
#include "tests/support/ContentTestSupport.h"
#include "tests/support/LoopbackServerTestSupport.h"

#include "arena/ArenaTypes.h"
#include "arena/NationalFlagManagerSO.h"
#include "arena/NationalFlagUI.h"
#include "core/persistence/PPrefStringVariable.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "services/gamemanagement/GameManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using persistence_test::Asset;

namespace {

// The runner checks find the scene object by this exact text. If it stopped matching the name the
// lookup uses, the checks that the runner is gone would pass for the wrong reason; the checks that
// it exists in the first two tests catch that.
constexpr const char* k_RunnerName = "CountryCodeDetection_RoutineRunner";

// Escapes each byte that is not a letter or digit, so an opening brace becomes %7B and a quote
// %22. The loop variable is unsigned because std::isalnum is undefined for negative values, which
// bytes above 127 can be as plain char.
std::string PercentEncoded(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) != 0) {
            out += static_cast<char>(c);
        } else {
            // Holds the percent sign, two hex digits and the terminating null; a byte never needs
            // more than two digits, so nothing is cut off.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}

// Keys and values pair up by position, and the random-country test relies on the order US, DE, FR.
// The url is pasted in without escaping, so it must hold no quote or backslash.
std::string FlagsJson(const std::string& url) {
    return R"({"type": "NationalFlagManagerSO", "fields": {"m_GeoPluginUrl": ")" + url + R"(",
        "m_PlayerCountryCode": {"$asset": "f/CountryCode"},
        "m_CountryInfoDictionary": {"m_Keys": ["US", "DE", "FR"], "m_Values": [
            {"m_NationalFlag": {"$asset": "f/US"}}, {"m_NationalFlag": {"$asset": "f/DE"}},
            {"m_NationalFlag": {"$asset": "f/FR"}}]}}})";
}

class CountryLookup : public ::testing::Test {
protected:
    // Must run before Spawn, because it fills flags and installs the sender. The url only has to
    // get through the lookup's own address check; where a request really goes is decided by
    // replies.
    void Load(const std::string& url = "https://geo.invalid/json.gp") {
        RegisterArenaTypes();
        persistence_test::LoadContent({
            {"f/US.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
            {"f/DE.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
            {"f/FR.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
            {"f/CountryCode.asset.json",
             R"({"type": "PPrefStringVariable", "fields": {"m_Key": "country"}})"},
            {"f/Flags.asset.json", FlagsJson(url)},
            {"f/FlagView.template.json", R"({"object": {"name": "FlagView", "components": [
                {"type": "engine::Image", "id": "image"},
                {"type": "NationalFlagUI", "fields": {"m_NationalFlagManagerSO": {"$asset": "f/Flags"},
                                                      "m_NationalFlagImage": {"$ref": "image"}}}]}})"},
        });
        flags = &Asset<NationalFlagManagerSO>("f/Flags");
        // Each request goes to the next local path of the script (the last one repeats).
        flags->requestSender([this](const std::string& asked) {
            // Recorded before the reply is chosen, so the size of askedUrls is the number of the
            // current request, counted from 1.
            askedUrls.push_back(asked);
            askedAt.push_back(engine::Time::realtimeSinceStartup());
            // With two replies, requests 1, 2 and 3 read entries 0, 1 and 1. With no replies the
            // index wraps round to a huge value and at() throws, so a test that expects a request
            // fills replies before Spawn.
            const std::string& path = replies.at(std::min(askedUrls.size(), replies.size()) - 1);
            // An entry that begins with "http" is used as a whole address, which lets the offline
            // test point at a refusing port; the others are paths on the loopback server.
            inFlight = engine::WebRequest::Get(path.rfind("http", 0) == 0 ? path : server.Url(path))
                           ->SendWebRequest();
            return inFlight;
        });
    }

    // Encoding keeps the quotes, braces and ampersands of the JSON from being read as part of the
    // query string.
    static std::string Reply(const std::string& json) { return "/say?text=" + PercentEncoded(json); }

    // The game manager spawns: the flag manager's lookup starts.
    void Spawn() {
        engine::SceneObject::Create("GameManager").AddComponent<Corvane::GameManagement::GameManager>();
        Corvane::GameManagement::GameManager::NotifySpawnCompletedEvent();
    }

    // Runs frames of `delta` seconds until `seconds` of game time have passed. While a request is in
    // flight the clock barely moves (frames of a millisecond), so the measured waits are the lookup's own.
    void Run(double seconds, double delta = 0.05) {
        for (double t = 0.0; t < seconds;) {
            if (inFlight && !inFlight->isDone()) {
                // The reply needs real time to arrive, and the tiny step lets the lookup notice
                // it. These frames are not added to t, so a slow reply cannot use up the seconds
                // the caller asked for.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                world.Step(1, 0.001);
                continue;
            }
            world.Step(1, delta);
            t += delta;
        }
    }

    // Waits for the key to exist, whatever its value. The runner may still be there at that
    // moment, so a caller that checks for its removal steps one more frame.
    bool RunUntilStored() {
        return nettest::StepUntil(world, [] { return engine::Prefs::HasKey("country"); });
    }

    // Counts only error entries that start with the prefix, so errors from elsewhere do not
    // disturb the totals. Logged, in contrast, finds its text at any position.
    int LookupErrors() {
        int count = 0;
        for (const std::string& text : world.log().Texts(engine::LogLevel::Error))
            count += text.rfind("Country lookup: ", 0) == 0 ? 1 : 0;
        return count;
    }
    // The fallback text keeps a missing key apart from a stored empty string.
    std::string StoredCode() const { return engine::Prefs::GetString("country", "<none>"); }
    bool RunnerExists() const { return engine::SceneObject::Find(k_RunnerName) != nullptr; }
    bool Logged(engine::LogLevel level, const std::string& part) {
        for (const std::string& text : world.log().Texts(level))
            if (text.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared first and so destroyed last: the request handle and the server are released while
    // the world still exists.
    engine::testing::World world;
    nettest::LoopbackServer server;
    // Not owned, and null until Load has run.
    NationalFlagManagerSO* flags = nullptr;
    std::vector<std::string> replies;
    std::vector<std::string> askedUrls;
    std::vector<float> askedAt;
    // The latest request. Shared ownership lets Run ask isDone even after the lookup has let go of
    // its own handle.
    std::shared_ptr<engine::WebRequestAsyncOperation> inFlight;
};

TEST_F(CountryLookup, AStoredCodeStartsNoRequest) {
    engine::Prefs::SetString("country", "FR");
    Load();
    // The reply names another country than the stored one, so a request made by mistake would also
    // show up as a changed code.
    replies = {Reply(R"({"geoplugin_status": 200, "geoplugin_countryCode": "DE"})")};
    Spawn();
    // Asks directly as well, so both ways of starting the lookup are shown to respect the stored
    // code.
    flags->FetchCountryCode();
    Run(2.0);
    EXPECT_TRUE(askedUrls.empty());
    EXPECT_EQ(StoredCode(), "FR");
    EXPECT_TRUE(RunnerExists()); // nothing to do: the runner stays
}

TEST_F(CountryLookup, ASuccessfulReplyStoresTheCodeOnceAndEveryFlagViewFollows) {
    Load();
    // Created before the lookup starts, so the view first shows the fallback flag and must then
    // react to the code stored later.
    auto& view = engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("f/FlagView"));
    auto* image = view.GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite().get(), &Asset<engine::Sprite>("f/US"));
    // The code is in lower case and the reply holds a field of an unexpected kind: the first must
    // be stored as "FR", the second must not spoil the parse.
    replies = {Reply(R"({"geoplugin_request": "1.2.3.4", "geoplugin_status": 200, "geoplugin_city": "Lyon",
                         "geoplugin_countryCode": "fr", "geoplugin_unknownField": [1, 2]})")};
    Spawn();
    EXPECT_TRUE(RunnerExists());
    ASSERT_TRUE(RunUntilStored());
    EXPECT_EQ(StoredCode(), "FR");
    EXPECT_EQ(askedUrls, std::vector<std::string>{"https://geo.invalid/json.gp"});
    world.Step();
    EXPECT_FALSE(RunnerExists());
    EXPECT_EQ(image->sprite().get(), &Asset<engine::Sprite>("f/FR"));
    Run(5.0);
    EXPECT_EQ(askedUrls.size(), 1u);
}

TEST_F(CountryLookup, FailedAnswersAreAskedAgainWithGrowingWaits) {
    Load();
    // Three different failures come first: a 404 inside a well-formed reply, an HTTP 503 and a
    // path the server does not have. The last reply shows that status 206 with a code counts as
    // success.
    replies = {Reply(R"({"geoplugin_status": 404})"), "/status?code=503", "/missing",
               Reply(R"({"geoplugin_status": 206, "geoplugin_countryCode": "DE"})")};
    Spawn();
    // The waits add up to 3.5 s, well inside the 10 s run. Short frames keep the overshoot of each
    // wait below the 0.3 s margin.
    Run(10.0, 0.02);
    ASSERT_EQ(askedUrls.size(), 4u);
    EXPECT_EQ(StoredCode(), "DE");
    const float waits[] = {0.5f, 1.0f, 2.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        const float gap = askedAt[i + 1] - askedAt[i];
        EXPECT_GE(gap, waits[i]) << "wait " << i;
        EXPECT_LT(gap, waits[i] + 0.3f) << "wait " << i;
    }
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "status 404"));
    EXPECT_FALSE(RunnerExists());
}

TEST_F(CountryLookup, OfflineTheLookupGivesUpAfterItsAttemptsUntilTheNextStart) {
    nettest::RefusingPort offline;
    Load();
    // The only entry, so it answers each attempt.
    replies = {offline.Url("/json.gp")};
    Spawn();
    // The attempt count and the longest wait come from the class, but this duration is fixed;
    // raising either of them may call for a longer run here.
    Run(200.0, 0.25);
    ASSERT_EQ(askedUrls.size(), static_cast<std::size_t>(NationalFlagManagerSO::k_MaxAttemptsPerRun));
    float expected = 0.5f;
    for (std::size_t i = 1; i < askedAt.size(); ++i) {
        EXPECT_GE(askedAt[i] - askedAt[i - 1], expected) << "before attempt " << i + 1;
        EXPECT_LT(askedAt[i] - askedAt[i - 1], expected + 0.6f) << "before attempt " << i + 1;
        // Mirrors the lookup's waits: 0.5, 1, 2 and so on, doubling until the cap is reached.
        expected = std::min(expected * 2.0f, NationalFlagManagerSO::k_MaxRetryDelay);
    }
    EXPECT_FALSE(engine::Prefs::HasKey("country"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "the next start asks again"));
    EXPECT_FALSE(RunnerExists());
}

TEST_F(CountryLookup, ACleartextEndpointIsRefusedWithoutARequest) {
    Load("http://127.0.0.1:9/json.gp");
    // A usable reply stands ready, so a request that slipped through would store "DE" and fail the
    // key check too.
    replies = {Reply(R"({"geoplugin_status": 200, "geoplugin_countryCode": "DE"})")};
    Spawn();
    Run(3.0);
    EXPECT_TRUE(askedUrls.empty());
    EXPECT_FALSE(engine::Prefs::HasKey("country"));
    // Exactly one error in three seconds: the refusal is final and not repeated like a failed
    // request.
    EXPECT_EQ(LookupErrors(), 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "must be an https:// address"));
}

TEST_F(CountryLookup, AnUnreadableReplyIsLoggedAndAskedAgain) {
    Load();
    // Text that is not JSON, a status of the wrong type and an array at the top level each fail to
    // parse, giving the three errors counted below.
    replies = {"/say?text=" + PercentEncoded("<html>not json"),
               Reply(R"({"geoplugin_status": "two hundred"})"), Reply(R"([200, "DE"])"),
               Reply(R"({"geoplugin_status": 200, "geoplugin_countryCode": "DE"})")};
    Spawn();
    Run(10.0, 0.02);
    EXPECT_EQ(askedUrls.size(), 4u);
    EXPECT_EQ(StoredCode(), "DE");
    EXPECT_EQ(LookupErrors(), 3);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "the reply cannot be read"));
}

struct RejectedCode {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* json;
};

class RejectedCountryCode : public CountryLookup, public ::testing::WithParamInterface<RejectedCode> {};

// A reply that reports success but carries no usable code ends the lookup, unlike a failed answer.
// Five seconds is far beyond the first wait of 0.5 s, so a second request would be seen.
TEST_P(RejectedCountryCode, StoresNothingAndStopsAsking) {
    Load();
    replies = {Reply(GetParam().json)};
    Spawn();
    Run(5.0);
    EXPECT_EQ(askedUrls.size(), 1u);
    EXPECT_FALSE(engine::Prefs::HasKey("country"));
    EXPECT_FALSE(RunnerExists());
    // With nothing stored every profile shows the "US" flag.
    EXPECT_EQ(flags->GetNationalFlag(flags->playerCountryCode()->value()).get(),
              &Asset<engine::Sprite>("f/US"));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RejectedCountryCode,
    ::testing::Values(RejectedCode{"ThreeLetters",
                                   R"({"geoplugin_status": 200, "geoplugin_countryCode": "usa"})"},
                      RejectedCode{"ADigit", R"({"geoplugin_status": 200, "geoplugin_countryCode": "U1"})"},
                      RejectedCode{"Empty", R"({"geoplugin_status": 200, "geoplugin_countryCode": ""})"},
                      RejectedCode{"Missing", R"({"geoplugin_status": 200})"},
                      RejectedCode{"NotAscii", R"({"geoplugin_status": 200, "geoplugin_countryCode": "É"})"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CountryLookup, FlagsFallBackToUsAndRandomCountriesFollowTheTableOrder) {
    Load();
    const struct {
        const char* code;
        const char* flag;
    } cases[] = {{"DE", "f/DE"}, {"FR", "f/FR"}, {"US", "f/US"},
                 {"XX", "f/US"}, {"", "f/US"},   {"de", "f/US"}};
    // The last case shows that the table is searched by exact case: "de" gets the fallback flag,
    // so codes must be normalized before they are stored.
    for (const auto& c : cases) {
        EXPECT_EQ(flags->GetNationalFlag(c.code).get(), &Asset<engine::Sprite>(c.flag)) << c.code;
    }
    EXPECT_TRUE(flags->ContainsCountry("DE"));
    EXPECT_EQ(flags->GetCountryInfo("XX"), nullptr);
    // Over three entries the rolls give 0, 1.5 and 2.97, cut down to indexes 0, 1 and 2.
    engine::Random::Script({0.0f, 0.5f, 0.99f});
    EXPECT_EQ(flags->GetRandomCountryInfo().first, "US");
    EXPECT_EQ(flags->GetRandomCountryInfo().first, "DE");
    const auto last = flags->GetRandomCountryInfo();
    EXPECT_EQ(last.first, "FR");
    EXPECT_EQ(last.second.nationalFlag().get(), &Asset<engine::Sprite>("f/FR"));
}

TEST(CountryCodeRules, OnlyTwoAsciiLettersAndHttpsAddressesPass) {
    EXPECT_EQ(NationalFlagManagerSO::NormalizeCountryCode("de"), "DE");
    EXPECT_EQ(NationalFlagManagerSO::NormalizeCountryCode("Us"), "US");
    for (const char* bad : {"usa", "U1", "", "D", " D", "D-"})
        EXPECT_FALSE(NationalFlagManagerSO::NormalizeCountryCode(bad).has_value()) << bad;
    EXPECT_TRUE(NationalFlagManagerSO::IsSecureAddress("https://www.geoplugin.net/json.gp"));
    EXPECT_TRUE(NationalFlagManagerSO::IsSecureAddress("HTTPS://host/"));
    for (const char* bad : {"http://www.geoplugin.net/json.gp", "https://", "ftp://host", "", "//host"})
        EXPECT_FALSE(NationalFlagManagerSO::IsSecureAddress(bad)) << bad;
}

} // namespace
