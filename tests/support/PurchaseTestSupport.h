/*
 * Builds the content and scene objects that purchase tests share. SetUp loads the product assets
 * and hooks up the log before the test body; the test then calls MakeManager with the store type
 * it wants and, if it needs a widget, MakeBuyButton with a product fetched through Product.
 * Objects are assembled while inactive and switched on last, so their components become active
 * with references already in place. The fixture holds plain pointers to the flag and the manager
 * and deletes neither.
 */
#pragma once
#include "tests/support/LiveTestSupport.h"

#include "core/persistence/PPrefBoolVariable.h"
#include "engine/testing/World.h"
#include "live/LiveTypes.h"
#include "live/purchasing/AbstractIAPService.h"
#include "live/purchasing/CV_IAPButton.h"
#include "live/purchasing/IAPManager.h"
#include "live/purchasing/IAPProductSO.h"
#include "tests/support/ContentTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace live_test {

// Three products ("noads": remove-ads, not consumable; "noadspack": remove-ads, consumable; "gems":
// consumable), the remove-ads flag (key "IsRemoveAds") and a purchase manager over a store of type S.
class PurchaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The types have to be registered before the load, because the JSON below names them by
        // their registered names.
        RegisterLiveTypes();
        persistence_test::LoadContent({
            {"p/NoAds.asset.json", R"({"type": "Corvane::Monetization::IAPProductSO", "fields": {
                "productType": "NonConsumable", "price": 4.99, "originalPrice": 9.99, "discountRate": 50,
                "itemID": "noads", "isRemoveAds": true}})"},
            {"p/NoAdsPack.asset.json", R"({"type": "Corvane::Monetization::IAPProductSO", "fields": {
                "productType": "Consumable", "price": 1.99, "itemID": "noadspack", "isRemoveAds": true}})"},
            {"p/Gems.asset.json", R"({"type": "Corvane::Monetization::IAPProductSO", "fields": {
                "productType": "Consumable", "price": 0.99, "originalPrice": 1.99, "itemID": "gems"}})"},
            {"p/Products.asset.json", R"({"type": "Corvane::Monetization::IAPProductSOContainer", "fields": {
                "list": [{"$asset": "p/NoAds"}, {"$asset": "p/NoAdsPack"}, {"$asset": "p/Gems"}]}})"},
            {"p/RemoveAds.asset.json",
             R"({"type": "PPrefBoolVariable", "fields": {"m_Key": "IsRemoveAds"}})"},
        });
        // Assets are looked up by path without the ".asset.json" ending used in the list above.
        removeAds = &persistence_test::Asset<PPrefBoolVariable>("p/RemoveAds");
        RecordBus(log);
    }

    // Takes the asset's file name, not its itemID: Product("Gems") returns "p/Gems", whose itemID
    // is "gems".
    Corvane::Monetization::IAPProductSO& Product(const std::string& name) {
        return persistence_test::Asset<Corvane::Monetization::IAPProductSO>("p/" + name);
    }

    // S must be a component type derived from AbstractIAPService. The store is returned for the
    // test to steer, while the manager is left in `manager`; a second call overwrites that
    // pointer.
    template <class S> S& MakeManager() {
        engine::SceneObject& object = engine::SceneObject::Create("IAPManager");
        // Kept inactive until the store has been handed to the manager.
        object.SetActive(false);
        S* store = object.AddComponent<S>();
        manager = object.AddComponent<Corvane::Monetization::IAPManager>();
        manager->service(engine::Ref<Corvane::Monetization::AbstractIAPService>(store));
        object.SetActive(true);
        return *store;
    }

    // A buy button for the product with the three price labels.
    Corvane::Monetization::CV_IAPButton& MakeBuyButton(Corvane::Monetization::IAPProductSO& product) {
        engine::SceneObject& object = UiObject("BuyButton");
        object.SetActive(false);
        object.AddComponent<engine::Image>();
        auto* clicked = object.AddComponent<engine::Button>();
        auto* buy = object.AddComponent<Corvane::Monetization::CV_IAPButton>();
        buy->SetButton(clicked);
        buy->SetProduct(&product);
        buy->PriceTexts().valueText = UiObject("Price", &object).AddComponent<engine::RichText>();
        buy->PriceTexts().originalValueText = UiObject("Original", &object).AddComponent<engine::RichText>();
        buy->PriceTexts().discountRateText = UiObject("Discount", &object).AddComponent<engine::RichText>();
        object.SetActive(true);
        return *buy;
    }

    // Finds the button that MakeBuyButton put on the same object. The result is dereferenced
    // unchecked, so the object must carry a Button.
    static engine::Button& Clicked(Corvane::Monetization::CV_IAPButton& buy) {
        return *buy.sceneObject().GetComponent<engine::Button>();
    }

    engine::testing::World world;
    PPrefBoolVariable* removeAds = nullptr;
    // Null until MakeManager has run.
    Corvane::Monetization::IAPManager* manager = nullptr;
    std::vector<std::string> log;
};

} // namespace live_test
