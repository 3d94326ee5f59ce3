#pragma once
#include "core/events/ParamEvent.h"
#include "core/serialization/SerializedDictionary.h"
#include "core/variables/ValueDataChanged.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/base/WiredEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "gacha/dock/GachaPackDockSlot.h"
#include "items/ResourceLocation.h"
#include "items/rewards/TimeSpanFormat.h"
#include "live/RVButtonBehavior.h"

#include <cstdint>
#include <string>
#include <vector>

class CurrencySO;

namespace engine {
class Button;
class Image;
class RichText;
class SceneObject;
class Transform;
} // namespace engine

namespace Corvane {
class CanvasGroupVisibility;
} // namespace Corvane

namespace GachaSystem::Core {
class GachaPack;
} // namespace GachaSystem::Core

// The price of opening a slot now, in Premium units: the remaining seconds while it unlocks, else the
// pack's whole duration, over 180 s a unit, rounded up in single precision.
class PackDockPrice {
public:
    PackDockPrice() = delete;

    static int32_t ForSeconds(float seconds);
    static int32_t ForSlot(const GachaPackDockSlot& slot);
    // The format with "{value}" the price and "{sprite}" the Premium currency's inline sprite.
    static std::string Text(const std::string& format, int32_t price);

    static inline const std::string k_DefaultFormat = "{value} <size=28><voffset=0>{sprite}";
};

// One slot of the dock row. It redraws only when the slot's state differs from the one it drew last;
// while the slot unlocks a countdown updates the price every frame and finishes the unlock when due.
// A tap opens an Unlocked slot, then always tells the info popup [slot, view].
class PackDockSlotUI : public engine::Behaviour {
public:
    engine::Event<GachaPackDockSlot&> OnUpdateRemainingTime;

    virtual void HandleBtnClicked();
    virtual void OnGachaPackDockUpdated();
    virtual void OnAddPackToDock(const Tessarine::Events::Payload& parameters);
    virtual void Initialize(int32_t index);
    virtual void InitView();
    virtual void OnStateChanged(const Tessarine::Events::Payload& parameters);
    virtual bool IsCanUpdate();
    virtual void UpdateView();

    GachaPackDockSlot& gachaPackDockSlot() const;
    int32_t gachaPackDockSlotIndex() const noexcept { return m_GachaPackDockSlotIndex; }
    engine::Button* button() const noexcept { return m_Button.get(); }
    bool isCountingDown() const noexcept { return static_cast<bool>(unlockingRoutine); }

    using StateContainers =
        Tessarine::SerializedDataStructure::SerializedDictionary<GachaPackDockSlotState,
                                                                 engine::Ref<engine::SceneObject>>;
    StateContainers stateContainers;
    std::vector<engine::Ref<engine::RichText>> unlockedDurationTxtList;
    std::vector<engine::Ref<engine::RichText>> namePackTxtList;
    std::vector<engine::Ref<engine::Image>> thumbnailImgList;
    engine::Ref<engine::RichText> speedUpPriceTxt;
    TimeSpanFormat timeSpanFormat;
    std::string speedUpPriceFormat = PackDockPrice::k_DefaultFormat;

    static void Reflect(engine::TypeBuilder<PackDockSlotUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CR_Unlocking();
    void StopCountdown();

    engine::Ref<engine::Button> m_Button;
    int32_t m_GachaPackDockSlotIndex = 0;
    engine::RoutineHandle unlockingRoutine;
    GachaPackDockSlotState currentGachaPackDockSlotState = GachaPackDockSlotState::None;
};

// Makes one slot view per dock slot at its first frame.
class PackDockUI : public engine::Behaviour {
public:
    engine::Ref<PackDockSlotUI> slotPrefab;
    engine::Ref<engine::Transform> slotContainer;

