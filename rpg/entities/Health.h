#pragma once
#include "core/ranges/RangeFloatValue.h"
#include "core/ranges/RangeProgress.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "ui/progress/AbstractProgressBar.h"

#include <memory>

namespace Corvane::RPG {

// An entity's health: a value between 0 and the maximum, unbound until Initialize. The current value
// is clamped on every set; the maximum follows the MaxHealth stat (the entity keeps it in step).
class Health : public RangeProgress<float> {
public:
    // Unbound: maximum 0 until a range is bound.
    Health();
    Health(std::shared_ptr<RangeFloatValue> range, float value);
    // A bar still following this health lets go of it.
    ~Health() override;

    float currentHealth() const { return value(); }
    void currentHealth(float v);
    float maxHealth() const;
    // Always raises one change with equal old and new values, so bound views redraw.
    void maxHealth(float v);
    bool IsInitialized() const noexcept { return m_Range != nullptr; }

    // Binds the range (shared between entities of a static asset) and fills the health, without a
    // change event; a bar that is set then follows this health.
    void Initialize(std::shared_ptr<RangeFloatValue> range);
    const std::shared_ptr<RangeFloatValue>& range() const noexcept { return m_Range; }

    Tessarine::GUI::AbstractProgressBar* healthBar() const noexcept { return m_HealthBar.get(); }
    void healthBar(Tessarine::GUI::AbstractProgressBar* bar) { m_HealthBar = bar; }

    static void Reflect(engine::TypeBuilder<Health>& t);

private:
    std::shared_ptr<RangeFloatValue> m_Range;
    engine::Ref<Tessarine::GUI::AbstractProgressBar> m_HealthBar;
};

} // namespace Corvane::RPG
