#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "items/RarityType.h"

#include <cstdint>
#include <vector>

// A reward card: the background of its rarity and the amount as "x<amount>".
class RandomCardUI : public engine::Behaviour {
public:
    struct RarityBackgroundMapping {
        RarityType rarity = RarityType::Common;
        engine::Ref<engine::Image> backgroundImage;

        static void Reflect(engine::TypeBuilder<RarityBackgroundMapping>& t);
    };

    virtual void Setup(RarityType rarity, std::int32_t amount);

    std::vector<RarityBackgroundMapping> rarityBackgroundMappings;
    engine::Ref<engine::RichText> amountText;
    // The background enabled now.
    engine::Ref<engine::Image> currentBackgroundImage;

    static void Reflect(engine::TypeBuilder<RandomCardUI>& t);
};
