/*
 * Keeps one process-wide list of tag names that starts as the built-in ones and grows through Add;
 * lookups are linear and case-sensitive.
 */
#include "engine/object/Tags.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 7> k_BuiltIn = {"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                                       "MainCamera", "Player",  "GameController"};

std::vector<std::string> Defaults() {
    return {k_BuiltIn.begin(), k_BuiltIn.end()};
}

// As a function-local static the list is built on first use, so a call during static
// initialization already finds the defaults.
std::vector<std::string>& State() {
    static std::vector<std::string> tags = Defaults();
    return tags;
}

} // namespace

bool Tags::IsDefined(std::string_view tag) {
    const auto& tags = State();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool Tags::IsBuiltIn(std::string_view tag) {
    return std::find(k_BuiltIn.begin(), k_BuiltIn.end(), tag) != k_BuiltIn.end();
}

void Tags::Add(std::string tag) {
    if (!tag.empty() && !IsDefined(tag)) {
        State().push_back(std::move(tag));
    }
}

const std::vector<std::string>& Tags::All() {
    return State();
}

// Assigns in place: a reference from All() stays valid, iterators into it do not.
void Tags::Reset() {
    State() = Defaults();
}

} // namespace engine
