/*
 * Fills layer slots 8 to 11 and the tag list at boot, so that name lookups and cast masks built
 * from these names resolve.
 */
#include "levels/runner/RunnerContent.h"

#include "engine/object/Layers.h"
#include "engine/object/Tags.h"

#include <string>
#include <utility>

namespace RunnerContent {

namespace {

void NameLayer(int layer, std::string_view name) {
    // After a first call that named slot 8, "Enemy" resolves to 8, so a repeated call returns
    // here.
    if (engine::Layers::NameToLayer(name) >= 0) return;
    if (!engine::Layers::LayerToName(layer).empty()) return;
    engine::Layers::SetLayerName(layer, std::string(name));
}

} // namespace

void NameLayersAndTags() {
    NameLayer(8, k_EnemyLayer);
    NameLayer(9, k_GroundLayer);
    NameLayer(10, k_HurdleLayer);
    NameLayer(11, k_BlockHorizontalMoveLayer);
    for (std::string_view tag : {k_CubeTag, k_HurdleTag, k_PoolTag, k_RunnerTriggerTag})
        engine::Tags::Add(std::string(tag));
}

} // namespace RunnerContent
