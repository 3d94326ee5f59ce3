#pragma once
#include "core/ranges/RangeFloatProgressSO.h"
#include "core/ranges/RangeIntProgressSO.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/RectTransform.h"
#include "ui/progress/AbstractProgressBar.h"

#include <cstdint>
#include <functional>

namespace Tessarine::GUI {

// A bar with authored settings: which progress asset it binds before its first frame, whether it
// stays visible, and how a change animates (one animation at a time).
class ProgressBar : public AbstractProgressBar {
public:
    enum class RangeValueType : std::int32_t { None = 0, Int = 1, Float = 2 };

    struct ProgressBarConfig {
        bool showByDefault = false;
        bool modifiedAnimationDuration = false;
        bool inverseAnimationDuration = false;
        bool inverseValue = false;
        float animationDuration = 0.0f;

        ProgressBarConfig() = default;
        ProgressBarConfig(bool showByDefault_, bool modifiedAnimationDuration_,
                          bool inverseAnimationDuration_, bool inverseValue_, float animationDuration_)
            : showByDefault(showByDefault_), modifiedAnimationDuration(modifiedAnimationDuration_),
              inverseAnimationDuration(inverseAnimationDuration_), inverseValue(inverseValue_),
              animationDuration(animationDuration_) {}

        static void Reflect(engine::TypeBuilder<ProgressBarConfig>& t);
    };

    virtual void SetValue(std::int32_t oldValue, std::int32_t value, float animationDuration) = 0;
    virtual void SetValue(float oldValue, float value, float animationDuration) = 0;

    engine::RectTransform* rectTransform();
    const ProgressBarConfig& config() const noexcept { return m_Config; }
    void config(const ProgressBarConfig& config) { m_Config = config; }
    void rangeIntProgressSO(engine::Ref<RangeIntProgressSO> so) {
        m_RangeValueType = RangeValueType::Int;
        m_RangeIntProgressSO = std::move(so);
    }
    void rangeFloatProgressSO(engine::Ref<RangeFloatProgressSO> so) {
        m_RangeValueType = RangeValueType::Float;
        m_RangeFloatProgressSO = std::move(so);
    }

    static void Reflect(engine::TypeBuilder<ProgressBar>& t);

protected:
    ProgressBar() = default;

    void Start() override;

    // The authored duration, scaled by the new value's place in its range when so configured.
    float AnimationDuration(float inverseLerpValue) const;
    // Replaces the running animation with one that calls step with the factor 0..1 over duration.
    void StartLerp(float duration, std::function<void(float)> step);
    void StartLerpRoutine(engine::Routine routine);
    static engine::Routine LerpFactor(float duration, std::function<void(float)> callback);
    // The value shown at factor t of a change; the end is exact and int bars truncate toward zero.
    static std::int32_t Step(std::int32_t from, std::int32_t to, float t);
    static float Step(float from, float to, float t);

    ProgressBarConfig m_Config;
    RangeValueType m_RangeValueType = RangeValueType::None;
    engine::Ref<RangeIntProgressSO> m_RangeIntProgressSO;
    engine::Ref<RangeFloatProgressSO> m_RangeFloatProgressSO;
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::RoutineHandle m_LerpRoutine;
};

ZR_ENUM(ProgressBar::RangeValueType, "Tessarine::GUI::ProgressBar::RangeValueType", None, Int, Float)

} // namespace Tessarine::GUI
