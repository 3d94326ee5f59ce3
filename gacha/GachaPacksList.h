#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"

#include <vector>

namespace GachaSystem::Core {

class GachaPack;

// Every pack the game knows; saved packs are found in it by guid.
class GachaPacksList : public engine::DataAsset {
public:
    const std::vector<engine::Ref<GachaPack>>& Packs() const noexcept { return packs; }
    void Packs(std::vector<engine::Ref<GachaPack>> value) { packs = std::move(value); }

    static void Reflect(engine::TypeBuilder<GachaPacksList>& t);

private:
    std::vector<engine::Ref<GachaPack>> packs;
};

} // namespace GachaSystem::Core
