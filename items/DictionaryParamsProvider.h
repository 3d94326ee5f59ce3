#pragma once
#include "items/IDescriptionParamsProvider.h"

#include <functional>
#include <map>
#include <string>

// Description parameters from a table of key to value.
class DictionaryParamsProvider : public IDescriptionParamsProvider {
public:
    using Table = std::map<std::string, engine::Boxed, std::less<>>;

    DictionaryParamsProvider() = default;
    explicit DictionaryParamsProvider(Table values) : m_Values(std::move(values)) {}

    Table& values() noexcept { return m_Values; }
    const Table& values() const noexcept { return m_Values; }

    // The stored value, or none for a key not in the table.
    engine::Boxed GetParamValue(std::string_view key) override;
    bool TryGetParamValue(std::string_view key, engine::Boxed& value) override;

private:
    Table m_Values;
};
