#include "items/CurrencyManager.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "items/MainCurrencyUI.h"
#include "services/audio/GeneralSFX.h"
#include "services/audio/SoundManager.h"
#include "services/haptics/HapticManager.h"

#include <cmath>

CurrencySO* CurrencyManager::GetCurrencySO(CurrencyType type) const {
    CurrencyDictionarySO* dictionary = GetCurrencyDictionarySO();
    return dictionary != nullptr ? dictionary->Get(type).get() : nullptr;
}

CurrencyDictionarySO* CurrencyManager::GetCurrencyDictionarySO() const {
    return currencyIconsEmitter ? currencyIconsEmitter->CurrencySODictionary().get() : nullptr;
}

CurrencyEmitterConfigSO* CurrencyManager::GetEmitterConfigSO() const {
    return currencyIconsEmitter ? currencyIconsEmitter->config().get() : nullptr;
}

// A missing emitter or currency is a configuration error and fails here, naming the currency.
CurrencySO& CurrencyManager::Currency(CurrencyType type) const {
    CurrencySO* currency = GetCurrencySO(type);
    if (currency == nullptr) {
        throw engine::KeyNotFoundError("CurrencyManager has no currency " +
                                       std::to_string(static_cast<int>(type)));
    }
    return *currency;
}

int CurrencyManager::IconAmount(CurrencyType type, float amount) const {
    const int count = currencyIconsEmitter->IconAmount(type, amount);
    return amount > 0.0f && count < 1 ? 1 : count;
}

std::shared_ptr<CurrencyManager::Emission>
CurrencyManager::CreateEmission(CurrencyType type, float amountOfCurrency, engine::Vector3 from,
                                engine::Vector3 to, std::optional<float> emitDuration,
                                std::optional<float> moveDuration, std::optional<float> startRadius,
                                std::optional<float> endRadius) {
    return CreateEmission(type, IconAmount(type, amountOfCurrency), from, to, emitDuration, moveDuration,
                          startRadius, endRadius);
}

std::shared_ptr<CurrencyManager::Emission>
CurrencyManager::CreateEmission(CurrencyType type, int iconAmount, engine::Vector3 from, engine::Vector3 to,
                                std::optional<float> emitDuration, std::optional<float> moveDuration,
                                std::optional<float> startRadius, std::optional<float> endRadius) {
    const CurrencyEmitterConfigSO& config = *GetEmitterConfigSO();
    auto emission = currencyIconsEmitter->CreateEmission(
        type, from, to, iconAmount, emitDuration.value_or(config.emitDuration),
        moveDuration.value_or(config.moveDuration), startRadius.value_or(config.startRadius),
        endRadius.value_or(config.endRadius));
    emission->OnEachMoveComplete([type] {
        GeneralSFX sound;
        if (type == CurrencyType::Standard) {
            sound = GeneralSFX::UIFillUpStandardCurrency;
        } else if (type == CurrencyType::Premium) {
            sound = GeneralSFX::UIFillUpPremiumCurrency;
        } else {
            return;
        }
        if (auto* sounds = Corvane::Template::SoundManager::Instance()) {
            sounds->PlaySFX(sound, 1.0f);
        }
        if (auto* haptics = HapticManager::Instance()) {
            haptics->PlayFlashHaptic(HapticTypes::HeavyImpact);
        }
    });
    return emission;
}

void CurrencyManager::PlayAcquireAnimation(CurrencyType type, float amountOfCurrency, engine::Vector3 from,
                                           engine::Vector3 to, Action callback, AmountAction onStartEmission,
                                           AmountAction onEachMoveComplete) {
    const int count = IconAmount(type, amountOfCurrency);
    const float perMove = amountOfCurrency / static_cast<float>(count);
    if (onStartEmission) {
        onStartEmission(amountOfCurrency);
    }
    auto emission = CreateEmission(type, count, from, to);
    emission->OnEachMoveComplete([onEachMoveComplete, perMove] {
        if (onEachMoveComplete) {
            onEachMoveComplete(perMove);
        }
    });
    emission->OnAllMoveComplete([callback] {
        if (callback) {
            callback();
        }
    });
    emission->RadiateEmit();
}

