/*
 * Shows the selection state on an outline image: Select and Deselect both go through Apply, which
 * tints the image or toggles its object according to m_Behaviour.
 */
#include "ui/responses/OutlineImageSelectionResponse.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"

void OutlineImageSelectionResponse::Select(bool) {
    Apply(true);
}

void OutlineImageSelectionResponse::Deselect() {
    Apply(false);
}

void OutlineImageSelectionResponse::Apply(bool selected) {
    if (DrawColorPredicate()) {
        // Tinting leaves the object's active state alone, so an inactive outline stays hidden.
        m_OutlineImage->color(selected ? m_SelectColor : m_DeselectColor);
    } else {
        m_OutlineImage->sceneObject().SetActive(selected);
    }
}

void OutlineImageSelectionResponse::Reflect(engine::TypeBuilder<OutlineImageSelectionResponse>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_Behaviour", &OutlineImageSelectionResponse::m_Behaviour).Private();
    // The attribute names the method by string, so renaming DrawColorPredicate means changing the
    // text here too.
    t.Field("m_SelectColor", &OutlineImageSelectionResponse::m_SelectColor)
        .Private()
        .Attribute(DrawIfAttribute("DrawColorPredicate"));
    t.Field("m_DeselectColor", &OutlineImageSelectionResponse::m_DeselectColor)
        .Private()
        .Attribute(DrawIfAttribute("DrawColorPredicate"));
    t.Field("m_OutlineImage", &OutlineImageSelectionResponse::m_OutlineImage).Private();
}
