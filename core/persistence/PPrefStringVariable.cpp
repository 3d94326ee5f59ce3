/*
 * Describes the string variable through its preference-backed base, without further fields.
 */
#include "core/persistence/PPrefStringVariable.h"

#include "engine/assets/TypeBuilder.h"

void PPrefStringVariable::Reflect(engine::TypeBuilder<PPrefStringVariable>& t) {
    t.Base<PPrefVariable<StringVariable>>();
}
