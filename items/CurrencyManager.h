#pragma once
#include "core/runtime/Singleton.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "items/CurrencyDictionarySO.h"
#include "items/CurrencyEmitterConfigSO.h"
#include "items/CurrencyIconsEmitter.h"
#include "items/CurrencySO.h"
#include "items/CurrencyType.h"
#include "items/ResourceLocation.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The one door to the balances: reads, affordability, spending and earning, and earning with icons that
// fly to the counters. The currencies and the flight settings are reached through the scene's emitter.
class CurrencyManager : public Singleton<CurrencyManager> {
public:
    using Action = std::function<void()>;
    using AmountAction = std::function<void(float)>;
    using Emission = CurrencyIconsEmitter::Emission;

    virtual CurrencySO* GetCurrencySO(CurrencyType type) const;
    virtual CurrencyDictionarySO* GetCurrencyDictionarySO() const;
    virtual CurrencyEmitterConfigSO* GetEmitterConfigSO() const;
    virtual std::shared_ptr<Emission>
    CreateEmission(CurrencyType type, float amountOfCurrency, engine::Vector3 from, engine::Vector3 to,
                   std::optional<float> emitDuration = {}, std::optional<float> moveDuration = {},
                   std::optional<float> startRadius = {}, std::optional<float> endRadius = {});
    // Arrivals of Standard and Premium icons sound and vibrate.
    virtual std::shared_ptr<Emission>
    CreateEmission(CurrencyType type, int iconAmount, engine::Vector3 from, engine::Vector3 to,
                   std::optional<float> emitDuration = {}, std::optional<float> moveDuration = {},
                   std::optional<float> startRadius = {}, std::optional<float> endRadius = {});
    // Toward the main currency bar.
    virtual void PlayAcquireAnimation(CurrencyType type, float amountOfCurrency, engine::Vector3 from,
                                      Action callback, AmountAction onStartEmission,
                                      AmountAction onEachMoveComplete);
    // Toward the main currency bar, for an amount credited already: the counters hold it back meanwhile.
    virtual void PlayAcquireAnimation(CurrencyType type, float amountOfCurrency, engine::Vector3 from,
                                      Action callback);
    virtual void PlayAcquireAnimation(CurrencyType type, float amountOfCurrency, engine::Vector3 from,
                                      engine::Vector3 to, Action callback, AmountAction onStartEmission,
                                      AmountAction onEachMoveComplete);
    // Credits at once (with the event), then flies the icons; counters climb as they land.
    virtual void AcquireWithAnimation(CurrencyType type, float amount, ResourceLocation location,
                                      const std::string& itemId, engine::Vector3 from, engine::Vector3 to,
                                      Action callback = {}, AmountAction onStartEmission = {},
                                      AmountAction onEachMoveComplete = {});
    virtual void AcquireWithAnimation(CurrencyType type, float amount, ResourceLocation location,
                                      const std::string& itemId, engine::Vector3 from, Action callback = {},
                                      AmountAction onStartEmission = {},
                                      AmountAction onEachMoveComplete = {});
    virtual bool IsAffordable(CurrencyType type, float amount) const;
    virtual void Acquire(CurrencyType type, float amount, ResourceLocation location,
                         const std::string& itemId);
    virtual void AcquireWithoutLogEvent(CurrencyType type, float amount);
    virtual bool Spend(CurrencyType type, float amount, ResourceLocation location, const std::string& itemId);
    virtual bool SpendWithoutLogEvent(CurrencyType type, float amount);
    CurrencySO* operator[](CurrencyType type) const { return GetCurrencySO(type); }

    // Icons for an amount; an amount above 0 always flies at least one, so all of it lands.
    int IconAmount(CurrencyType type, float amount) const;

    void emitter(engine::Ref<CurrencyIconsEmitter> emitter) { currencyIconsEmitter = std::move(emitter); }

    static void Reflect(engine::TypeBuilder<CurrencyManager>& t);

protected:
    engine::Ref<CurrencyIconsEmitter> currencyIconsEmitter;

private:
    CurrencySO& Currency(CurrencyType type) const;
    static engine::Vector3 MainBarIconPosition(CurrencyType type);
};