    static void Reflect(engine::TypeBuilder<PackDockUI>& t);

protected:
    void Start() override;
};

// Opens the shown slot (or pack) at once for Premium currency, when the player can pay.
class PackDockOpenByGemButton : public engine::Behaviour {
public:
    engine::WiredEvent<> OnEnoughGem;
    engine::WiredEvent<> OnNotEnoughGem;
    engine::WiredEvent<> OnEnoughGemClicked;
    engine::WiredEvent<> OnNotEnoughGemClicked;
    engine::WiredEvent<> OnOpenNow;

    virtual void OnButtonClicked();
    virtual void OpenNow();
    virtual void Setup(GachaPackDockSlot* slot);
    virtual void Setup(engine::Ref<GachaSystem::Core::GachaPack> pack);
    virtual void UpdateView();
    virtual void OnGemChanged(Tessarine::Events::ValueDataChanged<float> change);

    int32_t price() const noexcept { return m_Price; }
    engine::Ref<engine::RichText> priceToOpen;
    std::string priceToOpenFormat = PackDockPrice::k_DefaultFormat;
    engine::Ref<engine::Button> button;
    ResourceLocation resourceLocation = ResourceLocation::None;
    std::string itemID;

    static void Reflect(engine::TypeBuilder<PackDockOpenByGemButton>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Affordable() const;

    GachaPackDockSlot* gachaPackDockSlot = nullptr;
    engine::Ref<GachaSystem::Core::GachaPack> gachaPack;
    int32_t m_Price = 0;
    engine::Ref<CurrencySO> gemCurrencySO;
};

// Takes one video's worth of time off the shown slot's unlock.
class PackDockOpenByAdsButton : public engine::Behaviour {
public:
    engine::Ref<Corvane::Monetization::RVButtonBehavior> button;

    virtual void Setup(GachaPackDockSlot* slot) { gachaPackDockSlot = slot; }
    virtual void OnRewardGranted(const Corvane::Monetization::RVButtonBehavior::RewardGrantedEventData&);

    static void Reflect(engine::TypeBuilder<PackDockOpenByAdsButton>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GachaPackDockSlot* gachaPackDockSlot = nullptr;
};

// The popup of a tapped slot that is neither Unlocked nor Empty: its pack and the footer buttons of its
// state. It follows the slot until it starts hiding, and hides when the slot becomes Unlocked or Empty.
class PackDockSlotInfoUI : public engine::Behaviour {
public:
    engine::Event<GachaPackDockSlot&> OnInit;
    engine::Event<GachaPackDockSlot&> OnUpdateView;
    engine::Event<GachaPackDockSlot&> OnUpdateRemainingTimeEvent;

    virtual void OnRewardGranted(const Corvane::Monetization::RVButtonBehavior::RewardGrantedEventData&);
    virtual void GetOnStartHideEvent();
    virtual void OnCloseBtnClicked();
    virtual void OnUnlockBtnClicked();
    virtual void OnQueueBtnClicked();
    virtual void OnGachaPackDockSlotClicked(const Tessarine::Events::Payload& parameters);
    virtual void InitView();
    virtual void UpdateView();
    virtual void DisableAllFooterButtons();
    virtual void WaitToUnlockUpdateView();
    virtual void WaitForAnotherUpdateView();
    virtual void QueuedUpdateView();
    virtual void WaitToQueueUpdateView();
    virtual void UnlockingUpdateView();
    virtual void OnUpdateRemainingTime(GachaPackDockSlot& slot);
    virtual void OnSlotStateChanged(GachaPackDockSlotState oldState, GachaPackDockSlotState newState);

    GachaPackDockSlot* shownSlot() const noexcept { return gachaPackDockSlot; }

    engine::Ref<Corvane::CanvasGroupVisibility> canvasGroupVisibility;
    engine::Ref<engine::Image> thumbnailImg;
    engine::Ref<engine::RichText> nameTxt;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> waitToUnlockButton;
    engine::Ref<engine::Button> waitToQueueButton;
    engine::Ref<PackDockOpenByGemButton> packDockOpenByGemButton;
    engine::Ref<PackDockOpenByAdsButton> packDockOpenByAdsButton;
    engine::Ref<Corvane::Monetization::RVButtonBehavior> packDockOpenNowByAdsButton;

