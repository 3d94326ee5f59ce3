/*
 * Stores a Vector3 range in the asset and lends it by reference, so the base's accessors and
 * progresses share one object.
 */
#pragma once
#include "core/ranges/RangeVariable.h"
#include "core/ranges/RangeVector3Value.h"

class RangeVector3Variable : public RangeVariable<engine::Vector3> {
public:
    RangeValue<engine::Vector3>& rangeValue() override { return m_RangeValue; }

    static void Reflect(engine::TypeBuilder<RangeVector3Variable>& t);

protected:
    RangeVector3Value m_RangeValue;
};
