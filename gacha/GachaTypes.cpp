/*
 * Registers the gacha content types with the engine, one explicit call per type.
 * RegisterGachaTypes is the entry point; the four helpers are local to this source, split the long
 * lists into cards, rolls, pack opening and dock, and run at fixed points in its sequence. Types
 * held by value and base classes from this module go in ahead of the types that build on them, so
 * a new type belongs below those it uses.
 */
#include "gacha/GachaTypes.h"

#include "arena/ArenaTypes.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "gacha/AbstractPack.h"
#include "gacha/BaseGachaPack.h"
#include "gacha/DropRateTables.h"
#include "gacha/GachaCard.h"
#include "gacha/GachaCardGenerator.h"
#include "gacha/GachaCardTemplates.h"
#include "gacha/GachaCard_Booster.h"
#include "gacha/GachaCard_Currency.h"
#include "gacha/GachaCard_GachaItem.h"
#include "gacha/GachaItemSO.h"
#include "gacha/GachaPack.h"
#include "gacha/GachaPacksCollection.h"
#include "gacha/GachaPacksList.h"
#include "gacha/GuaranteedCardsCount.h"
#include "gacha/ManualGachaPack.h"
#include "gacha/PackRngInfo.h"
#include "gacha/PackRollTypes.h"
#include "gacha/RandomPackStrategySO.h"
#include "gacha/RandomPackWithConditionStrategySO.h"
#include "gacha/UnpackEventCode.h"
#include "gacha/dock/GachaPackDockData.h"
#include "gacha/dock/GachaPackDockTypes.h"
#include "gacha/dock/PackDockManager.h"
#include "gacha/dock/PackDockScreens.h"
#include "gacha/unpack/CardController.h"
#include "gacha/unpack/OfferNewBagUI.h"
#include "gacha/unpack/OpenPackAnimationSM.h"
#include "gacha/unpack/PackModelViews.h"
#include "gacha/unpack/PackOpeningStates.h"
#include "gacha/unpack/PackOpeningTransitions.h"
#include "gacha/unpack/SubPackInfo.h"
#include "gacha/unpack/SummaryUI.h"
#include "items/ItemsTypes.h"

