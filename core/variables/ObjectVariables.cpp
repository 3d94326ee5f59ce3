/*
 * Defines Reflect for the object variables, naming each one's base.
 */
#include "core/variables/ObjectVariables.h"

#include "engine/assets/TypeBuilder.h"

ZR_VALUE_VARIABLE_REFLECT(SceneObjectVariable, Variable, engine::Ref<engine::SceneObject>)
ZR_VALUE_VARIABLE_REFLECT(SceneObjectVariableReference, VariableReference, engine::Ref<engine::SceneObject>)
ZR_VALUE_VARIABLE_REFLECT(DataAssetVariableReference, VariableReference, engine::Ref<engine::DataAsset>)

void DataAssetVariable::Reflect(engine::TypeBuilder<DataAssetVariable>& t) {
    // The same body the macro would give, for a class that is written out in the header.
    t.Base<Variable<engine::Ref<engine::DataAsset>>>();
}
