#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "rpg/feedback/HealthBarConfigSO.h"
#include "ui/progress/AbstractProgressBar.h"
#include "ui/text/TextAdapter.h"

#include <cstdint>

namespace Corvane::RPG {

class Entity;

// The screen-space bar over an entity, bound to its health: a number and a primary fill that jump at
// once, a secondary fill that catches up after a delay, a punch on every change. It leaves the
// entity's hierarchy for the one shared container at its creation and follows the entity on screen
// late in every frame; shown when the entity spawns, hidden when it dies, and gone once the entity is.
class HealthBar : public Tessarine::GUI::AbstractProgressBar {
public:
    static constexpr const char* k_HealthBarContainerName = "HealthBarContainer";

    void SetValueImmediately(std::int32_t value) override;
    void SetValueImmediately(float value) override;

    virtual void OnEntitySpawned(Entity& entity);
    virtual void OnEntityDead(Entity& entity);
    virtual void Show();
    virtual void Hide();
    virtual void SetValue(std::int32_t oldValue, std::int32_t value, float animationDuration);
    virtual void SetValue(float oldValue, float value, float animationDuration);
    virtual void SetValueImmediately(std::int32_t value, bool ignoreSecondaryProgress);
    virtual void SetValueImmediately(float value, bool ignoreSecondaryProgress);
    virtual void PlayFeedbacks(bool isHeal);
    virtual void BindToEntity(Entity* entity);
    virtual void UnbindFromEntity(Entity* entity);
    // Nothing for a missing asset.
    virtual void SetHealthBarConfigSO(HealthBarConfigSO* asset);

    Entity* bindingEntity() const noexcept { return m_BindingEntity.get(); }
    HealthBarConfigSO* healthBarConfigSO() const noexcept { return m_HealthBarConfigSO.get(); }
    // The parent of every bar; none until a bar with a config is created, and again once its scene ends.
    static engine::Transform* healthBarContainer() noexcept { return s_HealthBarContainer.get(); }

    // For bars made in code.
    void primaryProgressImage(engine::Image* value) { m_PrimaryProgressImage = value; }
    void secondaryProgressImage(engine::Image* value) { m_SecondaryProgressImage = value; }
    Tessarine::GUI::TextAdapter& healthText() noexcept { return m_HealthText; }
    void healthBarRectTransform(engine::RectTransform* value) { m_HealthBarRectTransform = value; }

    static void Reflect(engine::TypeBuilder<HealthBar>& t);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnValueChanged(Tessarine::Events::ValueDataChanged<std::int32_t> data) override;
    void OnValueChanged(Tessarine::Events::ValueDataChanged<float> data) override;

private:
    // The cached main camera, found again once the cached one is gone (a reloaded scene).
    static engine::Camera* MainCamera();
    template <class T>
    void ChangeValue(const RangeProgress<T>* progress, const Tessarine::Events::ValueDataChanged<T>& data);
    template <class T> void Animate(const RangeProgress<T>* progress, T value, float animationDuration);
    template <class T>
    void ShowValue(const RangeProgress<T>* progress, T value, bool ignoreSecondaryProgress);
    float primaryFill() const;

    static inline engine::Ref<engine::Camera> s_MainCamera;
    static inline engine::Ref<engine::Transform> s_HealthBarContainer;

    engine::Ref<HealthBarConfigSO> m_HealthBarConfigSO;
    engine::Ref<engine::Image> m_PrimaryProgressImage;
    engine::Ref<engine::Image> m_SecondaryProgressImage;
    Tessarine::GUI::TextAdapter m_HealthText;
    engine::Ref<engine::RectTransform> m_HealthBarRectTransform;
    engine::Ref<Entity> m_BindingEntity;
    // Set while Show activates the bar, so the first wake it causes leaves the bar shown.
    bool m_Showing = false;
};

} // namespace Corvane::RPG
