#pragma once
#include <string>

namespace engine {

// Shader property names map to stable integer ids for the run (the same name, the same id).
struct Shader {
    static int PropertyToID(const std::string& name);
    static const std::string& IdToName(int id);
};

}  // namespace engine
