/*
 * Reflects the range variables and progress assets, each as a base followed by one field of its
 * own. A variable reflects the range value it holds, and a plain progress asset the reference to
 * its variable. A preference-backed progress asset builds on the plain one and adds its persistent
 * value.
 */
#include "core/ranges/RangeFloatProgressSO.h"
#include "core/ranges/RangeFloatVariable.h"
#include "core/ranges/RangeIntProgressSO.h"
#include "core/ranges/RangeIntVariable.h"
#include "core/ranges/RangePPrefFloatProgressSO.h"
#include "core/ranges/RangePPrefIntProgressSO.h"
#include "core/ranges/RangeVector3Variable.h"
#include "engine/assets/TypeBuilder.h"

void RangeFloatProgressSO::Reflect(engine::TypeBuilder<RangeFloatProgressSO>& t) {
    t.Base<RangeProgressSO<float>>();
    // CreateRangeProgress uses this reference twice, for the starting minimum and to create the
    // progress.
    t.Field("m_RangeVariable", &RangeFloatProgressSO::m_RangeVariable).Protected();
}

void RangeIntProgressSO::Reflect(engine::TypeBuilder<RangeIntProgressSO>& t) {
    t.Base<RangeProgressSO<std::int32_t>>();
    t.Field("m_RangeVariable", &RangeIntProgressSO::m_RangeVariable).Protected();
}

void RangePPrefFloatProgressSO::Reflect(engine::TypeBuilder<RangePPrefFloatProgressSO>& t) {
    // The range variable's field comes in through this base, so it is not listed again.
    t.Base<RangeFloatProgressSO>();
    t.Field("m_PersistentValue", &RangePPrefFloatProgressSO::m_PersistentValue).Protected();
}

void RangePPrefIntProgressSO::Reflect(engine::TypeBuilder<RangePPrefIntProgressSO>& t) {
    t.Base<RangeIntProgressSO>();
    t.Field("m_PersistentValue", &RangePPrefIntProgressSO::m_PersistentValue).Protected();
}

void RangeFloatVariable::Reflect(engine::TypeBuilder<RangeFloatVariable>& t) {
    t.Base<RangeVariable<float>>();
    // The same object that rangeValue() hands out by reference.
    t.Field("m_RangeValue", &RangeFloatVariable::m_RangeValue).Protected();
}

void RangeIntVariable::Reflect(engine::TypeBuilder<RangeIntVariable>& t) {
    t.Base<RangeVariable<std::int32_t>>();
    t.Field("m_RangeValue", &RangeIntVariable::m_RangeValue).Protected();
}

void RangeVector3Variable::Reflect(engine::TypeBuilder<RangeVector3Variable>& t) {
    t.Base<RangeVariable<engine::Vector3>>();
    // Held by value, as in the float and int variables.
    t.Field("m_RangeValue", &RangeVector3Variable::m_RangeValue).Protected();
}
