/*
 * Registers the range types in one call, after the persistence types. The order runs from plain
 * pairs through range values and range variables to progress assets, so the float and int progress
 * assets follow the variables they refer to.
 */
#include "core/ranges/CoreRangeTypes.h"

#include "core/persistence/CorePersistenceTypes.h"
#include "core/ranges/Range.h"
#include "core/ranges/RangeFloatProgressSO.h"
#include "core/ranges/RangeFloatVariable.h"
#include "core/ranges/RangeIntProgressSO.h"
#include "core/ranges/RangeIntVariable.h"
#include "core/ranges/RangePPrefFloatProgressSO.h"
#include "core/ranges/RangePPrefFloatVariable.h"
#include "core/ranges/RangePPrefIntProgressSO.h"
#include "core/ranges/RangePPrefIntVariable.h"
#include "core/ranges/RangeVector3Variable.h"

#include <cstdint>

void RegisterCoreRangeTypes() {
    RegisterCorePersistenceTypes(); // the preference-backed ranges refer to them
    // Range::Reflect sets no name, so each instance is given one here.
    engine::Register<Range<float>>("Range<float>");
    engine::Register<Range<std::int32_t>>("Range<int>");
    engine::Register<Range<engine::Vector3>>("Range<Vector3>");
    engine::Register<RangeFloatValue>();
    engine::Register<RangeIntValue>();
    engine::Register<RangeVector3Value>();
    engine::Register<RangeFloatVariable>();
    engine::Register<RangeIntVariable>();
    engine::Register<RangeVector3Variable>();
    engine::Register<RangePPrefFloatVariable>();
    engine::Register<RangePPrefIntVariable>();
    engine::Register<RangeFloatProgressSO>();
    engine::Register<RangeIntProgressSO>();
    // The last two derive from the plain progress assets registered just above them.
    engine::Register<RangePPrefFloatProgressSO>();
    engine::Register<RangePPrefIntProgressSO>();
}