engine::Vector3 CurrencyManager::MainBarIconPosition(CurrencyType type) {
    const MainCurrencyUI* bar = MainCurrencyUI::Instance();
    return bar != nullptr ? bar->GetIconPostion(type) : engine::Vector3();
}

void CurrencyManager::PlayAcquireAnimation(CurrencyType type, float amountOfCurrency, engine::Vector3 from,
                                           Action callback, AmountAction onStartEmission,
                                           AmountAction onEachMoveComplete) {
    PlayAcquireAnimation(type, amountOfCurrency, from, MainBarIconPosition(type), std::move(callback),
                         std::move(onStartEmission), std::move(onEachMoveComplete));
}

void CurrencyManager::PlayAcquireAnimation(CurrencyType type, float amountOfCurrency, engine::Vector3 from,
                                           Action callback) {
    engine::Ref<CurrencySO> currency(&Currency(type));
    PlayAcquireAnimation(
        type, amountOfCurrency, from, MainBarIconPosition(type), std::move(callback),
        [currency](float amount) {
            if (currency) {
                currency->HiddenValue(currency->HiddenValue() + amount);
            }
        },
        [currency](float perMove) {
            if (currency) {
                currency->HiddenValue(currency->HiddenValue() - perMove);
            }
        });
}

void CurrencyManager::AcquireWithAnimation(CurrencyType type, float amount, ResourceLocation location,
                                           const std::string& itemId, engine::Vector3 from,
                                           engine::Vector3 to, Action callback, AmountAction onStartEmission,
                                           AmountAction onEachMoveComplete) {
    Acquire(type, amount, location, itemId);
    engine::Ref<CurrencySO> currency(&Currency(type));
    PlayAcquireAnimation(
        type, amount, from, to, std::move(callback),
        [currency, onStartEmission](float started) {
            if (currency) {
                currency->HiddenValue(currency->HiddenValue() + started);
            }
            if (onStartEmission) {
                onStartEmission(started);
            }
        },
        [currency, onEachMoveComplete](float perMove) {
            if (currency) {
                currency->HiddenValue(currency->HiddenValue() - perMove);
            }
            if (onEachMoveComplete) {
                onEachMoveComplete(perMove);
            }
        });
}

void CurrencyManager::AcquireWithAnimation(CurrencyType type, float amount, ResourceLocation location,
                                           const std::string& itemId, engine::Vector3 from, Action callback,
                                           AmountAction onStartEmission, AmountAction onEachMoveComplete) {
    AcquireWithAnimation(type, amount, location, itemId, from, MainBarIconPosition(type), std::move(callback),
                         std::move(onStartEmission), std::move(onEachMoveComplete));
}

bool CurrencyManager::IsAffordable(CurrencyType type, float amount) const {
    return Currency(type).IsAffordable(amount);
}

void CurrencyManager::Acquire(CurrencyType type, float amount, ResourceLocation location,
                              const std::string& itemId) {
    Currency(type).Acquire(amount, location, itemId, true);
}

void CurrencyManager::AcquireWithoutLogEvent(CurrencyType type, float amount) {
    Currency(type).AcquireWithoutLogEvent(amount);
}

bool CurrencyManager::Spend(CurrencyType type, float amount, ResourceLocation location,
                            const std::string& itemId) {
    return Currency(type).Spend(amount, location, itemId, true);
}

bool CurrencyManager::SpendWithoutLogEvent(CurrencyType type, float amount) {
    return Currency(type).SpendWithoutLogEvent(amount);
}

void CurrencyManager::Reflect(engine::TypeBuilder<CurrencyManager>& t) {
    t.Base<Singleton<CurrencyManager>>();
    t.Field("currencyIconsEmitter", &CurrencyManager::currencyIconsEmitter).Protected();
}
