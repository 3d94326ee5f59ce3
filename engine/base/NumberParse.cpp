#include "engine/base/Error.h"
#include "engine/base/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

struct Parsed {
    bool negative = false;
    std::string digits;    // every digit read, in order
    int integerDigits = 0; // of them, before the decimal point
    long exponent = 0;
};

bool IsWhite(char ch) {
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

class Scanner {
public:
    Scanner(std::string_view text, const Culture& c, NumberStyles styles)
        : s_(text), c_(c), styles_(styles) {}

    std::optional<Parsed> Run() {
        if (Has(NumberStyles::AllowLeadingWhite))
            SkipWhite();
        ReadLeading();
        if (!ReadDigits())
            return std::nullopt;
        if (Has(NumberStyles::AllowExponent) && !ReadExponent())
            return std::nullopt;
        ReadTrailing();
        if (parenthesis_)
            return std::nullopt;
        if (Has(NumberStyles::AllowTrailingWhite))
            SkipWhite();
        if (pos_ != s_.size())
            return std::nullopt;
        return out_;
    }

private:
    bool Has(NumberStyles flag) const { return HasStyle(styles_, flag); }

    bool Take(std::string_view token) {
        if (token.empty() || s_.substr(pos_, token.size()) != token)
            return false;
        pos_ += token.size();
        return true;
    }

    void SkipWhite() {
        while (pos_ < s_.size() && IsWhite(s_[pos_]))
            ++pos_;
    }

    bool TakeSign() {
        if (Take(c_.negativeSign)) {
            out_.negative = true;
            return true;
        }
        return Take(c_.positiveSign);
    }

    void ReadLeading() {
        for (bool progress = true; progress;) {
            progress = false;
            if (!signed_ && Has(NumberStyles::AllowLeadingSign) && TakeSign())
                progress = signed_ = true;
            else if (!parenthesis_ && !signed_ && Has(NumberStyles::AllowParentheses) && Take("("))
                progress = parenthesis_ = out_.negative = signed_ = true;
            else if (!currency_ && Has(NumberStyles::AllowCurrencySymbol) && Take(c_.currencySymbol))
                progress = currency_ = true;
            // White space may stand before a sign, not between the sign and the digits.
            if (progress && !signed_ && Has(NumberStyles::AllowLeadingWhite))
                SkipWhite();
        }
    }

    bool ReadDigits() {
        bool point = false;
        while (pos_ < s_.size()) {
            const char ch = s_[pos_];
            if (std::isdigit(static_cast<unsigned char>(ch))) {
                out_.digits.push_back(ch);
                if (!point)
                    ++out_.integerDigits;
                ++pos_;
            } else if (!point && Has(NumberStyles::AllowDecimalPoint) && Take(c_.numberDecimalSeparator)) {
                point = true;
            } else if (!point && Has(NumberStyles::AllowThousands) && !out_.digits.empty() &&
                       Take(c_.numberGroupSeparator)) {
            } else {
                break;
            }
        }
        return !out_.digits.empty();
    }

    bool ReadExponent() {
        if (pos_ >= s_.size() || (s_[pos_] != 'e' && s_[pos_] != 'E'))
            return true;
        size_t p = pos_ + 1;
        bool negative = false;
        if (s_.substr(p, c_.negativeSign.size()) == c_.negativeSign) {
            negative = true;
            p += c_.negativeSign.size();
        } else if (s_.substr(p, c_.positiveSign.size()) == c_.positiveSign) {
            p += c_.positiveSign.size();
        }
        if (p >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[p])))
            return false;
        long exponent = 0;
        while (p < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p]))) {
            exponent = std::min(exponent * 10 + (s_[p] - '0'), 1000000L);
            ++p;
        }
        out_.exponent = negative ? -exponent : exponent;
        pos_ = p;
        return true;
    }

    void ReadTrailing() {
        for (;;) {
            const size_t before = pos_;
            if (Has(NumberStyles::AllowTrailingWhite))
                SkipWhite();
            bool took = false;
            if (!signed_ && Has(NumberStyles::AllowTrailingSign) && TakeSign()) {
                took = signed_ = true;
            } else if (parenthesis_ && Take(")")) {
                parenthesis_ = false;
                took = true;
            } else if (!currency_ && Has(NumberStyles::AllowCurrencySymbol) && Take(c_.currencySymbol)) {
                took = currency_ = true;
            }
            if (!took) {
                pos_ = before;
                return;
            }
        }
    }

    std::string_view s_;
    const Culture& c_;
    NumberStyles styles_;
    size_t pos_ = 0;
    bool signed_ = false;
    bool parenthesis_ = false;
    bool currency_ = false;
    Parsed out_;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<double> NonFinite(std::string_view text, const Culture& c) {
    const std::string_view t = Trim(text);
    if (EqualsIgnoreCase(t, c.nanSymbol))
        return std::numeric_limits<double>::quiet_NaN();
    if (EqualsIgnoreCase(t, c.positiveInfinitySymbol) ||
        EqualsIgnoreCase(t, c.positiveSign + c.positiveInfinitySymbol))
        return std::numeric_limits<double>::infinity();
    if (EqualsIgnoreCase(t, c.negativeInfinitySymbol) ||
        EqualsIgnoreCase(t, c.negativeSign + c.positiveInfinitySymbol))
        return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// Digits and a decimal exponent only, so the C library reads it the same in every locale.
std::string ScientificText(const Parsed& p) {
    const long fraction = static_cast<long>(p.digits.size()) - p.integerDigits;
    return p.digits + "e" + std::to_string(p.exponent - fraction);
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text, const Culture& c, NumberStyles styles) {
    if (const auto special = NonFinite(text, c))
        return static_cast<T>(*special);
    const auto parsed = Scanner(text, c, styles).Run();
    if (!parsed)
        return std::nullopt;
    const std::string scientific = ScientificText(*parsed);
    T magnitude;
    if constexpr (std::is_same_v<T, float>)
        magnitude = std::strtof(scientific.c_str(), nullptr);
    else
        magnitude = std::strtod(scientific.c_str(), nullptr);
    return parsed->negative ? -magnitude : magnitude;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text, const Culture& c, NumberStyles styles) {
    const auto parsed = Scanner(text, c, styles).Run();
    if (!parsed)
        return std::nullopt;
    // Digits past the point (after the exponent shift) must all be zero.
    const long whole = std::clamp<long>(parsed->integerDigits + parsed->exponent, 0, 100000);
    uint64_t magnitude = 0;
    const uint64_t limit = parsed->negative ? static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1
                                            : static_cast<uint64_t>(std::numeric_limits<T>::max());
    for (long i = 0; i < whole; ++i) {
        const char digit =
            i < static_cast<long>(parsed->digits.size()) ? parsed->digits[static_cast<size_t>(i)] : '0';
        if (magnitude > (limit - static_cast<uint64_t>(digit - '0')) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + static_cast<uint64_t>(digit - '0');
    }
    for (size_t i = static_cast<size_t>(whole); i < parsed->digits.size(); ++i)
        if (parsed->digits[i] != '0')
            return std::nullopt;
    if (parsed->negative)
        return static_cast<T>(0 - magnitude);
    return static_cast<T>(magnitude);
}

template <typename T> T OrThrow(std::optional<T> value, std::string_view text, const char* type) {
    if (!value)
        throw FormatError("'" + std::string(text) + "' is not a valid " + type);
    return *value;
}

} // namespace

std::optional<float> TryParseFloat(std::string_view text, const Culture& culture, NumberStyles styles) {
    return ParseFloating<float>(text, culture, styles);
}

std::optional<double> TryParseDouble(std::string_view text, const Culture& culture, NumberStyles styles) {
    return ParseFloating<double>(text, culture, styles);
}

std::optional<int32_t> TryParseInt(std::string_view text, const Culture& culture, NumberStyles styles) {
    return ParseInteger<int32_t>(text, culture, styles);
}

std::optional<int64_t> TryParseLong(std::string_view text, const Culture& culture, NumberStyles styles) {
    return ParseInteger<int64_t>(text, culture, styles);
}

float ParseFloat(std::string_view text, const Culture& culture, NumberStyles styles) {
    return OrThrow(TryParseFloat(text, culture, styles), text, "float");
}

double ParseDouble(std::string_view text, const Culture& culture, NumberStyles styles) {
    return OrThrow(TryParseDouble(text, culture, styles), text, "double");
}

int32_t ParseInt(std::string_view text, const Culture& culture, NumberStyles styles) {
    return OrThrow(TryParseInt(text, culture, styles), text, "32-bit integer");
}

int64_t ParseLong(std::string_view text, const Culture& culture, NumberStyles styles) {
    return OrThrow(TryParseLong(text, culture, styles), text, "64-bit integer");
}

} // namespace engine
