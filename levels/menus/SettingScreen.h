#pragma once
#include "engine/base/WiredEvent.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class PPrefBoolVariable;

namespace engine {
class Image;
class RectTransform;
template <class T> class TypeBuilder;
} // namespace engine
namespace Corvane {
class CanvasGroupVisibility;
} // namespace Corvane

// An on/off switch: the knob slides to the far side and the background changes colour. The slide runs
// on unscaled time, so the switch still moves in a paused game.
class ToggleButton : public engine::Behaviour {
public:
    static constexpr float TRANS_DURATION = 0.2f;

    engine::Color _onColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color _offColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<engine::RectTransform> _handleTransform;
    engine::Ref<engine::Image> _backgroundImage;
    bool _isOn = false;
    // The knob's distance from the background's edge.
    float _handleXOffset = 0.0f;
    engine::WiredEvent<bool> OnToggle;

    // Flips the switch, tells OnToggle and animates.
    void Toggle();
    void SetToggleImmediately(bool on);

    static void Reflect(engine::TypeBuilder<ToggleButton>& t);

private:
    float HandleX(bool on) const;
};

// Haptics, sound effects and music on or off. The switches write their settings only while the
// screen is open.
class SettingScreen : public engine::Behaviour {
public:
    engine::Ref<PPrefBoolVariable> _hapticsSettingSO;
    engine::Ref<PPrefBoolVariable> _soundsSettingSO;
    engine::Ref<PPrefBoolVariable> _musicSettingSO;
    engine::Ref<ToggleButton> _hapticSettingToggle;
    engine::Ref<ToggleButton> _soundsSettingToggle;
    engine::Ref<ToggleButton> _musicSettingToggle;
    engine::Ref<Corvane::CanvasGroupVisibility> _canvasGropV;

    void Open();
    void Close();

    bool GetHapticsSetting() const;
    bool GetSoundsSetting() const;
    bool GetMusicsSetting() const;
    void SetHapticsSetting(bool on);
    void SetSoundsSetting(bool on);
    void SetMusicsSetting(bool on);

    static void Reflect(engine::TypeBuilder<SettingScreen>& t);
};
