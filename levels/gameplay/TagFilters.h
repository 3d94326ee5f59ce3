#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The include and exclude tag lists of the contact relays.
namespace TagFilters {

// Passes when `include` is empty or holds the tag, and `exclude` does not hold it.
inline bool Passes(std::string_view tag, const std::vector<std::string>& include,
                   const std::vector<std::string>& exclude) {
    const auto holds = [tag](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), tag) != list.end();
    };
    return (include.empty() || holds(include)) && !holds(exclude);
}

} // namespace TagFilters
