#pragma once
#include "core/runtime/Singleton.h"
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "rpg/feedback/PopupText.h"
#include "services/pools/ComponentObjectPool.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Corvane::RPG {

// Floating texts over the 3D scene: each show takes a text from the pool under the manager's canvas,
// places it at the screen point of a world position with a small random spread, rises and grows, then
// falls, shrinks back and fades, and returns to the pool. A text that follows a transform is moved
// over it late in every frame. The pool, the canvas and the camera are set at the manager's first
// frame: a show before that, or without a manager, is dropped.
class PopupTextManager : public Singleton<PopupTextManager> {
public:
    using Pool = PoolManagement::ComponentObjectPool<PopupText>;
    using ColorDictionary =
        Tessarine::SerializedDataStructure::SerializedDictionary<std::string, engine::Color>;

    static constexpr float k_Small = 25.0f;
    static constexpr float k_Medium = 35.0f;
    static constexpr float k_Large = 45.0f;
    static constexpr std::string_view k_DebugTag = "PopupTextManager";
    static constexpr float k_FirstAnimDurationFactor = 0.35f;
    static constexpr float k_SecondAnimDurationFactor = 0.65f;

    static void ShowTextPopup(const std::string& text, const engine::Color& color,
                              const engine::Vector3& worldPosition, float duration, float fontSize,
                              engine::Transform* followTransform);
    // The colour comes from the colour dictionary.
    static void ShowTextPopup(const std::string& text, const engine::Vector3& worldPosition, float duration,
                              float fontSize, engine::Transform* followTransform);
    // The damage as a whole number, coloured and sized by who was hit and whether it was critical.
    static void ShowDamagePopup(float damage, const engine::Vector3& worldPosition, bool isPlayer,
                                bool isCritical, engine::Transform* followTransform);

    // The colour stored for exactly this text, else opaque white.
    engine::Color MapTextToColor(const std::string& text) const;

    // The running pool (none before the first frame) and the texts following a target.
    static Pool* popupTextPool() noexcept { return s_PopupTextPool.get(); }
    static std::size_t followingCount() noexcept { return s_ActivePopupTextDictionary.size(); }

    // For managers made in code.
    void popupTextPrefab(PopupText* value) { m_PopupTextPrefab = value; }
    ColorDictionary& textColorDictionary() noexcept { return m_TextColorDictionary; }

    static void Reflect(engine::TypeBuilder<PopupTextManager>& t);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The cached main camera, found again once the cached one is gone (a reloaded scene).
    static engine::Camera* MainCamera();
    static void OnTakePopupText(const engine::Ref<PopupText>& text);
    static void OnReturnPopupText(const engine::Ref<PopupText>& text);
    void Play(PopupText& popup, engine::RichText& label, const std::string& text, const engine::Color& color,
              float duration, float fontSize) const;

    float m_PopupDuration = 0.5f;
    float m_CriticalPopupDuration = 0.5f;
    float m_PopupDistanceUp = 5.0f;
    float m_PopupDistanceDown = 20.0f;
    float m_PopupScaleX = 0.75f;
    float m_PopupScaleY = 1.25f;
    float m_PopupRandomDistanceFromCenter = 15.0f;
    float m_NormalHitFontSize = 35.0f;
    float m_CriticalHitFontSize = 45.0f;
    engine::Color m_PlayerNormalHitColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color m_EnemyNormalHitColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color m_PlayerCriticalHitColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::Color m_EnemyCriticalHitColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::Ref<PopupText> m_PopupTextPrefab;
    ColorDictionary m_TextColorDictionary;

    static inline engine::Ref<engine::Transform> s_CanvasTransform;
    static inline engine::Ref<engine::Camera> s_MainCamera;
    static inline std::shared_ptr<Pool> s_PopupTextPool;
    static inline std::unordered_map<engine::Ref<PopupText>, engine::Vector3> s_ActivePopupTextDictionary;
};

} // namespace Corvane::RPG
