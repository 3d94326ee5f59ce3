#pragma once
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "items/CurrencyDictionarySO.h"
#include "items/CurrencyEmitterConfigSO.h"
#include "items/CurrencyType.h"
#include "services/pools/ObjectPooling.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Flies pooled currency icons from a point on its canvas to another. Positions are world positions on
// the emitter's canvas (screen pixels for an overlay canvas).
class CurrencyIconsEmitter : public engine::Behaviour {
public:
    using Icon = engine::Ref<engine::RectTransform>;
    using Pool = Corvane::Utils::ObjectPooling<Icon>;

    // One flight, started once. It keeps itself alive until its last icon arrives.
    class Emission : public std::enable_shared_from_this<Emission> {
    public:
        using Action = std::function<void()>;

        struct BurstData {
            Icon IconInstance;
            engine::Vector2 FromPosition;
        };

        Emission(CurrencyIconsEmitter& emitter, CurrencyType type, engine::Vector3 from, engine::Vector3 to,
                 int amount, float emitDuration, float moveDuration, float startRadius, float endRadius);

        Emission& OnEachMoveStart(Action action);
        Emission& OnEachMoveComplete(Action action);
        Emission& OnAllMoveComplete(Action action);
        Emission& SetStartDelay(float delay);
        Emission& SetSpawnToFromPosDuration(float duration);
        Emission& SetSpawnPosition(engine::Vector3 position);

        void Emit();
        void BurstEmit();
        void RadiateEmit();

        int amount() const noexcept { return m_Amount; }
        float emitDuration() const noexcept { return m_EmitDuration; }
        float moveDuration() const noexcept { return m_MoveDuration; }
        float startRadius() const noexcept { return m_StartRadius; }
        float endRadius() const noexcept { return m_EndRadius; }

    private:
        // False when there is nothing to fly: the completion has then run.
        bool Begin();
        Icon TakeIcon();
        void Arrive(const Icon& icon);
        void FlyToTarget(const Icon& icon, float delay, std::optional<engine::Ease> ease);
        engine::Routine BurstRoutine(std::shared_ptr<Emission> self);
        static void Run(const std::vector<Action>& actions);
        engine::Vector2 SrcPosition() const;
        engine::Vector2 DesPosition() const;
        bool HasSpawnPosition() const;

        engine::Ref<CurrencyIconsEmitter> m_Emitter;
        CurrencyType m_CurrencyType;
        engine::Vector3 m_SpawnPos{};
        engine::Vector3 m_From;
        engine::Vector3 m_To;
        int m_Amount;
        float m_EmitDuration;
        float m_MoveDuration;
        float m_SpawnToFromPosDuration = 0.0f;
        float m_StartRadius;
        float m_EndRadius;
        float m_StartDelay = 0.0f;
        std::vector<Action> m_EachMoveStart;
        std::vector<Action> m_EachMoveComplete;
        std::vector<Action> m_AllMoveComplete;
        engine::Ref<engine::RectTransform> m_Src;
        engine::Ref<engine::RectTransform> m_Des;
        int m_Arrived = 0;
        bool m_Started = false;
    };

    std::shared_ptr<Emission> CreateEmission(CurrencyType type, engine::Vector3 from, engine::Vector3 to,
                                             int iconAmount, float emitDuration, float moveDuration,
                                             float startRadius, float endRadius);
    std::shared_ptr<Emission> CreateEmission(CurrencyType type, engine::Vector3 from, engine::Vector3 to,
                                             int iconAmount);
    std::shared_ptr<Emission> CreateEmission(CurrencyType type, engine::Vector3 from, engine::Vector3 to,
                                             float currencyAmount);
    // The icon count for an amount: the currency's curve, rounded half to even.
    int IconAmount(CurrencyType type, float currencyAmount) const;

    const engine::Ref<CurrencyDictionarySO>& CurrencySODictionary() const noexcept {
        return currencySODictionary;
    }
    const engine::Ref<CurrencyEmitterConfigSO>& config() const noexcept { return currencyEmitterConfigSO; }
    Pool* imagePooling() noexcept { return m_ImagePooling.get(); }

    void currencyIconPrefab(engine::Ref<engine::ObjectTemplate> prefab) {
        m_CurrencyIconPrefab = std::move(prefab);
    }
    void marker(engine::Ref<engine::ObjectTemplate> marker) { baseSrcDes = std::move(marker); }
    void dictionary(engine::Ref<CurrencyDictionarySO> dictionary) {
        currencySODictionary = std::move(dictionary);
    }
    void configSO(engine::Ref<CurrencyEmitterConfigSO> config) {
        currencyEmitterConfigSO = std::move(config);
    }

    static void Reflect(engine::TypeBuilder<CurrencyIconsEmitter>& t);

protected:
    void Awake() override;

    engine::Ref<engine::ObjectTemplate> m_CurrencyIconPrefab;
    engine::Ref<engine::ObjectTemplate> baseSrcDes;
    engine::Ref<CurrencyDictionarySO> currencySODictionary;
    int poolPrewarmAmount = 10;
    engine::Ref<CurrencyEmitterConfigSO> currencyEmitterConfigSO;
    std::unique_ptr<Pool> m_ImagePooling;

private:
    Icon MakeIcon();
};
