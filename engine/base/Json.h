#pragma once
// The engine's JSON document type. Engine-internal: game code never includes it (the CI include
// check fails on that); it reads and writes content through the engine's serialiser.
#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
} // namespace engine
