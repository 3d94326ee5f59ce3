/*
 * Reflects the type through its preference-variable base and adds no field.
 */
#include "core/persistence/PPrefVector3Variable.h"

#include "engine/assets/TypeBuilder.h"

void PPrefVector3Variable::Reflect(engine::TypeBuilder<PPrefVector3Variable>& t) {
    t.Base<PPrefVariable<Vector3Variable>>();
}
