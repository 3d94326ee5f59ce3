#pragma once
// Variables whose value is an item asset, compared by identity.
#include "core/variables/ValueVariables.h"
#include "engine/object/Ref.h"
#include "items/ItemSO.h"

ZR_VALUE_VARIABLE(ItemSOVariable, Variable, engine::Ref<ItemSO>)
ZR_VALUE_VARIABLE(ItemSOVariableReference, VariableReference, engine::Ref<ItemSO>)
