/*
 * Describes the float variable through its preference-backed base, without further fields.
 */
#include "core/persistence/PPrefFloatVariable.h"

#include "engine/assets/TypeBuilder.h"

void PPrefFloatVariable::Reflect(engine::TypeBuilder<PPrefFloatVariable>& t) {
    t.Base<PPrefVariable<FloatVariable>>();
}
