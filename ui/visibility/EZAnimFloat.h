#pragma once
#include "ui/visibility/EZAnimEvent.h"

namespace Corvane {

class EZAnimFloat : public EZAnimEvent<float> {
public:
    static void Reflect(engine::TypeBuilder<EZAnimFloat>& t) {
        t.Name("Corvane::EZAnimFloat");
        t.Base<EZAnimEvent<float>>();
    }
};

} // namespace Corvane
