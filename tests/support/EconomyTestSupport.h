/*
 * Sets up a small working economy: two currencies, a dictionary over them and a currency manager,
 * loaded from JSON in memory and joined on one scene object. SetUp registers the types, then a
 * test calls LoadEconomy, which fills the coins, gems and manager pointers and starts noting spend
 * and acquire events in changes. Price and Describe stand apart from the fixture: one builds a
 * currency requirement, the other turns a requirement list into text that is easy to compare.
 */
#pragma once
#include "gacha/GachaTypes.h"
#include "live/LiveTypes.h"
#include "tests/support/ContentTestSupport.h"

#include "core/events/GameEventHandler.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "items/CurrencyDictionarySO.h"
#include "items/CurrencyIconsEmitter.h"
#include "items/CurrencyManager.h"
#include "items/CurrencySO.h"
#include "items/EconomyEventCode.h"
#include "items/ItemsTypes.h"
#include "items/requirements/Requirement.h"
#include "items/requirements/Requirement_Currency.h"
#include "items/requirements/Requirement_GachaCard.h"
#include "items/requirements/Requirement_RewardedAd.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace economy_test {

// One logged currency change: the payload of ConsumeResource or AcquireResource.
struct Change {
    std::string kind; // "spend" or "acquire"
    CurrencyType type;
    float amount;
    ResourceLocation location;
    std::string itemId;
};

// Coins (Standard, key "coins") and gems (Premium, key "gems") reached through a currency manager, with
// every logged change noted; further content files are loaded with them.
class EconomyTest : public ::testing::Test {
protected:
    // The economy with what packs and ads add to it.
    void SetUp() override {
        // Content names its types as text, so registration comes before LoadEconomy. A derived
        // fixture with its own SetUp has to call this one too.
        RegisterGachaTypes();
        RegisterLiveTypes();
    }

    // SetUp does not call this, so each test can choose its extra files. Until it has run, coins,
    // gems and manager are null.
    void LoadEconomy(std::vector<engine::ContentFile> extra = {}) {
        std::vector<engine::ContentFile> files = {
            {"c/Coins.asset.json",
             R"({"type": "CurrencySO", "fields": {"m_Key": "coins", "currencyType": "Standard"}})"},
            {"c/Gems.asset.json",
             R"({"type": "CurrencySO", "fields": {"m_Key": "gems", "currencyType": "Premium"}})"},
            {"c/All.asset.json", R"({"type": "CurrencyDictionarySO", "fields": {"m_InitialValue": {
                "m_Keys": ["Standard", "Premium"], "m_Values": [{"$asset": "c/Coins"},
                {"$asset": "c/Gems"}]}}})"},
        };
        // The extra files are loaded in the same call as the currencies, so they can refer to
        // "c/Coins" and "c/Gems" by path.
        files.insert(files.end(), extra.begin(), extra.end());
        // A content error ends only LoadContent, not this function. The Asset calls that follow
        // then throw at the first asset that cannot be found.
        persistence_test::LoadContent(std::move(files));
        coins = &persistence_test::Asset<CurrencySO>("c/Coins");
        gems = &persistence_test::Asset<CurrencySO>("c/Gems");
        engine::SceneObject& object = engine::SceneObject::Create("Currencies");
        // The object stays inactive until the emitter has its dictionary and the manager has its
        // emitter, so neither wakes half wired.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        auto* emitter = object.AddComponent<CurrencyIconsEmitter>();
        emitter->dictionary(&persistence_test::Asset<CurrencyDictionarySO>("c/All"));
        manager = object.AddComponent<CurrencyManager>();
        manager->emitter(emitter);
        object.SetActive(true);
        // Watching starts after activation, so anything the manager might log while waking is not
        // counted among the test's changes.
        WatchChanges();
    }

    void WatchChanges() {
        using Tessarine::Events::GameEventHandler;
        using Tessarine::Events::Payload;
        for (const auto code : {EconomyEventCode::ConsumeResource, EconomyEventCode::AcquireResource}) {
            GameEventHandler::AddActionEvent(
                code, GameEventHandler::ParamAction([this, code](const Payload& p) {
                    // The payload is read by position as currency type, amount, location and item
                    // id. A sender that changes this order or a type has to be matched here.
                    changes.push_back({code == EconomyEventCode::ConsumeResource ? "spend" : "acquire",
                                       p[0].Get<CurrencyType>(), p[1].Get<float>(),
                                       p[2].Get<ResourceLocation>(), p[3].Get<std::string>()});
                }));
        }
    }

    // Declared first, so the world exists before SetUp registers anything and is destroyed after
    // the other members. The pointers below own nothing.
    engine::testing::World world;
    CurrencySO* coins = nullptr;
    CurrencySO* gems = nullptr;
    CurrencyManager* manager = nullptr;
    std::vector<Change> changes;
};

// A price of 500 in Standard currency reads as "Currency Standard 500" when passed through
// Describe.
inline std::shared_ptr<Requirement_Currency> Price(CurrencyType type, float amount) {
    auto leaf = std::make_shared<Requirement_Currency>();
    leaf->currencyType(type);
    leaf->requiredAmountOfCurrency(amount);
    return leaf;
}

// A short text of a leaf list, "none" for an absent one: "Currency Standard 500, Cards 3, Ads 2".
inline std::string Describe(const std::optional<RequirementList>& leaves) {
    // An absent list gives "none", while a list that is present but empty gives an empty string,
    // so the two can be told apart.
    if (!leaves) return "none";
    std::string text;
    for (const auto& leaf : *leaves) {
        if (!text.empty()) text += ", ";
        // The first matching class decides the text, and a null leaf or another kind of
        // requirement ends up as "other". Amounts are cut to whole numbers, so 2.9 is shown as 2.
        if (const auto* currency = dynamic_cast<const Requirement_Currency*>(leaf.get()))
            text += std::string("Currency ") + engine::EnumText(currency->currencyType()) + " " +
                    std::to_string(static_cast<int>(currency->requiredAmountOfCurrency()));
        else if (const auto* cards = dynamic_cast<const Requirement_GachaCard*>(leaf.get()))
            text += "Cards " + std::to_string(cards->requiredNumOfCards());
        else if (const auto* ads = dynamic_cast<const Requirement_RewardedAd*>(leaf.get()))
            text += "Ads " + std::to_string(ads->requiredRewardedAd());
        else
            text += "other";
    }
    return text;
}

} // namespace economy_test
