/*
 * Names the bundle-holding VariableReference as the reflected base, adding no fields.
 */
#include "core/variables/HashtableBundleVariableReference.h"

#include "engine/assets/TypeBuilder.h"

void HashtableBundleVariableReference::Reflect(engine::TypeBuilder<HashtableBundleVariableReference>& t) {
    t.Base<VariableReference<Bundle>>();
}
