#pragma once
#include "live/remoteconfig/RemoteConfigFieldRegistry.h"

#include <string_view>

namespace Corvane::RemoteConfigManagement {

enum class RemoteConversionResult {
    Converted,
    Unparsable, // the field keeps its value
    NotFinite,  // a float (or a list piece) read as NaN or an infinity: the field keeps its value
};

struct RemoteConversion {
    RemoteConversionResult result = RemoteConversionResult::Unparsable;
    RemoteConfigValue value;
};

// Reads a remote text as a value of the field's kind, in the invariant culture: a bool is true for
// "1", "1f", "1.0" and "true" in any case and false for anything else; ints allow white space and a
// sign; floats also a decimal point and an exponent, no thousands separators, and must be finite; an
// enum takes a member name in any case or a number; a text is taken as it stands; lists split on ";"
// keeping empty pieces, and one piece that does not read leaves the whole list (a bool piece reads
// "true" or "false" in any case, white space around it allowed).
RemoteConversion ConvertRemoteValue(RemoteConfigFieldType type, const engine::EnumType* enumType,
                                    std::string_view text);

} // namespace Corvane::RemoteConfigManagement
