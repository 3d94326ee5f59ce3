#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The layer table: 32 layers with names. "Default" is 0, "TransparentFX" 1, "Ignore Raycast" 2,
// "Water" 4 and "UI" 5; content names the others.
class Layers {
public:
    static constexpr int k_Count = 32;
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // The empty text for an unnamed or out-of-range layer.
    static const std::string& LayerToName(int layer);
    // The layers named by the engine itself (0, 1, 2, 4, 5); content cannot rename them.
    static bool IsBuiltIn(int layer);
    // Names a layer (an error log for an index outside 0..31).
    static void SetLayerName(int layer, std::string name);
    // The bit mask of the named layers (unknown names are skipped).
    static int GetMask(std::initializer_list<std::string_view> names);
    static void Reset();
};

} // namespace engine
