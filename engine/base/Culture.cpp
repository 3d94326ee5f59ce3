/*
 * Holds the process-wide current culture as a shared pointer to an immutable object, guarded by a
 * mutex. Readers copy the pointer and setters replace it, so a culture already handed out does not
 * change. The file also checks number settings and builds the invariant and US cultures.
 */
#include "engine/base/Culture.h"

#include "engine/base/Error.h"

#include <mutex>

namespace engine {
namespace {

// The mutex and the slot are function-local statics, so they are constructed on first use, even
// when that happens during another file's static initialisation.
std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const Culture>& CurrentSlot() {
    static std::shared_ptr<const Culture> current = std::make_shared<const Culture>();
    return current;
}

} // namespace

// Checks run in order and the first failure throws, so one error is reported at a time.
void Culture::Validate() const {
    const auto checkDigits = [](int digits, const char* what) {
        if (digits < 0 || digits > 99)
            throw ArgumentError(std::string(what) + " must be between 0 and 99, not " +
                                std::to_string(digits));
    };
    checkDigits(numberDecimalDigits, "Number decimal digits");
    checkDigits(percentDecimalDigits, "Percent decimal digits");
    checkDigits(currencyDecimalDigits, "Currency decimal digits");
    if (numberDecimalSeparator.empty()) throw ArgumentError("The decimal separator must not be empty");
    if (numberGroupSize < 0) throw ArgumentError("The group size must not be negative");
}

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture Culture::EnglishUS() {
    // Starts from the invariant defaults, so settings not assigned below keep their invariant
    // values.
    Culture c;
    c.name = "en-US";
    c.percentPositivePattern = "n%";
    c.percentNegativePattern = "-n%";
    c.currencySymbol = "$";
    c.currencyNegativePattern = "-$n";
    c.shortDatePattern = "M/d/yyyy";
    c.longDatePattern = "dddd, MMMM d, yyyy";
    c.shortTimePattern = "h:mm tt";
    c.longTimePattern = "h:mm:ss tt";
    c.monthDayPattern = "MMMM d";
    c.yearMonthPattern = "MMMM yyyy";
    return c;
}

std::shared_ptr<const Culture> Culture::Current() {
    std::lock_guard lock(CurrentMutex());
    return CurrentSlot();
}

void Culture::SetCurrent(Culture culture) {
    // The new culture is built before locking, which keeps the lock down to a pointer move.
    auto next = std::make_shared<const Culture>(std::move(culture));
    std::lock_guard lock(CurrentMutex());
    CurrentSlot() = std::move(next);
}

void Culture::ResetCurrent() {
    SetCurrent(Culture{});
}

} // namespace engine
