#pragma once
#include "core/events/ParamEvent.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/EnumKey.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/ItemManagerSO.h"

namespace engine {
class Image;
} // namespace engine
class AvatarManagerSO;

// Shows the player's avatar and frame and follows the catalogues' used notifications.
class PlayerAvatarUI : public engine::Behaviour {
public:
    void OnAvatarInUseChanged(const Tessarine::Events::Payload& payload);
    void OnFrameInUseChanged(const Tessarine::Events::Payload& payload);

    static void Reflect(engine::TypeBuilder<PlayerAvatarUI>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void ShowItemOf(const Tessarine::Events::Payload& payload, engine::Image* image);

    engine::Ref<engine::Image> m_AvatarImage;
    engine::Ref<engine::Image> m_FrameImage;
    engine::Ref<ItemManagerSO<>> m_AvatarManagerSO;
    engine::Ref<AvatarManagerSO> m_FrameManagerSO;
    engine::EnumKey m_AvatarKey; // runtime: the keys subscribed at start
    engine::EnumKey m_FrameKey;
};
