/*
 * Keeps one table of 32 layer names for the whole process, built with the engine's names on first
 * use. Lookups go from name to index or back, masks are built from name lookups, and a reset puts
 * the starting names back.
 */
#include "engine/object/Layers.h"

#include "engine/log/Log.h"

#include <array>

namespace engine {
namespace {

using Table = std::array<std::string, Layers::k_Count>;

Table Defaults() {
    Table table;
    table[0] = "Default";
    table[1] = "TransparentFX";
    table[2] = "Ignore Raycast";
    table[4] = "Water";
    table[5] = "UI";
    return table;
}

Table& State() {
    static Table table = Defaults();
    return table;
}

} // namespace

// With duplicate names the lowest index wins. Unnamed slots are skipped, so empty text gives -1
// rather than slot 3.
int Layers::NameToLayer(std::string_view name) {
    const Table& table = State();
    for (int i = 0; i < k_Count; ++i) {
        if (!table[static_cast<size_t>(i)].empty() && table[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string k_None;
    return layer >= 0 && layer < k_Count ? State()[static_cast<size_t>(layer)] : k_None;
}

bool Layers::IsBuiltIn(int layer) {
    return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5;
}

void Layers::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= k_Count) {
        Log::Error("Layer index " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    State()[static_cast<size_t>(layer)] = std::move(name);
}

// Sets bit n for layer n: "Default" and "Water" give 1 | 16 = 17.
int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            mask |= 1 << layer;
        }
    }
    return mask;
}

void Layers::Reset() {
    State() = Defaults();
}

} // namespace engine
