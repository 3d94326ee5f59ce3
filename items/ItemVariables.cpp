/*
 * Defines reflection for the two variable types that hold an item.
 */
#include "items/ItemVariables.h"

#include "engine/assets/TypeBuilder.h"

ZR_VALUE_VARIABLE_REFLECT(ItemSOVariable, Variable, engine::Ref<ItemSO>)
ZR_VALUE_VARIABLE_REFLECT(ItemSOVariableReference, VariableReference, engine::Ref<ItemSO>)
