#pragma once
#include "core/persistence/PPrefIntVariable.h"
#include "core/ranges/RangeIntVariable.h"
#include "engine/object/Ref.h"

// A range whose ends live in the preference store. m_RangeValue is the working copy: only these
// accessors refresh it, so the range (and progresses over it) see the stored ends after minValue and
// maxValue have been read since the store last changed.
class RangePPrefIntVariable : public RangeIntVariable {
public:
    std::int32_t minValue() override;
    void minValue(std::int32_t v) override;
    std::int32_t maxValue() override;
    void maxValue(std::int32_t v) override;

    static void Reflect(engine::TypeBuilder<RangePPrefIntVariable>& t);

protected:
    engine::Ref<PPrefIntVariable> m_PPrefMinVariable;
    engine::Ref<PPrefIntVariable> m_PPrefMaxVariable;
};
