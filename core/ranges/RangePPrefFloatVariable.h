#pragma once
#include "core/persistence/PPrefFloatVariable.h"
#include "core/ranges/RangeFloatVariable.h"
#include "engine/object/Ref.h"

// A range whose ends live in the preference store. m_RangeValue is the working copy: only these
// accessors refresh it, so the range (and progresses over it) see the stored ends after minValue and
// maxValue have been read since the store last changed.
class RangePPrefFloatVariable : public RangeFloatVariable {
public:
    float minValue() override;
    void minValue(float v) override;
    float maxValue() override;
    void maxValue(float v) override;

    static void Reflect(engine::TypeBuilder<RangePPrefFloatVariable>& t);

protected:
    engine::Ref<PPrefFloatVariable> m_PPrefMinVariable;
    engine::Ref<PPrefFloatVariable> m_PPrefMaxVariable;
};
