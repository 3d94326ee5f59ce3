#pragma once
#include "core/persistence/PPrefBoolVariable.h"
#include "core/runtime/Singleton.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/haptics/HapticTypes.h"

#include <memory>

// The one entry point for vibration: forwards to its backend while initialised and follows the haptic
// switch. Ads release it while they own the screen and reinitialise it afterwards; calls in between
// are dropped.
class HapticManager : public Singleton<HapticManager> {
public:
    class HapticServiceImpl {
    public:
        virtual ~HapticServiceImpl() = default;
        virtual bool IsHapticsSupported() = 0;
        virtual void PlayTransientHaptic(float intensity, float sharpness, engine::Component* owner) = 0;
        virtual void PlayFlashHaptic(HapticTypes type) = 0;
        virtual void PlayContinuousHaptic(float intensity, float sharpness, float duration, HapticTypes type,
                                          engine::Component* owner) = 0;
        virtual void UpdateContinuousHaptic(float intensity, float sharpness) = 0;
        virtual void StopContinuousHaptic() = 0;
        virtual void StopAllHaptics() = 0;
        virtual void SetHapticsActive(bool active) = 0;
        virtual void Initialize() = 0;
        virtual void Reinitialize() = 0;
        virtual void Release() = 0;
    };

    // Over the engine's device haptics; every call is dropped unless the device supports haptics.
    class HapticsPackageImpl : public HapticServiceImpl {
    public:
        bool IsHapticsSupported() override;
        void PlayTransientHaptic(float intensity, float sharpness, engine::Component* owner) override;
        void PlayFlashHaptic(HapticTypes type) override;
        void PlayContinuousHaptic(float intensity, float sharpness, float duration, HapticTypes type,
                                  engine::Component* owner) override;
        void UpdateContinuousHaptic(float intensity, float sharpness) override;
        void StopContinuousHaptic() override;
        void StopAllHaptics() override;
        void SetHapticsActive(bool active) override;
        void Initialize() override;
        void Reinitialize() override;
        void Release() override;
    };

    // The library's preset index of a flash type: the type's number for 0..8, else -1 (no preset).
    static int PresetIndex(HapticTypes type);

    void Initialize();
    void PlayFlashHaptic(HapticTypes type);
    void PlayTransientHaptic(float intensity, float sharpness);
    void PlayContinuousHaptic(float intensity, float sharpness, float duration, HapticTypes type);
    void UpdateContinuousHaptic(float intensity, float sharpness);
    void StopContinuousHaptic();
    void StopAllHaptics();
    bool IsHapticsSupported();
    void SetActiveService(bool active);
    void Reinitialize();
    void Release();

    bool isInitialized() const noexcept { return m_IsInitialzed; }
    // Replaces the backend (before the manager initialises, or to test against a recording one).
    void SetService(std::shared_ptr<HapticServiceImpl> service) { m_HapticServiceImpl = std::move(service); }

    static void Reflect(engine::TypeBuilder<HapticManager>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSwitchChanged(Tessarine::Events::ValueDataChanged<bool> changed);
    bool Ready() const { return m_IsInitialzed && m_HapticServiceImpl != nullptr; }

    engine::Ref<PPrefBoolVariable> m_IsEnableHaptic;
    bool m_IsInitialzed = false;
    std::shared_ptr<HapticServiceImpl> m_HapticServiceImpl;
};
