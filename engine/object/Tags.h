#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The tag table: the built-in tags ("Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player",
// "GameController") and the ones the build settings name. An object's tag must be one of them.
class Tags {
public:
    static bool IsDefined(std::string_view tag);
    static bool IsBuiltIn(std::string_view tag);
    // Adds a tag (nothing for one already defined or the empty text); content and tests use it.
    static void Add(std::string tag);
    // Every defined tag, the built-in ones first.
    static const std::vector<std::string>& All();
    static void Reset();
};

} // namespace engine
