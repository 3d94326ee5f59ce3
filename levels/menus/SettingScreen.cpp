/*
 * Drives the settings screen and its animated on/off switches. Open copies each stored setting
 * into its switch and then subscribes to it; from then on a tap flips the switch, raises its event
 * and so writes the setting at once. Close takes the subscriptions off again, so each Open needs
 * its Close. Unset switches or settings are skipped.
 */
#include "levels/menus/SettingScreen.h"

#include "core/persistence/PPrefBoolVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweenShortcuts.h"
#include "ui/visibility/CanvasGroupVisibility.h"

// Gives the knob's x inside the background, measured from the left. With a width of 120 and an
// offset of 20, off is 20 and on is 100. Without a background the width counts as 0.
float ToggleButton::HandleX(bool on) const {
    const engine::RectTransform* background =
        _backgroundImage ? _backgroundImage->sceneObject().GetComponent<engine::RectTransform>() : nullptr;
    const float width = background != nullptr ? background->rect().width() : 0.0f;
    return on ? width - _handleXOffset : _handleXOffset;
}

// Sets state, knob and colour without animating and without raising OnToggle, so loading a stored
// value never writes it back.
void ToggleButton::SetToggleImmediately(bool on) {
    _isOn = on;
    if (engine::RectTransform* handle = _handleTransform.get()) {
        engine::Vector2 position = handle->anchoredPosition();
        // Only x is replaced; the knob keeps the height it was laid out with.
        position.x = HandleX(on);
        handle->anchoredPosition(position);
    }
    if (engine::Image* background = _backgroundImage.get()) background->color(on ? _onColor : _offColor);
}

void ToggleButton::Toggle() {
    // The flip comes before the event, so listeners get the new state, and they get it right away
    // instead of when the animation ends.
    _isOn = !_isOn;
    OnToggle.Invoke(_isOn);
    if (engine::RectTransform* handle = _handleTransform.get()) {
        // Stops a slide still under way, so a quick second tap starts from where the knob is now
        // and two tweens never pull it in opposite directions.
        engine::DOKill(*handle);
        engine::Vector2 target = handle->anchoredPosition();
        target.x = HandleX(_isOn);
        engine::DOAnchorPos(*handle, target, TRANS_DURATION)->SetEase(engine::Ease::OutQuad).SetUpdate(true);
    }
    // The fade follows the same pattern as the slide, with the same duration and unscaled time, so
    // both finish together.
    if (engine::Image* background = _backgroundImage.get()) {
        engine::DOKill(*background);
        engine::DOColor(*background, _isOn ? _onColor : _offColor, TRANS_DURATION)->SetUpdate(true);
    }
}

void ToggleButton::Reflect(engine::TypeBuilder<ToggleButton>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_onColor", &ToggleButton::_onColor);
    t.Field("_offColor", &ToggleButton::_offColor);
    t.Field("_handleTransform", &ToggleButton::_handleTransform);
    t.Field("_backgroundImage", &ToggleButton::_backgroundImage);
    t.Field("_isOn", &ToggleButton::_isOn);
    t.Field("_handleXOffset", &ToggleButton::_handleXOffset);
    t.Field("OnToggle", &ToggleButton::OnToggle);
    t.Method("Toggle", &ToggleButton::Toggle);
}

namespace {

// A setting that is not assigned reads as off, and writing to it does nothing.
bool Read(const engine::Ref<PPrefBoolVariable>& setting) {
    return setting ? setting->value() : false;
}

void Write(const engine::Ref<PPrefBoolVariable>& setting, bool on) {
    if (setting) setting->value(on);
}

} // namespace

bool SettingScreen::GetHapticsSetting() const {
    return Read(_hapticsSettingSO);
}
bool SettingScreen::GetSoundsSetting() const {
    return Read(_soundsSettingSO);
}
bool SettingScreen::GetMusicsSetting() const {
    return Read(_musicSettingSO);
}
void SettingScreen::SetHapticsSetting(bool on) {
    Write(_hapticsSettingSO, on);
}
void SettingScreen::SetSoundsSetting(bool on) {
    Write(_soundsSettingSO, on);
}
void SettingScreen::SetMusicsSetting(bool on) {
    Write(_musicSettingSO, on);
}

// Each switch is set before its listener is added, and the screen is shown last, so it appears
// with the right positions already in place.
void SettingScreen::Open() {
    if (ToggleButton* toggle = _hapticSettingToggle.get()) {
        toggle->SetToggleImmediately(GetHapticsSetting());
        toggle->OnToggle.AddListener(this, &SettingScreen::SetHapticsSetting);
    }
    if (ToggleButton* toggle = _soundsSettingToggle.get()) {
        toggle->SetToggleImmediately(GetSoundsSetting());
        toggle->OnToggle.AddListener(this, &SettingScreen::SetSoundsSetting);
    }
    if (ToggleButton* toggle = _musicSettingToggle.get()) {
        toggle->SetToggleImmediately(GetMusicsSetting());
        toggle->OnToggle.AddListener(this, &SettingScreen::SetMusicsSetting);
    }
    if (Corvane::CanvasGroupVisibility* screen = _canvasGropV.get()) screen->Show();
}

// Removal works by building a Listener from the same object and method as in Open, so a handler
// changed in one place must be changed in the other. The stored values need no saving here, as
// each tap has already written them.
void SettingScreen::Close() {
    using Listener = engine::WiredEvent<bool>::Listener;
    if (ToggleButton* toggle = _hapticSettingToggle.get())
        toggle->OnToggle.RemoveListener(Listener(this, &SettingScreen::SetHapticsSetting));
    if (ToggleButton* toggle = _soundsSettingToggle.get())
        toggle->OnToggle.RemoveListener(Listener(this, &SettingScreen::SetSoundsSetting));
    if (ToggleButton* toggle = _musicSettingToggle.get())
        toggle->OnToggle.RemoveListener(Listener(this, &SettingScreen::SetMusicsSetting));
    if (Corvane::CanvasGroupVisibility* screen = _canvasGropV.get()) screen->Hide();
}

void SettingScreen::Reflect(engine::TypeBuilder<SettingScreen>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_hapticsSettingSO", &SettingScreen::_hapticsSettingSO);
    t.Field("_soundsSettingSO", &SettingScreen::_soundsSettingSO);
    t.Field("_musicSettingSO", &SettingScreen::_musicSettingSO);
    t.Field("_hapticSettingToggle", &SettingScreen::_hapticSettingToggle);
    t.Field("_soundsSettingToggle", &SettingScreen::_soundsSettingToggle);
    t.Field("_musicSettingToggle", &SettingScreen::_musicSettingToggle);
    t.Field("_canvasGropV", &SettingScreen::_canvasGropV);
    t.Method("Open", &SettingScreen::Open);
    t.Method("Close", &SettingScreen::Close);
}
