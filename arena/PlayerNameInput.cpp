/*
 * Connects an input field to the stored player name. Start fills the field and installs the
 * upper-casing filter and the end-edit listener; each finished edit then reaches OnEndEdit, which
 * either stores the name or restores the old one, depending on IsTaken. The error label is hidden
 * by scale rather than deactivated, so showing and hiding it are both tweens on its transform.
 */
#include "arena/PlayerNameInput.h"

#include "core/helpers/ExtensionMethods.h"
#include "core/persistence/PPrefStringVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

#include <algorithm>

namespace {

// Shifts only 'a' to 'z': 'q' (0x71) becomes 'Q' (0x51), while digits, signs and accented letters
// pass unchanged.
char32_t ToUpperAscii(const std::string&, int, char32_t c) {
    return (c >= U'a' && c <= U'z') ? c - U'a' + U'A' : c;
}

} // namespace

engine::Transform* PlayerNameInput::Error() const {
    return errorText ? &errorText->transform() : nullptr;
}

void PlayerNameInput::Start() {
    if (engine::Transform* error = Error()) error->localScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    m_InputField = engine::Ref<engine::InputField>(GetComponent<engine::InputField>());
    if (!m_InputField) return;
    m_InputField->characterLimit(k_CharacterLimit);
    m_InputField->text(playerName ? playerName->value() : std::string());
    m_InputField->onValidateInput = &ToUpperAscii;
    m_InputField->onEndEdit().AddListener(this, &PlayerNameInput::OnEndEdit);
}

void PlayerNameInput::OnDestroy() {
    if (m_InputField) m_InputField->onEndEdit().RemoveListener(this, &PlayerNameInput::OnEndEdit);
}

void PlayerNameInput::OnEndEdit(const std::string& name) {
    engine::Transform* error = Error();
    // Ends the tweens of an earlier edit first; otherwise a hide still waiting from the last
    // refusal could shrink a label that has just been shown again.
    if (error != nullptr) engine::DOKill(*error, true);
    if (IsTaken(name)) {
        if (error != nullptr) {
            engine::DOShakePosition(*error, k_ErrorTweenDuration, 1.0f, 10, 90.0f, false, true);
            engine::DOScale(*error, 1.0f, k_ErrorTweenDuration)->SetEase(ease);
            // The delay counts from now, not from the end of the scale-up: the label is full size
            // at 0.5 s, starts to shrink at 2 s and is gone at 2.5 s.
            engine::DOScale(*error, 0.0f, k_ErrorTweenDuration)->SetDelay(k_ErrorShownSeconds);
        }
        if (m_InputField) m_InputField->text(playerName ? playerName->value() : std::string());
        return;
    }
    if (error != nullptr) ExtensionMethods::ScaleDown(*error, k_ErrorTweenDuration);
    if (playerName) playerName->value(name);
}

bool PlayerNameInput::IsTaken(const std::string& name) const {
    if (!playerDatabase) return false;
    const auto profiles = playerDatabase->value();
    return std::any_of(profiles->begin(), profiles->end(),
                       [&name](const std::shared_ptr<PersonalInfo>& profile) {
                           // The local profile is skipped, or the player's own current name would
                           // be refused whenever an edit ends unchanged.
                           return profile && !profile->isLocal() && profile->name() == name;
                       });
}

void PlayerNameInput::Reflect(engine::TypeBuilder<PlayerNameInput>& t) {
    t.Base<engine::Behaviour>();
    t.Field("playerDatabase", &PlayerNameInput::playerDatabase).Private();
    t.Field("playerName", &PlayerNameInput::playerName).Private();
    t.Field("errorText", &PlayerNameInput::errorText).Private();
    t.Field("ease", &PlayerNameInput::ease).Private();
    t.Method("OnEndEdit", &PlayerNameInput::OnEndEdit);
}
