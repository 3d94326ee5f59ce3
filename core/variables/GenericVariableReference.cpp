/*
 * Names the boxed VariableReference as the reflected base, adding no fields.
 */
#include "core/variables/GenericVariableReference.h"

#include "engine/assets/TypeBuilder.h"

void GenericVariableReference::Reflect(engine::TypeBuilder<GenericVariableReference>& t) {
    t.Base<VariableReference<engine::Boxed>>();
}
