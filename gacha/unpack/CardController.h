#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "gacha/unpack/AbstractCardController.h"
#include "items/RarityType.h"
#include "ui/text/TextAdapter.h"

#include <string>

namespace engine {
class Image;
} // namespace engine

namespace GachaSystem::Core {
struct DuplicateGachaCardsGroup;
} // namespace GachaSystem::Core

namespace Corvane::UnpackAnimation {

// The card view: title, quantity, thumbnail and a background tinted by rarity (transparent black for
// a rarity without a colour). A currency group shows "+" and the rounded sum of its members' amounts;
// any other group "x" and its count. A bonus group has no card: it shows an empty card, "x0".
class CardController : public AbstractCardController {
public:
    using ColorDictionary =
        Tessarine::SerializedDataStructure::SerializedDictionary<RarityType, engine::Color>;

    void Setup(const GachaSystem::Core::DuplicateGachaCardsGroup& cardInfo, bool isInSummary) override;
    void ToggleTitleVisibility(bool) override {}

    // The quantity text of a group.
    static std::string QuantityText(const GachaSystem::Core::DuplicateGachaCardsGroup& cardInfo);

    ColorDictionary& backgroundColorDictionary() noexcept { return m_BackgroundColorDictionary; }
    void backgroundImage(engine::Ref<engine::Image> value) { m_BackgroundImage = std::move(value); }
    void thumbnailImage(engine::Ref<engine::Image> value) { m_ThumbnailImage = std::move(value); }
    Tessarine::GUI::TextAdapter& titleText() noexcept { return m_TitleText; }
    Tessarine::GUI::TextAdapter& cardQuantityText() noexcept { return m_CardQuantityText; }

    static void Reflect(engine::TypeBuilder<CardController>& t);

private:
    engine::Ref<engine::Image> m_BackgroundImage;
    engine::Ref<engine::Image> m_ThumbnailImage;
    Tessarine::GUI::TextAdapter m_TitleText;
    Tessarine::GUI::TextAdapter m_CardQuantityText;
    ColorDictionary m_BackgroundColorDictionary;
};

} // namespace Corvane::UnpackAnimation
