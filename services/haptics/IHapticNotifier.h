#pragma once
#include "engine/base/Event.h"

// A component that tells a HapticResponse when its feedback begins and stops.
class IHapticNotifier {
public:
    virtual ~IHapticNotifier() = default;
    virtual engine::Event<>& onBeginHaptic() = 0;
    virtual engine::Event<>& onStopHaptic() = 0;
};
