#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/DataAsset.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Sprite;
class WebRequestAsyncOperation;
template <class T> class TypeBuilder;
} // namespace engine
namespace Corvane {
class RoutineRunner;
}
class PPrefStringVariable;

// The countries (code to flag) and the local player's country code, kept in the preference store.
// Without a stored code the code is looked up once per start, after the game manager has spawned, from
// an IP-geolocation service over HTTPS. The lookup is polite: the address must be an https:// one (any
// other is refused with one error and nothing is sent), failed attempts back off from 0.5 s of real time,
// doubling up to a minute, and a run gives up after k_MaxAttemptsPerRun attempts until the next start.
// Only a code of exactly two ASCII letters is stored, upper-cased; anything else stores nothing, and a
// code outside the table shows the "US" flag.
class NationalFlagManagerSO : public engine::DataAsset {
public:
    class CountryInfo {
    public:
        CountryInfo() = default;
        explicit CountryInfo(engine::Ref<engine::Sprite> nationalFlag)
            : m_NationalFlag(std::move(nationalFlag)) {}
        const engine::Ref<engine::Sprite>& nationalFlag() const noexcept { return m_NationalFlag; }

        static void Reflect(engine::TypeBuilder<CountryInfo>& t);

    private:
        engine::Ref<engine::Sprite> m_NationalFlag;
    };
    using CountryDictionary =
        Tessarine::SerializedDataStructure::SerializedDictionary<std::string, CountryInfo>;
    using CountryPair = std::pair<std::string, CountryInfo>;
    // Sends the lookup's GET; tests route it to a loopback server.
    using RequestSender =
        std::function<std::shared_ptr<engine::WebRequestAsyncOperation>(const std::string& url)>;

    // The default of the endpoint setting m_GeoPluginUrl.
    static constexpr std::string_view k_GeoPluginUrl = "https://www.geoplugin.net/json.gp";
    static constexpr std::string_view k_RunnerName = "CountryCodeDetection_RoutineRunner";
    static constexpr std::string_view k_FallbackCountryCode = "US";
    static constexpr int32_t k_MaxAttemptsPerRun = 8;
    static constexpr float k_FirstRetryDelay = 0.5f; // seconds of real time
    static constexpr float k_MaxRetryDelay = 60.0f;

    virtual PPrefStringVariable* playerCountryCode() const { return m_PlayerCountryCode.get(); }
    const std::string& geoPluginUrl() const noexcept { return m_GeoPluginUrl; }
    const CountryDictionary& countryInfoDictionary() const noexcept { return m_CountryInfoDictionary; }

    // Makes the kept-alive runner "CountryCodeDetection_RoutineRunner" and starts the lookup on it
    // (replacing one that runs there).
    virtual void FetchCountryCode();
    // The lookup; the runner's object is destroyed once a reply has been taken or the run gave up.
    virtual engine::Routine FetchCountryCode_CR(engine::Ref<Corvane::RoutineRunner> runner);
    virtual bool ContainsCountry(const std::string& countryCode) const;
    // The entry of the code, or none.
    virtual const CountryInfo* GetCountryInfo(const std::string& countryCode) const;
    virtual const CountryInfo* GetCountryInfoOfLocalPlayer() const;
    // The code's flag; the flag of "US" for a code outside the table, the empty one included.
    virtual engine::Ref<engine::Sprite> GetNationalFlag(const std::string& countryCode) const;
    // An entry at a uniform index of the table's order; an empty code and entry for an empty table.
    virtual CountryPair GetRandomCountryInfo() const;

    // The code as it is stored: exactly two ASCII letters, upper-cased; none for anything else.
    static std::optional<std::string> NormalizeCountryCode(std::string_view code);
    // An address the lookup may ask: "https://" (any letter case) followed by a host.
    static bool IsSecureAddress(std::string_view url);

    void requestSender(RequestSender sender) { m_RequestSender = std::move(sender); }

    static void Reflect(engine::TypeBuilder<NationalFlagManagerSO>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<engine::WebRequestAsyncOperation> Send() const;
    // Takes a finished reply; true when the lookup is over (a code stored, or a reply without one).
    bool TakeReply(engine::WebRequestAsyncOperation& operation, int32_t attempt);

    std::string m_GeoPluginUrl{k_GeoPluginUrl};
    engine::Ref<PPrefStringVariable> m_PlayerCountryCode;
    CountryDictionary m_CountryInfoDictionary;
    RequestSender m_RequestSender;
    bool m_SubscribedToSpawn = false;
};
