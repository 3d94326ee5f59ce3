#pragma once
#include "engine/object/Object.h"

#include <utility>

namespace Corvane {

// Wraps a callback that touches `owner` so it does nothing once the owner has ended: tweens and
// animations of other objects may finish after the component that started them is gone.
template <class F> auto WhileAlive(const engine::Object& owner, F callback) {
    return [life = owner.LifeToken(), callback = std::move(callback)]() mutable {
        if (!life.expired()) {
            callback();
        }
    };
}

} // namespace Corvane
