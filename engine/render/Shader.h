#pragma once
#include "engine/base/Enum.h"

#include <string>
#include <vector>

namespace engine {

// The kinds of value a shader property holds.
enum class ShaderPropertyType { Color = 0, Vector = 1, Float = 2, Range = 3, Texture = 4, Int = 5 };
ZR_ENUM(ShaderPropertyType, "engine::ShaderPropertyType", Color, Vector, Float, Range, Texture, Int)

// A shader known by name: its passes (by name, in order) and the render queue it draws in. Shaders
// live in one table for the run; `Find` looks one up. The table starts with the engine's built-in
// shaders, and `Add` enters more (a test world reset puts it back to the built-ins).
// Property names map to stable integer ids for the run (the same name, the same id).
class Shader {
public:
    Shader(std::string name, std::vector<std::string> passNames, int renderQueue = k_GeometryQueue);

    // The opaque geometry queue, for shaders that say nothing else.
    static constexpr int k_GeometryQueue = 2000;

    const std::string& name() const { return m_Name; }
    int renderQueue() const { return m_RenderQueue; }
    int passCount() const { return static_cast<int>(m_Passes.size()); }
    // Throws ArgumentOutOfRangeError outside [0, passCount).
    const std::string& GetPassName(int index) const;
    // The index of the pass with that name, or -1.
    int FindPass(const std::string& passName) const;

    // The shader of that name, or nullptr. The pointer stays valid until that name is added again
    // or the table is reset.
    static const Shader* Find(const std::string& name);
    // Enters a shader, replacing one of the same name.
    static void Add(Shader shader);

    static int PropertyToID(const std::string& name);
    static const std::string& IdToName(int id);

private:
    std::string m_Name;
    std::vector<std::string> m_Passes;
    int m_RenderQueue = k_GeometryQueue;
};

} // namespace engine
