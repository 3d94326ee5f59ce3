/*
 * Defines Reflect for the value variables declared in the header, in two groups: those based on
 * Variable and those based on VariableReference.
 */
#include "core/variables/ValueVariables.h"

#include "engine/assets/TypeBuilder.h"

// The arguments must match the class's declaration, since the body names BaseTemplate<ValueT> as
// its base. A class without its line here has Reflect declared but not defined, which fails at
// link time once it is used.
ZR_VALUE_VARIABLE_REFLECT(BoolVariable, Variable, bool)
ZR_VALUE_VARIABLE_REFLECT(IntVariable, Variable, std::int32_t)
ZR_VALUE_VARIABLE_REFLECT(FloatVariable, Variable, float)
ZR_VALUE_VARIABLE_REFLECT(StringVariable, Variable, std::string)
ZR_VALUE_VARIABLE_REFLECT(Vector3Variable, Variable, engine::Vector3)
ZR_VALUE_VARIABLE_REFLECT(ColorVariable, Variable, engine::Color)
ZR_VALUE_VARIABLE_REFLECT(AnimationCurveVariable, Variable, engine::AnimationCurve)

ZR_VALUE_VARIABLE_REFLECT(BoolVariableReference, VariableReference, bool)
ZR_VALUE_VARIABLE_REFLECT(IntVariableReference, VariableReference, std::int32_t)
ZR_VALUE_VARIABLE_REFLECT(FloatVariableReference, VariableReference, float)
ZR_VALUE_VARIABLE_REFLECT(StringVariableReference, VariableReference, std::string)
ZR_VALUE_VARIABLE_REFLECT(Vector3VariableReference, VariableReference, engine::Vector3)
ZR_VALUE_VARIABLE_REFLECT(ColorVariableReference, VariableReference, engine::Color)
ZR_VALUE_VARIABLE_REFLECT(AnimationCurveVariableReference, VariableReference, engine::AnimationCurve)
