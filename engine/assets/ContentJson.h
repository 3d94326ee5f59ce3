#pragma once
// Parsing of content files (data assets, templates, scenes, build settings). Engine-internal.
#include "engine/base/Json.h"

#include <string_view>

namespace engine {

// Content deeper than this is refused before any recursive reader sees it, so a hostile or broken
// file gives an error instead of exhausting the stack.
inline constexpr int k_MaxContentDepth = 256;

// Parses the text of the content file `file`. Throws ContentError naming the file: a syntax error or
// too deep a nesting with its line and column ("items/Sword.asset.json: line 3, column 7: ..."), an
// empty file as such. Any JSON value is accepted; callers check its shape.
Json ParseContentJson(std::string_view file, std::string_view text);

} // namespace engine
