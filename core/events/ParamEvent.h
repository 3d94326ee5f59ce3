#pragma once
#include "engine/base/Boxed.h"
#include "engine/base/WiredEvent.h"

#include <vector>

namespace Tessarine::Events {

// The positional payload of a bus key; its meaning is the raiser's.
using Payload = std::vector<engine::Boxed>;

// A listener list whose listeners take the payload array.
class ParamEvent : public engine::WiredEvent<const Payload&> {};

} // namespace Tessarine::Events
