/*
 * Registers the abstract form module under a name without template arguments, plus its inspector
 * label.
 */
#include "items/FormItemModule.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"

void FormItemModule<void>::Reflect(engine::TypeBuilder<FormItemModule<void>>& t) {
    t.Name("FormItemModule");
    t.Base<ItemModule>();
    t.Attribute(CustomInspectorName("FormModule"));
}
