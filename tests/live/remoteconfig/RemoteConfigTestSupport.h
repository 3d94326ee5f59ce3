/*
 * Lets remote-config tests run against tuning assets and a service whose answers they script
 * themselves. RegisterTestTypes tells the engine how the assets are reflected and tells
 * RemoteConfigFieldRegistry which of their fields are tunable. LoadSettings feeds asset JSON to
 * the database and hands back the settings singleton. FakeService answers from its table, and
 * Report plays the end of a fetch for whoever listens on its event.
 */
#pragma once
#include "core/serialization/SerializableDataAsset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/NumberText.h"
#include "live/LiveTypes.h"
#include "live/remoteconfig/GlobalRemoteParamsConfigSO.h"
#include "live/remoteconfig/IRemoteConfigService.h"
#include "live/remoteconfig/RemoteConfigFieldRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace rctest {

enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };
ZR_ENUM(Difficulty, "rctest::Difficulty", Easy, Normal, Hard)

// A tuning asset with one field of every kind, and a preference key that is storage, never tuning.
class TuningSO : public SerializableDataAsset {
public:
    bool enabled = false;
    int32_t hp = 10;
    float speed = 1.5f;
    Difficulty difficulty = Difficulty::Normal;
    std::string title = "title";
    std::vector<int32_t> waves{1};
    std::vector<float> weights{0.5f};
    std::vector<std::string> names{"a"};
    std::vector<bool> flags{true};
    std::string m_Key = "tuning_save_key";

    // These names are repeated as plain strings in the registry chain of RegisterTestTypes, so the
    // compiler does not notice when only one side is renamed.
    static void Reflect(engine::TypeBuilder<TuningSO>& t) {
        t.Base<SerializableDataAsset>();
        t.Field("enabled", &TuningSO::enabled);
        t.Field("hp", &TuningSO::hp);
        t.Field("speed", &TuningSO::speed);
        t.Field("difficulty", &TuningSO::difficulty);
        t.Field("title", &TuningSO::title);
        t.Field("waves", &TuningSO::waves);
        t.Field("weights", &TuningSO::weights);
        t.Field("names", &TuningSO::names);
        t.Field("flags", &TuningSO::flags);
        // Reflected like its neighbours but left out of the registry chain: being reflected and
        // being registered as tunable are two separate things.
        t.Field("m_Key", &TuningSO::m_Key);
    }
};

// Adds a field of its own to the tuned base.
class BossTuningSO : public TuningSO {
public:
    float rage = 1.0f;

    static void Reflect(engine::TypeBuilder<BossTuningSO>& t) {
        t.Base<TuningSO>();
        t.Field("rage", &BossTuningSO::rage);
    }
};

// A data asset with a field of a tunable kind but no registry entry.
class UntunedSO : public engine::DataAsset {
public:
    int32_t hp = 10;

    static void Reflect(engine::TypeBuilder<UntunedSO>& t) {
        t.Base<engine::DataAsset>();
        t.Field("hp", &UntunedSO::hp);
    }
};

// TuningSO is registered before BossTuningSO, which derives from it, and Difficulty before the
// asset that has a field of it. Keep that order when adding a type.
inline void RegisterTestTypes() {
    using namespace Corvane::RemoteConfigManagement;
    RegisterLiveTypes();
    engine::Register<Difficulty>();
    engine::Register<TuningSO>();
    engine::Register<BossTuningSO>();
    engine::Register<UntunedSO>();
    RemoteConfigFieldRegistry::Register<TuningSO>()
        .Field<bool>("enabled")
        .Field<int32_t>("hp")
        .Field<float>("speed", RemoteConfigParameterAttribute("tuning_speed"))
        .Field<Difficulty>("difficulty")
        .Field<std::string>("title")
        .Field<std::vector<int32_t>>("waves")
        .Field<std::vector<float>>("weights")
        .Field<std::vector<std::string>>("names")
        .Field<std::vector<bool>>("flags");
    // Lists just the field the subclass adds; the inherited ones are registered under TuningSO.
    RemoteConfigFieldRegistry::Register<BossTuningSO>().Field<float>("rage");
}

// A service answering from a table; the test says when its fetch ends.
class FakeService : public Corvane::RemoteConfigManagement::IRemoteConfigService {
public:
    engine::Event<bool>& onRemoteFetchCompleted() override { return completed; }
    void Initialize() override {
        // Counted before the throw, so a failed start is included in the count.
        ++initializeCount;
        if (failInitialize) throw std::runtime_error("the service cannot start");
    }
    bool IsRemoteConfigsReady() const override { return ready; }
    // Ignores the table and returns the default, like GetDouble, GetLong and GetBool. Entries in
    // values reach a caller through GetInt and GetString only.
    float GetFloat(const std::string&, float d) const override { return d; }
    double GetDouble(const std::string&, double d) const override { return d; }
    // With an entry of "25" the result is 25; without the key it is the caller's default. Text
    // that does not parse throws instead of falling back to the default.
    int32_t GetInt(const std::string& key, int32_t d) const override {
        const auto found = values.find(key);
        if (found == values.end()) return d;
        return engine::ParseInt(found->second); // a FormatError for bad text, as the sheet's
    }
    int64_t GetLong(const std::string&, int64_t d) const override { return d; }
    // An entry with empty text counts as found and is returned as it is, not replaced by the
    // default.
    std::string GetString(const std::string& key, const std::string& d) const override {
        const auto found = values.find(key);
        return found != values.end() ? found->second : d;
    }
    bool GetBool(const std::string&, bool d) const override { return d; }

    void Report(bool isSucceeded) {
        // Set before the event fires, so a handler that asks IsRemoteConfigsReady sees the new
        // state. Reporting false also takes back an earlier success.
        ready = isSucceeded;
        completed.Invoke(isSucceeded);
    }

    std::map<std::string, std::string> values;
    bool failInitialize = false;
    bool ready = false;
    int initializeCount = 0;
    engine::Event<bool> completed = engine::Event<bool>::WithEmptyHandler();
};

// Loads the settings asset (and the given tuning assets) and returns the settings.
inline Corvane::RemoteConfigManagement::GlobalRemoteParamsConfigSO&
LoadSettings(std::vector<engine::ContentFile> files = {}) {
    files.push_back(
        {"resources/Corvane/GlobalRemoteParamsConfig.asset.json",
         R"({"type": "Corvane::RemoteConfigManagement::GlobalRemoteParamsConfigSO", "fields": {}})"});
    const auto report = engine::AssetDatabase::LoadFiles(std::move(files));
    // A function that returns a value cannot use the fatal ASSERT macros, so a load error is only
    // recorded here and the null check below stops the test by throwing.
    EXPECT_TRUE(report.ok()) << report.errors.front();
    auto* settings = Corvane::RemoteConfigManagement::GlobalRemoteParamsConfigSO::Instance();
    if (settings == nullptr) throw std::runtime_error("no remote-config settings");
    return *settings;
}

} // namespace rctest
