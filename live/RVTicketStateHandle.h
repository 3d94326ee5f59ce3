#pragma once
#include "core/variables/ValueDataChanged.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

class CurrencySO;
namespace engine {
class Image;
class Sprite;
template <class T> class TypeBuilder;
} // namespace engine

namespace Corvane::Monetization {

class RVReadyStateHandle;

// Shows on a rewarded-video button whether a click spends a ticket or plays a video: while the player
// owns a ticket the icon is the ticket sprite, moved by the offset, and the button counts as ready
// whatever the ad state (the ready-state handle is switched off after raising its OnRVReady); without
// one the icon is the ad sprite at its own place and the ready-state handle follows the ads again. The
// icon's place is recorded one frame after start-up, once layout has placed it; the view follows every
// change of the RVTicket balance from then on.
class RVTicketStateHandle : public engine::Behaviour {
public:
    void UpdateView();

    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Sprite> adsSprite;
    engine::Ref<engine::Sprite> ticketSprite;
    engine::Vector2 rvTicketIconImgOffset;
    engine::Ref<RVReadyStateHandle> m_RVReadyStateHandle;

    engine::Vector2 originalAnchoredPos() const noexcept { return m_OriginalAnchoredPos; }
    CurrencySO* rvTicketCurrencySO() const { return m_RvTicketCurrencySO.get(); }

    static void Reflect(engine::TypeBuilder<RVTicketStateHandle>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnTicketsChanged(Tessarine::Events::ValueDataChanged<float>) { UpdateView(); }
    engine::Routine RecordPlaceNextFrame();

    engine::Vector2 m_OriginalAnchoredPos;
    // A change before the place is recorded would move the icon from a place it never had.
    bool m_HasRecordedPlace = false;
    engine::Ref<CurrencySO> m_RvTicketCurrencySO;
};

} // namespace Corvane::Monetization
