/*
 * Pairs a pack with its chance and exposes that chance through IRandomizable, so that code for
 * weighted choices can read it without knowing about packs.
 */
#pragma once
#include "core/helpers/IRandomizable.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"

namespace GachaSystem::Core {

class GachaPack;

// One pack of a collection with its chance, 0..1.
class PackRngInfo : public IRandomizable {
public:
    engine::Ref<GachaPack> pack;
    float probability = 0.0f;

    float Probability() const override { return probability; }
    void Probability(float value) override { probability = value; }

    static void Reflect(engine::TypeBuilder<PackRngInfo>& t);
};

} // namespace GachaSystem::Core
