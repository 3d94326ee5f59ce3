/*
 * Passes haptic requests from the game to a replaceable backend, with two gates on the way. The
 * manager's Ready test drops calls before Initialize and between Release and Reinitialize, and the
 * device backend then drops playback calls when the hardware has no haptics. Awake initialises
 * first and subscribes to the switch afterwards, so the stored value is applied once directly and
 * later changes arrive through OnSwitchChanged.
 */
#include "services/haptics/HapticManager.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/haptics/Haptics.h"

void HapticManager::Awake() {
    Singleton<HapticManager>::Awake();
    // A duplicate stops here, before it can set up a backend or follow the switch.
    if (!IsAlive()) {
        return;
    }
    Initialize();
    if (m_IsEnableHaptic) {
        m_IsEnableHaptic->onValueChanged.Add(this, &HapticManager::OnSwitchChanged);
    }
}

void HapticManager::OnDestroy() {
    if (m_IsEnableHaptic) {
        m_IsEnableHaptic->onValueChanged.Remove(this, &HapticManager::OnSwitchChanged);
    }
}

void HapticManager::OnSwitchChanged(Tessarine::Events::ValueDataChanged<bool> changed) {
    SetActiveService(changed.newValue());
}

void HapticManager::Initialize() {
    if (m_IsInitialzed) {
        return;
    }
    // Set before the backend is touched, because SetActiveService below goes through Ready and
    // would be dropped while the flag is false. It also makes a second call return at once.
    m_IsInitialzed = true;
    // A backend given through SetService beforehand is kept; the device one is only the default.
    if (!m_HapticServiceImpl) {
        m_HapticServiceImpl = std::make_shared<HapticsPackageImpl>();
    }
    m_HapticServiceImpl->Initialize();
    // Without a switch asset haptics stay on.
    SetActiveService(!m_IsEnableHaptic || m_IsEnableHaptic->value());
}

int HapticManager::PresetIndex(HapticTypes type) {
    // HeavyImpact, 6, gives 6; None, 9, falls outside the presets and gives -1.
    const int index = static_cast<int>(type);
    return index >= 0 && index <= 8 ? index : -1;
}

void HapticManager::PlayFlashHaptic(HapticTypes type) {
    if (Ready()) m_HapticServiceImpl->PlayFlashHaptic(type);
}

void HapticManager::PlayTransientHaptic(float intensity, float sharpness) {
    if (Ready()) m_HapticServiceImpl->PlayTransientHaptic(intensity, sharpness, this);
}

// The type and the owner are handed on for backends that use them; the device backend ignores
// both.
void HapticManager::PlayContinuousHaptic(float intensity, float sharpness, float duration, HapticTypes type) {
    if (Ready()) m_HapticServiceImpl->PlayContinuousHaptic(intensity, sharpness, duration, type, this);
}

void HapticManager::UpdateContinuousHaptic(float intensity, float sharpness) {
    if (Ready()) m_HapticServiceImpl->UpdateContinuousHaptic(intensity, sharpness);
}

void HapticManager::StopContinuousHaptic() {
    if (Ready()) m_HapticServiceImpl->StopContinuousHaptic();
}

void HapticManager::StopAllHaptics() {
    if (Ready()) m_HapticServiceImpl->StopAllHaptics();
}

bool HapticManager::IsHapticsSupported() {
    // Also false while released, even on a device that has haptics.
    return Ready() && m_HapticServiceImpl->IsHapticsSupported();
}

void HapticManager::SetActiveService(bool active) {
    if (Ready()) m_HapticServiceImpl->SetHapticsActive(active);
}

void HapticManager::Reinitialize() {
    // Acts only when the manager is not initialised and a backend exists, so it pairs with Release
    // and a repeated call does nothing.
    if (m_IsInitialzed || !m_HapticServiceImpl) {
        return;
    }
    m_IsInitialzed = true;
    m_HapticServiceImpl->Reinitialize();
}

void HapticManager::Release() {
    if (!m_IsInitialzed || !m_HapticServiceImpl) {
        return;
    }
    // Cleared before the backend lets go, so from here on Ready turns requests away.
    m_IsInitialzed = false;
    m_HapticServiceImpl->Release();
}

void HapticManager::Reflect(engine::TypeBuilder<HapticManager>& t) {
    t.Base<Singleton<HapticManager>>();
    t.Field("m_IsEnableHaptic", &HapticManager::m_IsEnableHaptic).Private();
}

// The device backend.

bool HapticManager::HapticsPackageImpl::IsHapticsSupported() {
    return engine::Haptics::isSupported();
}

void HapticManager::HapticsPackageImpl::PlayTransientHaptic(float intensity, float sharpness,
                                                            engine::Component*) {
    if (IsHapticsSupported()) engine::Haptics::PlayEmphasis(intensity, sharpness);
}

void HapticManager::HapticsPackageImpl::PlayFlashHaptic(HapticTypes type) {
    if (IsHapticsSupported()) engine::Haptics::PlayPreset(PresetIndex(type));
}

void HapticManager::HapticsPackageImpl::PlayContinuousHaptic(float intensity, float sharpness, float duration,
                                                             HapticTypes, engine::Component*) {
    if (IsHapticsSupported()) engine::Haptics::PlayConstant(intensity, sharpness, duration);
}

void HapticManager::HapticsPackageImpl::UpdateContinuousHaptic(float intensity, float sharpness) {
    if (!IsHapticsSupported()) return;
    // Adjusts level and frequency shift through the engine without starting a new haptic:
    // intensity drives the first, sharpness the second.
    engine::Haptics::SetClipLevel(intensity);
    engine::Haptics::SetClipFrequencyShift(sharpness);
}

void HapticManager::HapticsPackageImpl::StopContinuousHaptic() {
    if (IsHapticsSupported()) engine::Haptics::Stop();
}

void HapticManager::HapticsPackageImpl::StopAllHaptics() {
    // The same engine call as StopContinuousHaptic; this backend does not tell the two apart.
    if (IsHapticsSupported()) engine::Haptics::Stop();
}

void HapticManager::HapticsPackageImpl::SetHapticsActive(bool active) {
    if (IsHapticsSupported()) engine::Haptics::hapticsEnabled(active);
}

// Runs without the support check, as do Reinitialize and Release.
void HapticManager::HapticsPackageImpl::Initialize() {
    engine::Haptics::InitializeController();
}

void HapticManager::HapticsPackageImpl::Reinitialize() {
    engine::Haptics::InitializeNative();
}

void HapticManager::HapticsPackageImpl::Release() {
    // Stops playback first, while the native side is still held.
    engine::Haptics::Stop();
    engine::Haptics::ReleaseNative();
}
