#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"

#include <cstdint>

namespace Corvane::Utils {

// Asks for a frame rate when it is created: the target frame rate, with vertical sync off.
class FPSRequest : public engine::Behaviour {
public:
    std::int32_t targetFPS = 60;

    static void Reflect(engine::TypeBuilder<FPSRequest>& t);

protected:
    void Awake() override;
};

} // namespace Corvane::Utils
