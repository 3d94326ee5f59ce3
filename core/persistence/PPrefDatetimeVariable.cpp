/*
 * Describes the date variable over the plain date reference, so the key is bound here beside the
 * default seconds.
 */
#include "core/persistence/PPrefDatetimeVariable.h"

#include "engine/assets/TypeBuilder.h"

void PPrefDatetimeVariable::Reflect(engine::TypeBuilder<PPrefDatetimeVariable>& t) {
    t.Base<VariableReference<engine::DateTime>>();
    t.Field("m_Key", &PPrefDatetimeVariable::m_Key).Protected();
    t.Field("m_InitialValueInSeconds", &PPrefDatetimeVariable::m_InitialValueInSeconds).Protected();
}
