#pragma once
#include "core/persistence/PPrefVariable.h"
#include "core/variables/Variable.h"
#include "engine/base/DateTime.h"

#include <cstdint>
#include <string>

// Stored as the decimal text of the date's ticks (no time-zone kind). The default date is authored as
// seconds since the Unix epoch.
class PPrefDatetimeVariable : public PPrefVariable<Variable<engine::DateTime>> {
public:
    // Empty or not a number (current culture): the ticks of the local time now. Otherwise the Unix
    // epoch plus that many seconds, rounded to the millisecond.
    virtual std::int64_t initialValueInTicks() const;

    // Dates have no content form, so the inherited initial date is not authored; the authored
    // default is m_InitialValueInSeconds.
    static void Reflect(engine::TypeBuilder<PPrefDatetimeVariable>& t);

protected:
    engine::DateTime ReadStored() const override;
    void WriteStored(const engine::DateTime& v) override;

    std::string m_InitialValueInSeconds;
};
