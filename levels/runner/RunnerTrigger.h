#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class Renderer;
template <class T> class TypeBuilder;
} // namespace engine

// Something on the track that reacts to the runner's touch.
class TriggerResponder : public engine::Behaviour {
public:
    virtual void Respond() = 0;

    static void Reflect(engine::TypeBuilder<TriggerResponder>& t);
};

// Fires once, at the runner's first touch: every responder responds and the listed renderers take the
// triggered material.
class RunnerTrigger : public engine::Behaviour {
public:
    std::vector<engine::Ref<TriggerResponder>> _responders;
    std::vector<engine::Ref<engine::Renderer>> _rendereres;
    std::shared_ptr<engine::Material> _trigerredMat;
    bool _isTriggered = false;

    // False when it fired before.
    bool TryTrigger();

    static void Reflect(engine::TypeBuilder<RunnerTrigger>& t);
};
