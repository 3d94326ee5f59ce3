/*
 * Translates each preference-backed variable to and from its stored form. Numbers and strings go
 * straight to the matching store call, a bool becomes an int, and vectors and dates become text.
 * The shared base calls ReadStored for every value read; a write calls ReadStored for the old
 * value and then WriteStored, so both must agree on one format. The initial value is passed as the
 * default for a missing key.
 */
#include "core/persistence/PPrefBoolVariable.h"
#include "core/persistence/PPrefDatetimeVariable.h"
#include "core/persistence/PPrefFloatVariable.h"
#include "core/persistence/PPrefIntVariable.h"
#include "core/persistence/PPrefStringVariable.h"
#include "core/persistence/PPrefVector3Variable.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Culture.h"
#include "engine/base/Error.h"
#include "engine/base/NumberText.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::Prefs;

bool PPrefBoolVariable::ReadStored() const {
    // Comparing with 1 means that a stored 2 reads as false, not as true.
    return Prefs::GetInt(m_Key, m_InitialValue ? 1 : 0) == 1;
}
void PPrefBoolVariable::WriteStored(const bool& v) {
    Prefs::SetInt(m_Key, v ? 1 : 0);
}

std::int32_t PPrefIntVariable::ReadStored() const {
    return Prefs::GetInt(m_Key, m_InitialValue);
}
void PPrefIntVariable::WriteStored(const std::int32_t& v) {
    Prefs::SetInt(m_Key, v);
}

float PPrefFloatVariable::ReadStored() const {
    return Prefs::GetFloat(m_Key, m_InitialValue);
}
void PPrefFloatVariable::WriteStored(const float& v) {
    Prefs::SetFloat(m_Key, v);
}

std::string PPrefStringVariable::ReadStored() const {
    return Prefs::GetString(m_Key, m_InitialValue);
}
void PPrefStringVariable::WriteStored(const std::string& v) {
    Prefs::SetString(m_Key, v);
}

// --- Vector3 ---------------------------------------------------------------------------------------

std::string PPrefVector3Variable::ToStoredText(const engine::Vector3& v) {
    // The comma separates the components, so no number may contain one; FromStoredText splits on
    // it and parses with the invariant culture to match.
    return "(" + engine::RoundTrip(v.x) + ", " + engine::RoundTrip(v.y) + ", " + engine::RoundTrip(v.z) + ")";
}

engine::Vector3 PPrefVector3Variable::FromStoredText(const std::string& text) {
    // Brackets and spaces are dropped first, so "(1, 2.5, -3)" becomes "1,2.5,-3" before the
    // split.
    std::string bare;
    bare.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(bare),
                 [](char c) { return c != '(' && c != ')' && c != ' '; });
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto comma = bare.find(',', start);
        // After the last comma the find gives npos; the length is then larger than what remains,
        // and substr stops at the end of the text.
        parts.push_back(bare.substr(start, comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    // Text without commas, even empty text, still yields one part, so it ends here rather than in
    // the parser. "1,2" yields two parts and throws as well; parts after the third are ignored.
    if (parts.size() < 3) {
        throw engine::IndexOutOfRangeError("Index was outside the bounds of the array.");
    }
    const auto& invariant = engine::Culture::Invariant();
    return {engine::ParseFloat(parts[0], invariant), engine::ParseFloat(parts[1], invariant),
            engine::ParseFloat(parts[2], invariant)};
}

engine::Vector3 PPrefVector3Variable::ReadStored() const {
    // The initial value goes through the text form too, so a default and a stored vector take the
    // same parsing path.
    return FromStoredText(Prefs::GetString(m_Key, ToStoredText(m_InitialValue)));
}
void PPrefVector3Variable::WriteStored(const engine::Vector3& v) {
    Prefs::SetString(m_Key, ToStoredText(v));
}

// --- Date --------------------------------------------------------------------------------------------

std::int64_t PPrefDatetimeVariable::initialValueInTicks() const {
    const auto seconds = m_InitialValueInSeconds.empty()
                             ? std::nullopt
                             : engine::TryParseDouble(m_InitialValueInSeconds, *engine::Culture::Current());
    // Reached both for empty text and for text that does not parse.
    if (!seconds) {
        return engine::DateTime::Now().Ticks();
    }
    // An authored 86400 gives the ticks of 2 January 1970, one day after the epoch.
    return engine::DateTime::UnixEpoch.AddSeconds(*seconds).Ticks();
}

engine::DateTime PPrefDatetimeVariable::ReadStored() const {
    // The default is worked out on every read, even when the key exists. With no key and no usable
    // default seconds, each read gives the current time, so two reads can differ until a value is
    // written.
    const std::string text = Prefs::GetString(m_Key, std::to_string(initialValueInTicks()));
    return engine::DateTime(engine::ParseLong(text));
}
void PPrefDatetimeVariable::WriteStored(const engine::DateTime& v) {
    Prefs::SetString(m_Key, std::to_string(v.Ticks()));
}

// --- Reflection ---------------------------------------------------------------------------------------

void PPrefBoolVariable::Reflect(engine::TypeBuilder<PPrefBoolVariable>& t) {
    t.Base<PPrefVariable<BoolVariable>>();
}

void PPrefDatetimeVariable::Reflect(engine::TypeBuilder<PPrefDatetimeVariable>& t) {
    // PPrefVariable's own Reflect is bypassed by naming this base, so m_Key has to be bound below;
    // the other variables here get it through their base.
    t.Base<VariableReference<engine::DateTime>>();
    t.Field("m_Key", &PPrefDatetimeVariable::m_Key).Protected();
    t.Field("m_InitialValueInSeconds", &PPrefDatetimeVariable::m_InitialValueInSeconds).Protected();
}

void PPrefFloatVariable::Reflect(engine::TypeBuilder<PPrefFloatVariable>& t) {
    t.Base<PPrefVariable<FloatVariable>>();
}

void PPrefIntVariable::Reflect(engine::TypeBuilder<PPrefIntVariable>& t) {
    t.Base<PPrefVariable<IntVariable>>();
}

void PPrefStringVariable::Reflect(engine::TypeBuilder<PPrefStringVariable>& t) {
    t.Base<PPrefVariable<StringVariable>>();
}

void PPrefVector3Variable::Reflect(engine::TypeBuilder<PPrefVector3Variable>& t) {
    t.Base<PPrefVariable<Vector3Variable>>();
}
