#pragma once
#include "core/ranges/RangeProgress.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"

#include <cstdint>
#include <memory>

namespace Tessarine::GUI {

// A bar bound to one int or float progress: follows its change event and shows its value. Binding
// again replaces the progress followed in that slot, so a pooled or rebound bar never hears its old
// progress; destruction unsubscribes.
class AbstractProgressBar : public engine::Behaviour {
public:
    using IntProgress = std::shared_ptr<RangeProgress<std::int32_t>>;
    using FloatProgress = std::shared_ptr<RangeProgress<float>>;

    virtual void Init(IntProgress minMaxIntProgress);
    virtual void Init(FloatProgress minMaxFloatProgress);
    virtual void SetValueImmediately(std::int32_t value) = 0;
    virtual void SetValueImmediately(float value) = 0;

    const IntProgress& minMaxIntProgress() const noexcept { return m_MinMaxIntProgress; }
    const FloatProgress& minMaxFloatProgress() const noexcept { return m_MinMaxFloatProgress; }

    static void Reflect(engine::TypeBuilder<AbstractProgressBar>& t);

protected:
    AbstractProgressBar() = default;

    void OnDestroy() override;
    virtual void OnValueChanged(Tessarine::Events::ValueDataChanged<std::int32_t> data) = 0;
    virtual void OnValueChanged(Tessarine::Events::ValueDataChanged<float> data) = 0;

    // Store a progress without following it (a compound bar leaves following to its children).
    void StoreProgress(IntProgress progress);
    void StoreProgress(FloatProgress progress);

    IntProgress m_MinMaxIntProgress;
    FloatProgress m_MinMaxFloatProgress;

private:
    void HandleIntChanged(Tessarine::Events::ValueDataChanged<std::int32_t> data) {
        OnValueChanged(std::move(data));
    }
    void HandleFloatChanged(Tessarine::Events::ValueDataChanged<float> data) {
        OnValueChanged(std::move(data));
    }
    void Unsubscribe();
};

} // namespace Tessarine::GUI
