/*
 * Turns changes of the bound progress into a number, two fills and a punch, and keeps the bar
 * placed over its entity. A change enters at OnValueChanged and runs through ChangeValue, SetValue
 * and Animate to ShowValue; the integer and float overloads share one template at each step that
 * has logic. Awake binds the entity and moves the bar into the container, after which the entity's
 * events show and hide it and LateUpdate positions it. The config asset is needed for Awake and
 * LateUpdate to do anything.
 */
#include "rpg/feedback/HealthBar.h"

#include "core/helpers/ImageExtensions.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweener.h"
#include "rpg/damage/NumericConversion.h"
#include "rpg/entities/Entity.h"

#include <string>

namespace Corvane::RPG {

namespace {

// Shared by the calls that write a fill, and by the read in primaryFill, so both work along the
// same axis.
constexpr bool k_Horizontal = true;
constexpr bool k_Inverse = false;

void SetFill(engine::Image* image, float fill) {
    if (image != nullptr) {
        ImageExtensions::SetSlicedFillAmount(*image, fill, k_Horizontal, k_Inverse);
    }
}

// The two overloads let the ShowValue template print a whole number for either type. Floats round
// half to even, so 2.5 shows 2 and 3.5 shows 4.
std::int32_t ShownNumber(std::int32_t value) {
    return value;
}
std::int32_t ShownNumber(float value) {
    return NumericConversion::RoundHalfEvenSaturated(value);
}

} // namespace

// Values

void HealthBar::SetValueImmediately(std::int32_t value) {
    ShowValue(m_MinMaxIntProgress.get(), value, true);
}
void HealthBar::SetValueImmediately(float value) {
    ShowValue(m_MinMaxFloatProgress.get(), value, true);
}
void HealthBar::SetValueImmediately(std::int32_t value, bool ignoreSecondaryProgress) {
    ShowValue(m_MinMaxIntProgress.get(), value, ignoreSecondaryProgress);
}
void HealthBar::SetValueImmediately(float value, bool ignoreSecondaryProgress) {
    ShowValue(m_MinMaxFloatProgress.get(), value, ignoreSecondaryProgress);
}

template <class T>
void HealthBar::ShowValue(const RangeProgress<T>* progress, T value, bool ignoreSecondaryProgress) {
    // The number needs no range, so it is shown even when no progress is bound; the fills below do
    // need one.
    m_HealthText.SetText(std::to_string(ShownNumber(value)));
    if (progress == nullptr) {
        return;
    }
    SetFill(m_PrimaryProgressImage.get(), progress->CalcInverseLerpValue(value));
    if (!ignoreSecondaryProgress) {
        // Copies the fill read back from the primary image, so the two match; without a primary
        // image the secondary drops to 0.
        SetFill(m_SecondaryProgressImage.get(), primaryFill());
    }
}

void HealthBar::SetValue(std::int32_t /*oldValue*/, std::int32_t value, float animationDuration) {
    Animate(m_MinMaxIntProgress.get(), value, animationDuration);
}
void HealthBar::SetValue(float /*oldValue*/, float value, float animationDuration) {
    Animate(m_MinMaxFloatProgress.get(), value, animationDuration);
}

template <class T>
void HealthBar::Animate(const RangeProgress<T>* progress, T value, float animationDuration) {
    if (animationDuration <= 0.0f) {
        SetValueImmediately(value, false);
        return;
    }
    if (engine::Image* secondary = m_SecondaryProgressImage.get();
        secondary != nullptr && progress != nullptr) {
        // The trail restarts from where it stands, after the full delay again.
        engine::DOKill(*secondary, false);
        // The trail runs from the secondary's current fill to that of the new value. When health
        // falls from 80 to 50 in a range of 0 to 100, the primary stands at 0.5 at once while the
        // secondary waits, then moves from 0.8 to 0.5.
        auto trail = ImageExtensions::DOSlicedFillAmount(*secondary, progress->CalcInverseLerpValue(value),
                                                         animationDuration, k_Horizontal, k_Inverse);
        trail->SetDelay(m_HealthBarConfigSO ? m_HealthBarConfigSO->secondaryProgressDelay : 0.0f);
    }
    // Passing true keeps the secondary out of the jump; false would put it at its target before
    // the trail had begun.
    SetValueImmediately(value, true);
}

void HealthBar::OnValueChanged(Tessarine::Events::ValueDataChanged<std::int32_t> data) {
    ChangeValue(m_MinMaxIntProgress.get(), data);
}
void HealthBar::OnValueChanged(Tessarine::Events::ValueDataChanged<float> data) {
    ChangeValue(m_MinMaxFloatProgress.get(), data);
}

// Without a config asset a change is shown at once and does not punch.
template <class T>
void HealthBar::ChangeValue(const RangeProgress<T>* progress,
                            const Tessarine::Events::ValueDataChanged<T>& data) {
    if (progress == nullptr) {
        return;
    }
    // The old value is taken from the fill on screen, not from the event: a fill of 0.8 in a range
    // of 0 to 100 gives 80. SetValue here ignores it, but an override receives it.
    const T shown = progress->CalcInterpolatedValue(primaryFill());
    const float duration = m_HealthBarConfigSO ? m_HealthBarConfigSO->secondaryProgressAnimDuration : 0.0f;
    SetValue(shown, data.newValue(), duration);
    // Equal values, as raised when the maximum changes, count as no heal.
    PlayFeedbacks(data.oldValue() < data.newValue());
}

// A missing primary image reads as empty, so ChangeValue then passes on the value at fill 0.
float HealthBar::primaryFill() const {
    const engine::Image* primary = m_PrimaryProgressImage.get();
    return primary != nullptr ? ImageExtensions::GetSlicedFillAmount(*primary, k_Horizontal) : 0.0f;
}

// A heal punches like damage does.
void HealthBar::PlayFeedbacks(bool /*isHeal*/) {
    const HealthBarConfigSO* config = m_HealthBarConfigSO.get();
    engine::RectTransform* rect = m_HealthBarRectTransform.get();
    if (config == nullptr || rect == nullptr) {
        return;
    }
    // Finishes a running punch first, so the scale is back at rest before the next one starts;
    // cutting it off midway would let quick hits build on a distorted scale.
    engine::DOKill(*rect, true);
    engine::DOPunchScale(*rect, config->healthBarPunchScale, config->healthBarPunchDuration,
                         config->healthBarPunchVibrato, config->healthBarPunchElasticity);
}

// Entity

void HealthBar::BindToEntity(Entity* entity) {
    if (entity == nullptr) {
        return;
    }
    // The earlier entity's handlers go first, so the bar follows one entity at a time and binding
    // the same one again does not add them twice.
    UnbindFromEntity(m_BindingEntity.get());
    m_BindingEntity = entity;
    entity->onSpawned.Add(this, &HealthBar::OnEntitySpawned);
    entity->onDead.Add(this, &HealthBar::OnEntityDead);
}

// Removes the handlers but leaves m_BindingEntity set. Null is accepted, so callers can pass a
// binding that is empty or whose entity is gone.
void HealthBar::UnbindFromEntity(Entity* entity) {
    if (entity == nullptr) {
        return;
    }
    entity->onSpawned.Remove(this, &HealthBar::OnEntitySpawned);
    entity->onDead.Remove(this, &HealthBar::OnEntityDead);
}

void HealthBar::OnEntitySpawned(Entity& /*entity*/) {
    Show();
}
void HealthBar::OnEntityDead(Entity& /*entity*/) {
    Hide();
}
void HealthBar::Show() {
    // A bar that was never awake wakes here: it must not hide itself as a bar waking on its own does.
    m_Showing = true;
    // The first activation runs Awake inside this call, so m_Showing must be set before it and
    // cleared only after.
    sceneObject().SetActive(true);
    m_Showing = false;
}
void HealthBar::Hide() {
    sceneObject().SetActive(false);
}

void HealthBar::SetHealthBarConfigSO(HealthBarConfigSO* asset) {
    if (asset != nullptr) {
        m_HealthBarConfigSO = asset;
    }
}

// Lifecycle

engine::Camera* HealthBar::MainCamera() {
    if (!s_MainCamera) {
        s_MainCamera = engine::Camera::main();
    }
    return s_MainCamera.get();
}

// Without a config the bar stays unbound, active and under its original parent; setting a config
// later does not repeat these steps.
void HealthBar::Awake() {
    if (!m_HealthBarConfigSO) {
        return;
    }
    MainCamera();
    // The container ends with the scene it was made in; the next bar makes a new one.
    if (!s_HealthBarContainer) {
        s_HealthBarContainer = &engine::SceneObject::Create(k_HealthBarContainerName).transform();
    }
    // The entity is looked up while the bar is still below it; after the parent change the search
    // would no longer find it.
    BindToEntity(GetComponentInParent<Entity>());
    transform().SetParent(s_HealthBarContainer.get(), true);
    if (!m_Showing) sceneObject().SetActive(false);
}

void HealthBar::LateUpdate() {
    if (!m_HealthBarConfigSO) {
        return;
    }
    // The bar lives outside its entity's hierarchy, so it outlives an entity destroyed on its own.
    if (m_BindingEntity.wasSet() && !m_BindingEntity) {
        // Reached only when a bound entity has gone. A bar that was never bound passes on to the
        // null check below and is kept.
        Hide();
        engine::Destroy(sceneObject());
        return;
    }
    const Entity* entity = m_BindingEntity.get();
    engine::Camera* camera = MainCamera();
    engine::RectTransform* rect = m_HealthBarRectTransform.get();
    if (entity == nullptr || camera == nullptr || rect == nullptr) {
        return;
    }
    const engine::Bounds bounds = entity->GetVisualBounds();
    // Starts at the entity's position, rises to the height of the visual centre (its x and z are
    // left out), then adds the full size times the configured scale. With position y 0, centre y
    // 1, extents y 1 and scale y 0.5 this gives 0 + 1 + 1 = 2, the top of the bounds.
    const engine::Vector3 point =
        entity->transform().position() + engine::Vector3::up() * bounds.center().y +
        engine::Vector3::Scale(bounds.extents() * 2.0f, m_HealthBarConfigSO->healthBarOffsetScale);
    rect->position(camera->WorldToScreenPoint(point));
}

void HealthBar::OnDestroy() {
    // Unbinds while the bar still exists, so later spawn or death events of a living entity do not
    // reach it.
    UnbindFromEntity(m_BindingEntity.get());
    AbstractProgressBar::OnDestroy();
}

// The bound entity and m_Showing are not registered; they are runtime state set by BindToEntity
// and Show.
void HealthBar::Reflect(engine::TypeBuilder<HealthBar>& t) {
    t.Base<Tessarine::GUI::AbstractProgressBar>();
    t.Field("m_HealthBarConfigSO", &HealthBar::m_HealthBarConfigSO).Private();
    t.Field("m_PrimaryProgressImage", &HealthBar::m_PrimaryProgressImage).Private();
    t.Field("m_SecondaryProgressImage", &HealthBar::m_SecondaryProgressImage).Private();
    t.Field("m_HealthText", &HealthBar::m_HealthText).Private();
    t.Field("m_HealthBarRectTransform", &HealthBar::m_HealthBarRectTransform).Private();
}

} // namespace Corvane::RPG