    static void Reflect(engine::TypeBuilder<PackDockSlotInfoUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Hide();
    void Unfollow();
    void ShowFooter(bool unlock, bool queue, bool gem, bool shorten, bool openNow);

    engine::Ref<PackDockSlotUI> packDockSlotUI;
    GachaPackDockSlot* gachaPackDockSlot = nullptr;
    engine::Ref<PackDockSlotUI> m_FollowedView;
    GachaPackDockSlot* m_FollowedSlot = nullptr;
};

// One slot in the replace popup.
class PackDockReplaceNodeUI : public engine::Behaviour {
public:
    engine::WiredEvent<> OnSlotIsUnlocked;
    engine::WiredEvent<> OnSlotIsLocked;
    engine::WiredEvent<> OnSelected;
    engine::WiredEvent<> OnUnselected;
    engine::Event<PackDockReplaceNodeUI&> OnClicked;

    // Links are added on every setup and removed at destruction (a repeated setup links again).
    virtual void Setup(::GachaPackDockSlot& slot);
    virtual void OnStateChanged(GachaPackDockSlotState oldState, GachaPackDockSlotState newState);
    virtual void OnButtonClicked();
    virtual void Select() { OnSelected.Invoke(); }
    virtual void Unselect() { OnUnselected.Invoke(); }

    ::GachaPackDockSlot* GachaPackDockSlot() const noexcept { return m_Slot; }
    engine::Ref<engine::Image> thumbnailImg;
    engine::Ref<engine::Button> button;

    static void Reflect(engine::TypeBuilder<PackDockReplaceNodeUI>& t);

protected:
    void OnDestroy() override;

private:
    void RaiseLockState();

    ::GachaPackDockSlot* m_Slot = nullptr;
    std::vector<::GachaPackDockSlot*> m_LinkedSlots;
    int m_ButtonLinks = 0;
};

// Puts a new pack into an occupied slot, the last Unlocked slot preselected (else the first); an
// Unlocked slot is collected (opened) before the new pack takes it.
class PackDockReplaceUI : public engine::Behaviour {
public:
    engine::Event<GachaSystem::Core::GachaPack*> OnInit;
    engine::WiredEvent<> OnSelectUnlockedNode;
    engine::WiredEvent<> OnSelectLockedNode;

    virtual void OnShowReplaceUI(const Tessarine::Events::Payload& parameters);
    // The links to the nodes and slots are added on every call and removed at destruction.
    virtual void Init();
    virtual void UpdateView();
    virtual void UpdateNodeSelectedState();
    virtual void OnStateChanged(GachaPackDockSlotState oldState, GachaPackDockSlotState newState);
    virtual void OnCloseBtnClicked();
    virtual void OnNodeClicked(PackDockReplaceNodeUI& node);
    virtual void OnReplaceBtnClicked();
    virtual void OnCollectAndReplaceBtnClicked();

    PackDockReplaceNodeUI* currentNode() const noexcept { return currentNodeUI.get(); }

    engine::Ref<Corvane::CanvasGroupVisibility> canvasGroupVisibility;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> replaceBtn;
    engine::Ref<engine::Button> collectAndReplaceBtn;
    engine::Ref<engine::Image> thumbnailImg;
    std::vector<engine::Ref<PackDockReplaceNodeUI>> nodes;

    static void Reflect(engine::TypeBuilder<PackDockReplaceUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Hide();

    engine::Ref<GachaSystem::Core::GachaPack> gachaPack;
    engine::Ref<PackDockReplaceNodeUI> currentNodeUI;
};

// The remaining time of a slot (the whole duration when it does not unlock); bound in content.
class PackDockUnlockTime : public engine::Behaviour {
public:
    engine::Ref<engine::RichText> timeTxt;
    TimeSpanFormat timeSpanFormat;

    void UpdateView(GachaPackDockSlot& slot);

    static void Reflect(engine::TypeBuilder<PackDockUnlockTime>& t);
};

// An empty component.
class PackDockQueueCounter : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<PackDockQueueCounter>& t);
};
