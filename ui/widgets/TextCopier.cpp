/*
 * Copies the source's text once in Awake, then again on each matching static text-changed event
 * until OnDestroy unsubscribes.
 */
#include "ui/widgets/TextCopier.h"

#include "engine/assets/TypeBuilder.h"

void TextCopier::Awake() {
    m_TMP = engine::Ref<engine::RichText>(GetComponent<engine::RichText>());
    m_TMP->text(sourceTMP->text());
    engine::RichText::textChanged().Add(this, &TextCopier::OnTextChanged);
}

void TextCopier::OnDestroy() {
    // Pairs with the Add in Awake, so the static event doesn't keep a handler on a destroyed
    // object.
    engine::RichText::textChanged().Remove(this, &TextCopier::OnTextChanged);
}

void TextCopier::OnTextChanged(engine::Object* obj) {
    auto* changed = dynamic_cast<engine::RichText*>(obj);
    // The event isn't tied to one label; changes to others stop here.
    if (changed == nullptr || changed != sourceTMP.get()) {
        return;
    }
    m_TMP->text(changed->text());
    m_TMP->ForceMeshUpdate();
}

void TextCopier::Reflect(engine::TypeBuilder<TextCopier>& t) {
    t.Base<engine::Behaviour>();
    t.Field("sourceTMP", &TextCopier::sourceTMP);
    t.Field("m_TMP", &TextCopier::m_TMP).Private().NotSerialized();
}
