#pragma once
#include <array>
#include <memory>
#include <string>

namespace engine {

// The number and date settings of one locale. Formatting and culture-aware parsing read one of these;
// game code normally uses the invariant culture or the current one.
struct Culture {
    std::string name; // "" for the invariant culture

    // Numbers.
    std::string numberDecimalSeparator = ".";
    std::string numberGroupSeparator = ",";
    int numberGroupSize = 3; // 0 means no grouping
    int numberDecimalDigits = 2;
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
    // Percent and currency texts: 'n' is the number, '%' / '$' the symbol, '-' the negative sign.
    std::string percentSymbol = "%";
    std::string perMilleSymbol = "\u2030";
    int percentDecimalDigits = 2;
    std::string percentPositivePattern = "n %";
    std::string percentNegativePattern = "-n %";
    std::string currencySymbol = "\u00a4";
    int currencyDecimalDigits = 2;
    std::string currencyPositivePattern = "$n";
    std::string currencyNegativePattern = "($n)";

    // Dates.
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";
    std::string monthDayPattern = "MMMM dd";    // the "M" / "m" form
    std::string yearMonthPattern = "yyyy MMMM"; // the "Y" / "y" form
    std::array<std::string, 12> monthNames{"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    std::array<std::string, 12> abbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> abbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

    // Throws ArgumentError unless the number settings can be used: decimals 0 to 99, a decimal separator
    // that is not empty, a group size that is not negative.
    void Validate() const;

    // The culture-neutral settings: "." decimals, "," groups, "AM"/"PM", "MM/dd/yyyy HH:mm:ss".
    static const Culture& Invariant();
    // An English (United States) culture: invariant numbers, "M/d/yyyy h:mm:ss tt" dates, "MMMM d" and
    // "MMMM yyyy" month forms, "n%".
    static Culture EnglishUS();

    // The culture formatting uses when none is given; invariant until set. Safe from any thread: the
    // returned snapshot stays valid while held, even if another thread sets a new current culture.
    static std::shared_ptr<const Culture> Current();
    static void SetCurrent(Culture culture);
    static void ResetCurrent(); // back to the invariant culture
};

} // namespace engine
