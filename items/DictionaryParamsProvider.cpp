/*
 * Reads parameter values from the table. GetParamValue cannot tell a missing key from a stored
 * none; the result of TryGetParamValue can.
 */
#include "items/DictionaryParamsProvider.h"

engine::Boxed DictionaryParamsProvider::GetParamValue(std::string_view key) {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? engine::Boxed() : found->second;
}

bool DictionaryParamsProvider::TryGetParamValue(std::string_view key, engine::Boxed& value) {
    const auto found = m_Values.find(key);
    if (found == m_Values.end()) {
        value = engine::Boxed();
        return false;
    }
    value = found->second;
    return true;
}
