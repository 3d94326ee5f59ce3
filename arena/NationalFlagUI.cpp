/*
 * Keeps one image showing the flag of the stored country code. Awake subscribes to the code
 * variable and draws once; later changes draw again through the same ApplyFlag, until OnDestroy
 * unsubscribes.
 */
#include "arena/NationalFlagUI.h"

#include "arena/NationalFlagManagerSO.h"
#include "core/persistence/PPrefStringVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

void NationalFlagUI::Awake() {
    if (!m_NationalFlagManagerSO) return;
    if (PPrefStringVariable* code = m_NationalFlagManagerSO->playerCountryCode()) {
        // Remembered so that OnDestroy unsubscribes from this very variable, whatever the manager
        // returns by then.
        m_Subscribed = engine::Ref<PPrefStringVariable>(code);
        code->onValueChanged.Add(this, &NationalFlagUI::OnCountryCodeChanged);
    }
    // Drawn at once, since a code that is already stored need not raise a change event.
    ApplyFlag();
}

void NationalFlagUI::OnDestroy() {
    if (m_Subscribed) m_Subscribed->onValueChanged.Remove(this, &NationalFlagUI::OnCountryCodeChanged);
}

// The event's data is unused: ApplyFlag reads the variable again, so it must already hold the new
// value when the event is raised.
void NationalFlagUI::OnCountryCodeChanged(const Tessarine::Events::ValueDataChanged<std::string>&) {
    ApplyFlag();
}

void NationalFlagUI::ApplyFlag() {
    if (!m_NationalFlagImage || !m_NationalFlagManagerSO) return;
    const PPrefStringVariable* code = m_NationalFlagManagerSO->playerCountryCode();
    m_NationalFlagImage->sprite(
        m_NationalFlagManagerSO->GetNationalFlag(code != nullptr ? code->value() : ""));
}

void NationalFlagUI::Reflect(engine::TypeBuilder<NationalFlagUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_NationalFlagManagerSO", &NationalFlagUI::m_NationalFlagManagerSO).Private();
    t.Field("m_NationalFlagImage", &NationalFlagUI::m_NationalFlagImage).Private();
}
