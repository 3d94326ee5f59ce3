/*
 * Generates one small class per value type from a macro, so that a templated variable gets a
 * plain, named type. A second macro generates the Reflect bodies.
 */
#pragma once
// The concrete value variables: each only fixes T.
#include "core/variables/Variable.h"
#include "core/variables/VariableReference.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>

// Each one's Reflect is defined with ZR_VALUE_VARIABLE_REFLECT, with the same arguments, in a .cpp.
#define ZR_VALUE_VARIABLE(Name, BaseTemplate, ValueT)                                                        \
    class Name : public BaseTemplate<ValueT> {                                                               \
    public:                                                                                                  \
        static void Reflect(engine::TypeBuilder<Name>& t);                                                   \
    };

// With IntVariable, Variable and std::int32_t this defines IntVariable::Reflect, which calls
// t.Base<Variable<std::int32_t>>(). The definition is not inline, so it belongs in a single .cpp,
// one that includes the full TypeBuilder.
#define ZR_VALUE_VARIABLE_REFLECT(Name, BaseTemplate, ValueT)                                                \
    void Name::Reflect(engine::TypeBuilder<Name>& t) {                                                       \
        t.Base<BaseTemplate<ValueT>>();                                                                      \
    }

// The Variable group has an initial value that is restored after loading, while the
// VariableReference group starts from T's default: an IntVariable set to 5 reads 5 after a load,
// an IntVariableReference reads 0. The macro supplies the closing semicolon itself.
ZR_VALUE_VARIABLE(BoolVariable, Variable, bool)
ZR_VALUE_VARIABLE(IntVariable, Variable, std::int32_t)
ZR_VALUE_VARIABLE(FloatVariable, Variable, float)
ZR_VALUE_VARIABLE(StringVariable, Variable, std::string)
ZR_VALUE_VARIABLE(Vector3Variable, Variable, engine::Vector3)
ZR_VALUE_VARIABLE(ColorVariable, Variable, engine::Color)
ZR_VALUE_VARIABLE(AnimationCurveVariable, Variable, engine::AnimationCurve)

ZR_VALUE_VARIABLE(BoolVariableReference, VariableReference, bool)
ZR_VALUE_VARIABLE(IntVariableReference, VariableReference, std::int32_t)
ZR_VALUE_VARIABLE(FloatVariableReference, VariableReference, float)
ZR_VALUE_VARIABLE(StringVariableReference, VariableReference, std::string)
ZR_VALUE_VARIABLE(Vector3VariableReference, VariableReference, engine::Vector3)
ZR_VALUE_VARIABLE(ColorVariableReference, VariableReference, engine::Color)
ZR_VALUE_VARIABLE(AnimationCurveVariableReference, VariableReference, engine::AnimationCurve)
