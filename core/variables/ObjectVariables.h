#pragma once
// Variables whose value is an engine object, compared by identity.
#include "core/variables/ValueVariables.h"
#include "engine/assets/DataAsset.h"
#include "engine/base/Error.h"
#include "engine/base/TypeName.h"
#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

ZR_VALUE_VARIABLE(SceneObjectVariable, Variable, engine::Ref<engine::SceneObject>)
ZR_VALUE_VARIABLE(SceneObjectVariableReference, VariableReference, engine::Ref<engine::SceneObject>)
ZR_VALUE_VARIABLE(DataAssetVariableReference, VariableReference, engine::Ref<engine::DataAsset>)

// A variable of any data asset, with typed access that bypasses the getter, comparison and event.
class DataAssetVariable : public Variable<engine::Ref<engine::DataAsset>> {
public:
    // None stays none; an asset that is not a T is logged and gives none.
    template <class T> engine::Ref<T> Get() const {
        if (!m_RuntimeValue) {
            return {};
        }
        engine::Ref<T> cast = m_RuntimeValue.As<T>();
        if (!cast) {
            engine::Log::Exception(engine::InvalidCastError("Unable to cast object of type '" +
                                                            m_RuntimeValue->TypeName() + "' to type '" +
                                                            engine::TypeName<T>() + "'"));
        }
        return cast;
    }
    template <class T> void Set(const engine::Ref<T>& value) {
        m_RuntimeValue = engine::Ref<engine::DataAsset>(value);
    }

    static void Reflect(engine::TypeBuilder<DataAssetVariable>& t);
};
