#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"

// Mirrors the text of another rich-text label on the label of its own object, following every
// change of the source.
class TextCopier : public engine::Behaviour {
public:
    engine::Ref<engine::RichText> sourceTMP;
    engine::Ref<engine::RichText> m_TMP;

    static void Reflect(engine::TypeBuilder<TextCopier>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTextChanged(engine::Object* obj);
};
