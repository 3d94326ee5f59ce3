#pragma once
#include "engine/math/Vector3.h"
#include "ui/visibility/EZAnimEvent.h"

namespace Corvane {

class EZAnimVector3 : public EZAnimEvent<engine::Vector3> {
public:
    static void Reflect(engine::TypeBuilder<EZAnimVector3>& t) {
        t.Name("Corvane::EZAnimVector3");
        t.Base<EZAnimEvent<engine::Vector3>>();
    }
};

} // namespace Corvane
