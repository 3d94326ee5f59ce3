#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
namespace Corvane {
class CanvasGroupVisibility;
}

// The runner's screen with its hint panel: shown once the hero stands at a runner's start, hidden by
// the first drag.
class SurferUI : public engine::Behaviour {
public:
    engine::Ref<Corvane::CanvasGroupVisibility> visibility;

    void Show();
    void Hide();

    static void Reflect(engine::TypeBuilder<SurferUI>& t);
};

// A marker on the runner's colliders; no behaviour.
class SurferColliderHandle : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<SurferColliderHandle>& t);
};