namespace {

// The two type maps each stand ahead of the card kind listed after them, and the templates and the
// generator follow once the card kinds are in.
void RegisterCardTypes() {
    using namespace GachaSystem::Core;
    engine::Register<GachaCard>();
    engine::Register<CurrencyTypeMap>();
    engine::Register<GachaCard_Currency>();
    engine::Register<BoosterTypeMap>();
    engine::Register<GachaCard_Booster>();
    engine::Register<GachaCard_GachaItem>();
    engine::Register<GachaCardTemplates>();
    engine::Register<GachaCardGenerator>();
}

// These types live outside GachaSystem::Core, so no using directive is needed. ItemTypeRandom and
// ItemCardCount are absent because they exist only during a roll and have no Reflect.
void RegisterPackRollTypes() {
    engine::Register<BoosterCardRngInfo>();
    engine::Register<CurrencyRngInfo>();
    engine::Register<ItemCardRngInfo>();
    engine::Register<ItemType>();
    engine::Register<CharacterDropRate>();
    engine::Register<CharacterDropRateTable>();
    engine::Register<GearDropRate>();
    engine::Register<GearTypeDropRate>();
    engine::Register<GearDropRateTable>();
    engine::Register<BaseGachaPack>();
}

void RegisterPackOpeningTypes() {
    using namespace Corvane::UnpackAnimation;
    engine::Register<CardPlace>();
    engine::Register<OfferGachaPack>();
    engine::Register<OpenPackAnimationSM>();
    engine::Register<AbstractCardController>();
    engine::Register<CardController>();
    engine::Register<Bag>();
    // A nested type needs its own call; it goes in before the class that encloses it.
    engine::Register<SpiralShapeParticleEmitter::ParticleCluster>();
    engine::Register<SpiralShapeParticleEmitter>();
    engine::Register<BagDropOnGroundFX>();
    engine::Register<OfferNewBagUI>();
    engine::Register<SummaryUI>();
    // The general state type leads its list, as PackOpeningTransitionSO does for the transitions
    // below. A further state or transition needs a line of its own, as nothing here finds types by
    // itself.
    engine::Register<PackOpeningStateSO>();
    engine::Register<PreparingStateSO>();
    engine::Register<DropBagStateSO>();
    engine::Register<WaitForOpenStateSO>();
    engine::Register<OfferBagStateSO>();
    engine::Register<CardFlyingUpStateSO>();
    engine::Register<CardDropDownStateSO>();
    engine::Register<ShowingCardStateSO>();
    engine::Register<SummaryStateSO>();
    engine::Register<EndStateSO>();
    engine::Register<PackOpeningTransitionSO>();
    engine::Register<PrepareToDropBagTransitionSO>();
    engine::Register<PrepareToCardDropDownTransitionSO>();
    engine::Register<DropBagToWaitForOpenTransitionSO>();
    engine::Register<DropBagToOfferBagTransitionSO>();
    engine::Register<WaitForOpenToFlyingCardTransitionSO>();
    engine::Register<WaitForOpenToSummaryTransitionSO>();
    engine::Register<OfferBagToCardFlyingUpTransitionSO>();
    engine::Register<OfferBagToEndTransitionSO>();
    engine::Register<CardFlyingUpToShowingCardTransitionSO>();
    engine::Register<ShowingCardToSummaryTransitionSO>();
    engine::Register<ShowingCardToCardFlyingUpTransitionSO>();
    engine::Register<ShowingCardToCardDroppingDownTransitionSO>();
    engine::Register<SummaryToPrepareTransitionSO>();
    engine::Register<SummaryToEndTransitionSO>();
}

void RegisterPackDockTypes() {
    engine::Register<GachaPackDockSlotState>();
    // Event code enums go through their own helper instead of the plain Register.
    core::RegisterEventCodeEnum<GachaPackDockEventCode>();
    engine::Register<GachaPackDockSlot>();
    engine::Register<GachaPackDockData>();
    // An instance of a template counts as a type of its own, so the wrapper is registered as well
    // as the data it is built on; the same goes for Singleton<PackDockManager> below.
    engine::Register<SavedDataSO<GachaPackDockData>>();
    engine::Register<GachaPackDockSO>();
    engine::Register<Singleton<PackDockManager>>();
    engine::Register<PackDockManager>();
    engine::Register<TestPackDockSystem>();
    engine::Register<PackDockSlotUI>();
    engine::Register<PackDockUI>();
    engine::Register<PackDockOpenByGemButton>();
    engine::Register<PackDockOpenByAdsButton>();
    engine::Register<PackDockSlotInfoUI>();
    engine::Register<PackDockReplaceNodeUI>();
    engine::Register<PackDockReplaceUI>();
    engine::Register<PackDockUnlockTime>();
    engine::Register<PackDockQueueCounter>();
}

} // namespace

void RegisterGachaTypes() {
    using namespace GachaSystem::Core;
    // Items come first because GachaItemSO and GachaPack both derive from ItemSO.
    RegisterItemsTypes();
    engine::Register<GachaItemSO>();
    // The element type of GachaPack's guarantee list, just as PackRngInfo is that of the
    // collection's list; both go in before their holder.
    engine::Register<GuaranteedCardsCount>();
    // Types that are only referenced may come later: the pack holds a Ref to GachaCardTemplates
    // and one to AbstractPack, and both are registered further down.
    engine::Register<GachaPack>();
    engine::Register<PackRngInfo>();
    engine::Register<RandomPackStrategySO>();
    engine::Register<GachaPacksCollection>();
    core::RegisterEventCodeEnum<UnpackEventCode>();
    RegisterArenaTypes();
    RegisterCardTypes();
    RegisterPackRollTypes();
    // Derives from GachaPack, which is already registered at this point.
    engine::Register<ManualGachaPack>();
    engine::Register<GachaPacksList>();
    engine::Register<AbstractPack>();
    // The rows of the strategy registered next are made of this enum; that strategy's base,
    // RandomPackStrategySO, went in above.
    engine::Register<GachaPackType>();
    engine::Register<RandomPackWithConditionStrategySO>();
    RegisterPackOpeningTypes();
    RegisterPackDockTypes();
}
