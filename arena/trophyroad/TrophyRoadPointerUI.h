#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class RectTransform;
class RichText;
class Transform;
} // namespace engine

namespace Corvane::PvP::TrophyRoad {

class TrophyRoadSO;

// The marker of the current medal level on the road: it follows its anchor (late in the frame), scales
// in and out, and shows the medal amount for showingTextTime seconds, its background widening with it.
class TrophyRoadPointerUI : public engine::Behaviour {
public:
    static constexpr float k_ScaleDuration = 0.5f;
    static constexpr float k_FadeDuration = 0.5f;

    const engine::Ref<engine::Transform>& Anchor() const noexcept { return anchor; }
    void Anchor(engine::Ref<engine::Transform> value) { anchor = std::move(value); }
    bool isShowing() const noexcept { return m_IsShowing; }

    virtual void Show(bool withAmount);
    virtual void Hide();
    virtual void ShowMedalsAmount();
    virtual void HideMedalsAmount();
    virtual void SetMedalsAmountVisible(bool isVisible);

    static void Reflect(engine::TypeBuilder<TrophyRoadPointerUI>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Ref<TrophyRoadSO> trophyRoadSO;
    engine::Ref<engine::RichText> medalsAmountText;
    engine::Ref<engine::RichText> avatarMedalsAmountText;
    engine::Ref<engine::RectTransform> background;
    float backgroundWrappingTextPadding = 0.0f;
    float showingTextTime = 2.0f;
    engine::Ref<engine::Transform> anchor;
    engine::Vector2 defaultBackgroundSize;
    engine::Vector2 extendedBackgroundSize;
    bool m_IsShowing = false;
    float showTimer = -1.0f;
};

} // namespace Corvane::PvP::TrophyRoad
