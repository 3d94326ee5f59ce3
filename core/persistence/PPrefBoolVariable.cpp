/*
 * Describes the bool variable through its preference-backed base, without further fields.
 */
#include "core/persistence/PPrefBoolVariable.h"

#include "engine/assets/TypeBuilder.h"

void PPrefBoolVariable::Reflect(engine::TypeBuilder<PPrefBoolVariable>& t) {
    t.Base<PPrefVariable<BoolVariable>>();
}
