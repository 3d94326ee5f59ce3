#pragma once
#include "core/events/ParamEvent.h"
#include "engine/object/Ref.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Corvane::UnpackAnimation {

// Reads of the setup arrays the pack-opening states hand their transitions.
class PackOpeningParameters {
public:
    PackOpeningParameters() = delete;

    // The engine object at `index` when it is one of type T (or derives from it); none otherwise.
    template <class T> static T* ObjectAt(const Tessarine::Events::Payload* parameters, size_t index) {
        if (parameters == nullptr || index >= parameters->size()) return nullptr;
        std::optional<engine::Ref<T>> value = (*parameters)[index].TryGet<engine::Ref<T>>();
        return value ? value->get() : nullptr;
    }
    // A boxed number at `index` (float, double or a whole number) read through a double; none for
    // anything else.
    static std::optional<float> FloatAt(const Tessarine::Events::Payload* parameters, size_t index) {
        if (parameters == nullptr || index >= parameters->size()) return std::nullopt;
        const engine::Boxed& value = (*parameters)[index];
        if (const auto* f = value.GetIf<float>()) return static_cast<float>(static_cast<double>(*f));
        if (const auto* d = value.GetIf<double>()) return static_cast<float>(*d);
        if (const auto* i = value.GetIf<int32_t>()) return static_cast<float>(static_cast<double>(*i));
        if (const auto* l = value.GetIf<int64_t>()) return static_cast<float>(static_cast<double>(*l));
        return std::nullopt;
    }
};

} // namespace Corvane::UnpackAnimation
