/*
 * Passes typed values straight to the preference store and asks the key function again on every
 * access, so a key that changes at run time takes effect at once. Float, int and string use the
 * store call of their own type, while bool travels as an int.
 */
#include "core/persistence/PlayerPrefPersistent.h"

#include "engine/storage/Prefs.h"

namespace Corvane {

using engine::Prefs;

// Reads ask the key first, then the default (always, even when the key exists), then the store.

void PlayerPrefPersistent::Float::SetValue(float value) {
    Prefs::SetFloat(getKey(), value);
}
float PlayerPrefPersistent::Float::GetValue() const {
    // Held in a local because C++ leaves the order of evaluating call arguments open.
    const std::string key = getKey();
    const float fallback = getDefaultValue();
    return Prefs::GetFloat(key, fallback);
}

void PlayerPrefPersistent::Int::SetValue(std::int32_t value) {
    Prefs::SetInt(getKey(), value);
}
std::int32_t PlayerPrefPersistent::Int::GetValue() const {
    const std::string key = getKey();
    const std::int32_t fallback = getDefaultValue();
    return Prefs::GetInt(key, fallback);
}

void PlayerPrefPersistent::String::SetValue(std::string value) {
    Prefs::SetString(getKey(), value);
}
std::string PlayerPrefPersistent::String::GetValue() const {
    const std::string key = getKey();
    const std::string fallback = getDefaultValue();
    return Prefs::GetString(key, fallback);
}

void PlayerPrefPersistent::Boolean::SetValue(bool value) {
    Prefs::SetInt(getKey(), value ? 1 : 0);
}
bool PlayerPrefPersistent::Boolean::GetValue() const {
    const std::string key = getKey();
    // A default of true becomes 1, which the != 0 test turns back into true.
    const std::int32_t fallback = getDefaultValue() ? 1 : 0;
    return Prefs::GetInt(key, fallback) != 0;
}

} // namespace Corvane
