/*
 * Turns ad, purchase and message-box activity into something a test can compare as plain strings.
 * Bus notices and ad requests both pass through Describe, so payloads read the same in a bus log
 * and in a service's own call list. The two recording services answer state queries from public
 * fields the test sets, and they raise no bus events themselves. The UI builders produce the
 * objects such tests act on, down to a fully wired message box.
 */
#pragma once
#include "core/events/GameEventHandler.h"
#include "engine/base/Enum.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "live/IAPEventCode.h"
#include "live/ads/AbstractAdsService.h"
#include "live/ads/AdsType.h"
#include "live/ads/AdvertisingEventCode.h"
#include "live/purchasing/AbstractIAPService.h"
#include "live/purchasing/CV_IAPButton.h"
#include "live/purchasing/IAPProductSO.h"
#include "ui/UiToolkitTypes.h"
#include "ui/message/MessageManager.h"

#include <string>
#include <vector>

namespace live_test {

using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

// One payload as text: enums by name, bools as true/false, texts as they are, text lists in brackets,
// buttons as "button" and none as "none": "Rewarded RVFreeBoxIAPShop true [a b]".
inline std::string Describe(const Payload& payload) {
    // Elements are joined by single spaces, with none in front of the first. A payload holding
    // false and an empty text list becomes "false []", and an empty payload becomes an empty
    // string, which RecordBus relies on.
    std::string text;
    for (const engine::Boxed& element : payload) {
        if (!text.empty()) text += " ";
        if (element.IsNone()) {
            // An empty box still gets a word, so the position of every later element in the line
            // stays readable.
            text += "none";
        } else if (const auto* type = element.GetIf<AdsType>()) {
            text += engine::EnumText(*type);
        } else if (const auto* location = element.GetIf<AdsLocation>()) {
            text += engine::EnumText(*location);
        } else if (const auto* flag = element.GetIf<bool>()) {
            text += *flag ? "true" : "false";
        } else if (const auto* word = element.GetIf<std::string>()) {
            text += *word;
        } else if (const auto* words = element.GetIf<std::vector<std::string>>()) {
            std::string list;
            // The separator depends on what is already collected, so "a" and "b" give "a b"
            // without a leading space.
            for (const std::string& w : *words)
                list += (list.empty() ? "" : " ") + w;
            text += "[" + list + "]";
        } else if (element.Is<Corvane::Monetization::CV_IAPButton*>()) {
            // Only the held type is tested. The pointer is not followed, so the text says nothing
            // about which button it was.
            text += "button";
        } else {
            // A type without a branch of its own shows up under its type name, so an unexpected
            // payload element is visible in the log instead of vanishing.
            text += element.typeName();
        }
    }
    return text;
}

// Writes every ad and purchase notice of the bus into a log, in order: "show Rewarded None []",
// "close Interstitial None true", "not available", "purchase started", "process id button" ...
inline void RecordBus(std::vector<std::string>& log) {
    // The handlers keep a reference to the log, so it has to outlive their registration on the
    // bus. The prefix is captured by value because the parameter is gone once this helper returns,
    // while the handler runs later.
    const auto record = [&log](const engine::EnumKey& code, std::string prefix) {
        GameEventHandler::AddActionEvent(
            code, GameEventHandler::ParamAction([&log, prefix](const Payload& p) {
                const std::string described = Describe(p);
                // A notice without payload is logged as the bare prefix, with no trailing space:
                // "not available". With a payload of just true it would be "not available true".
                log.push_back(described.empty() ? prefix : prefix + " " + described);
            }));
    };
    record(AdvertisingEventCode::OnShowAd, "show");
    record(AdvertisingEventCode::OnCloseAd, "close");
    record(AdvertisingEventCode::OnShowAdNotAvailableNotice, "not available");
    record(IAPEventCode::OnPurchaseItemStarted, "purchase started");
    record(IAPEventCode::OnProcessPurchase, "process");
    record(IAPEventCode::OnPurchaseItemCompleted, "purchase completed");
    record(IAPEventCode::OnPurchaseItemFailed, "purchase failed");
}

// An ad service that only records what it is asked and keeps the callbacks of the last rewarded request,
// so a test can answer it as a network would.
class RecordingAdsService : public Corvane::Monetization::AbstractAdsService {
public:
    // The service starts out initialized with every ad kind ready, so a test only switches off the
    // state it is about. The flags feed the queries alone: a Show call is recorded even when its
    // flag is false.
    bool initialized = true;
    bool interstitialReady = true;
    bool rewardedReady = true;
    bool bannerReady = true;
    std::vector<std::string> calls;
    // Both interstitial and rewarded requests overwrite this one, while the two below change only
    // with a rewarded request. After a rewarded request followed by an interstitial, this belongs
    // to the interstitial and the others still belong to the rewarded one.
    Callback lastCompleted;
    Callback lastFailed;
    AvailabilityCallback lastAvailable;

