#pragma once
#include "engine/base/Enum.h"
#include "engine/object/Ref.h"
#include "gacha/DuplicateGachaCardsGroup.h"
#include "live/AdsLocation.h"

#include <memory>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
} // namespace engine

namespace GachaSystem::Core {
class GachaPack;
} // namespace GachaSystem::Core

// Where the cards of one opened unit come from: loose cards (no pack model), a pack of the request,
// or a pack offered for a rewarded video.
enum class CardPlace { NonPack = 0, NormalPack = 1, OfferPack = 2 };
ZR_ENUM(CardPlace, "CardPlace", NonPack, NormalPack, OfferPack)

namespace Corvane::UnpackAnimation {

// One unit the opening screen shows: its grouped cards, where they come from and, for a pack, the pack.
// `offerRVAdsLocation` is set for offers only.
class SubPackInfo {
public:
    std::vector<GachaSystem::Core::DuplicateGachaCardsGroup> duplicateGachaCardsGroups;
    CardPlace cardPlace = CardPlace::NonPack;
    engine::Ref<GachaSystem::Core::GachaPack> gachaPack;
    AdsLocation offerRVAdsLocation = AdsLocation::None;
};

// The screen's list of units, handed out with UnpackEventCode::OnUnpackDone: one list for the screen's
// life, emptied when the next request arrives.
using SubPackInfoList = std::shared_ptr<std::vector<std::shared_ptr<SubPackInfo>>>;

// A pack offered for a rewarded video watched at the location.
struct OfferGachaPack {
    engine::Ref<GachaSystem::Core::GachaPack> gachaPack;
    AdsLocation offerRVAdsLocation = AdsLocation::None;

    static void Reflect(engine::TypeBuilder<OfferGachaPack>& t);
};

} // namespace Corvane::UnpackAnimation
