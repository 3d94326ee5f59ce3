#pragma once
#include "core/events/ParamEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class PPrefBoolVariable;
namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Monetization {

class CV_IAPButton;
class IAPProductSO;
class IAPProductSOContainer;

// Books real-money purchases: while enabled it takes every OnProcessPurchase [product id, button or
// none], finds the product in its container (an unknown id is the container's error), ignores a product
// already purchased, marks it purchased and, for a remove-ads product, sets the remove-ads flag unless a
// consumable came from a restore (no button).
class IAPPurchasingHandler : public engine::Behaviour {
public:
    virtual void OnProcessPurchase(const Tessarine::Events::Payload& payload);
    virtual void HandleProcessPurchase(IAPProductSO& product, bool processFromRestorePurchases);

    // The button of the last processed purchase; none for a restore.
    CV_IAPButton* lastButton() const { return _IAPButton.get(); }
    void container(engine::Ref<IAPProductSOContainer> value) { _IAPProductSOContainer = std::move(value); }
    void removeAdsVariable(engine::Ref<PPrefBoolVariable> value) { isRemoveAds = std::move(value); }

    static void Reflect(engine::TypeBuilder<IAPPurchasingHandler>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<IAPProductSOContainer> _IAPProductSOContainer;
    engine::Ref<PPrefBoolVariable> isRemoveAds;
    engine::Ref<CV_IAPButton> _IAPButton;
};

// The handler as a project starts with it.
class ExampleIAPPurchasingHandler : public IAPPurchasingHandler {
public:
    static void Reflect(engine::TypeBuilder<ExampleIAPPurchasingHandler>& t);
};

} // namespace Corvane::Monetization
