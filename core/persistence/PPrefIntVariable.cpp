/*
 * Describes the integer variable through its preference-backed base, without further fields.
 */
#include "core/persistence/PPrefIntVariable.h"

#include "engine/assets/TypeBuilder.h"

void PPrefIntVariable::Reflect(engine::TypeBuilder<PPrefIntVariable>& t) {
    t.Base<PPrefVariable<IntVariable>>();
}
