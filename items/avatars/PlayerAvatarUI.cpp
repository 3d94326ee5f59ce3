/*
 * Subscribes to the used events of the avatar and frame catalogues and puts the chosen item's
 * thumbnail on the matching image. Start resolves both event keys, subscribes, then sends the
 * current choices through the same handlers the events call. OnDestroy unsubscribes with the keys
 * kept from Start. Both handlers end in ShowItemOf, which reads the item from the payload's second
 * entry.
 */
#include "items/avatars/PlayerAvatarUI.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "items/ItemSOExtensions.h"
#include "items/avatars/AvatarManagerSO.h"

using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

// The catalogue's used key; none when it is unset or names nothing registered.
engine::EnumKey UsedKeyOf(const ItemManagerSO<>* catalogue) {
    if (catalogue == nullptr) return {};
    const Tessarine::Events::EventCode& code = catalogue->itemUsedEventCode();
    // A code that is not filled in is passed over without a log; one that fails to resolve is
    // logged below.
    if (code.eventType().empty() || code.eventCodeText().empty()) return {};
    try {
        return code.eventCode();
    } catch (const engine::Error& error) {
        engine::Log::Error(std::string("Player avatar: ") + error.what());
        return {};
    }
}

// Builds the shape ShowItemOf reads: an empty first entry, then the item in use, or a null Ref
// without a catalogue.
Payload CurrentChoiceOf(const ItemManagerSO<>* catalogue) {
    return {engine::Boxed(),
            engine::Boxed(catalogue != nullptr ? catalogue->currentItemInUse() : engine::Ref<ItemSO>())};
}

} // namespace

void PlayerAvatarUI::Start() {
    m_AvatarKey = UsedKeyOf(m_AvatarManagerSO.get());
    m_FrameKey = UsedKeyOf(m_FrameManagerSO.get());
    if (!m_AvatarKey.empty())
        GameEventHandler::AddActionEvent(m_AvatarKey, this, &PlayerAvatarUI::OnAvatarInUseChanged);
    if (!m_FrameKey.empty())
        GameEventHandler::AddActionEvent(m_FrameKey, this, &PlayerAvatarUI::OnFrameInUseChanged);
    // Shows the choices already in place, without waiting for an event.
    OnAvatarInUseChanged(CurrentChoiceOf(m_AvatarManagerSO.get()));
    OnFrameInUseChanged(CurrentChoiceOf(m_FrameManagerSO.get()));
}

void PlayerAvatarUI::OnDestroy() {
    // Tests the stored key, not the catalogue, so that it removes just what Start added.
    if (!m_AvatarKey.empty())
        GameEventHandler::RemoveActionEvent(m_AvatarKey, this, &PlayerAvatarUI::OnAvatarInUseChanged);
    if (!m_FrameKey.empty())
        GameEventHandler::RemoveActionEvent(m_FrameKey, this, &PlayerAvatarUI::OnFrameInUseChanged);
}

void PlayerAvatarUI::OnAvatarInUseChanged(const Payload& payload) {
    ShowItemOf(payload, m_AvatarImage.get());
}

void PlayerAvatarUI::OnFrameInUseChanged(const Payload& payload) {
    ShowItemOf(payload, m_FrameImage.get());
}

void PlayerAvatarUI::ShowItemOf(const Payload& payload, engine::Image* image) {
    if (payload.size() < 2 || image == nullptr) return;
    // A payload without an item, or with a null one, leaves the image as it was.
    const auto item = payload[1].TryGet<engine::Ref<ItemSO>>();
    if (const ItemSO* shown = item ? item->get() : nullptr)
        image->sprite(ItemSOExtensions::GetThumbnailImage(*shown));
}

void PlayerAvatarUI::Reflect(engine::TypeBuilder<PlayerAvatarUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_AvatarImage", &PlayerAvatarUI::m_AvatarImage).Private();
    t.Field("m_FrameImage", &PlayerAvatarUI::m_FrameImage).Private();
    t.Field("m_AvatarManagerSO", &PlayerAvatarUI::m_AvatarManagerSO).Private();
    t.Field("m_FrameManagerSO", &PlayerAvatarUI::m_FrameManagerSO).Private();
}