    bool HasInitialized() const override { return initialized; }
    bool IsReadyInterstitial() const override { return interstitialReady; }
    bool IsReadyRewarded() const override { return rewardedReady; }
    bool IsReadyBanner() const override { return bannerReady; }
    void ShowInterstitialAd(AdsLocation location, Callback onCompleted,
                            const Parameters& parameters) override {
        calls.push_back("interstitial " + Describe({engine::Boxed(location), engine::Boxed(parameters)}));
        lastCompleted = std::move(onCompleted);
    }
    void ShowRewardedAd(AdsLocation location, Callback onCompleted, Callback onFailed,
                        AvailabilityCallback onRVAvailable, const Parameters& parameters) override {
        // The request is logged and its callbacks are stored without calling any of them, so the
        // ad stays pending until the test invokes one.
        calls.push_back("rewarded " + Describe({engine::Boxed(location), engine::Boxed(parameters)}));
        lastCompleted = std::move(onCompleted);
        lastFailed = std::move(onFailed);
        lastAvailable = std::move(onRVAvailable);
    }
    void ShowBanner() override { calls.push_back("show banner"); }
    void HideBanner() override { calls.push_back("hide banner"); }
};

// A store service that records what it is asked; its prices are set by the test.
class RecordingIAPService : public Corvane::Monetization::AbstractIAPService {
public:
    bool initialized = true;
    std::string localizedPrice = "$1.00";
    std::vector<std::string> calls;

    bool HasInitialized() const override { return initialized; }
    void PurchaseItem(Corvane::Monetization::CV_IAPButton* button) override {
        // The pointer is only compared with null, so a call without a button is logged as its own
        // entry. No purchase notice follows; a test that needs one has to raise it.
        calls.push_back(button != nullptr ? "purchase" : "purchase none");
    }
    std::string GetLocalizedPriceString(const Corvane::Monetization::IAPProductSO&) const override {
        // The product is ignored: each one gets the same price until the test changes the field.
        return localizedPrice;
    }
    void RestorePurchases(RestoredCallback onPurchasesRestoredAction) override {
        // The callback is neither kept nor called. The entry only tells whether the caller
        // supplied one.
        calls.push_back(onPurchasesRestoredAction ? "restore with callback" : "restore");
    }
};

// A UI object under `parent` (none: a root).
inline engine::SceneObject& UiObject(const char* name, engine::SceneObject* parent = nullptr) {
    // The object is created as a root and parented afterwards through its rect, so the rect has to
    // be added first.
    engine::SceneObject& object = engine::SceneObject::Create(name);
    auto* rect = object.AddComponent<engine::RectTransform>();
    if (parent != nullptr) rect->SetParent(&parent->transform(), false);
    return object;
}

inline engine::Button& MakeButton(const char* name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = UiObject(name, parent);
    // The button gets an Image on its own object, unlike the buttons of MakeMessageBox, which have
    // none.
    object.AddComponent<engine::Image>();
    return *object.AddComponent<engine::Button>();
}

// A message box: a canvas with the manager, a group with the texts and the two buttons.
inline Corvane::UI::MessageManager& MakeMessageBox() {
    RegisterUiToolkitTypes();
    engine::SceneObject& root = engine::SceneObject::Create("MessageBox");
    // The root stays inactive while the manager's fields are filled in, so the manager wakes only
    // after everything it refers to is in place. Activating it earlier would wake it with unset
    // references.
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>();
    auto* canvas = root.AddComponent<engine::Canvas>();
    engine::SceneObject& group = UiObject("Group", &root);
    auto* manager = root.AddComponent<Corvane::UI::MessageManager>();
    manager->canvas = canvas;
    manager->canvasGroup = group.AddComponent<engine::CanvasGroup>();
    manager->titleText = UiObject("Title", &group).AddComponent<engine::RichText>();
    manager->messageText = UiObject("Message", &group).AddComponent<engine::RichText>();
    manager->positiveBtn = UiObject("Yes", &group).AddComponent<engine::Button>();
    // The labels are siblings of their buttons under the group, not children, so the manager
    // reaches them only through these fields.
    manager->positiveText = UiObject("YesLabel", &group).AddComponent<engine::RichText>();
    manager->negativeBtn = UiObject("No", &group).AddComponent<engine::Button>();
    manager->negativeText = UiObject("NoLabel", &group).AddComponent<engine::RichText>();
    root.SetActive(true);
    return *manager;
}

} // namespace live_test
