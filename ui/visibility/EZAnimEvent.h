#pragma once
#include "engine/base/WiredEvent.h"
#include "ui/visibility/EZAnim.h"

namespace Corvane {

// A value animation that hands its value to a content-wired event (a position, a scale, a fill).
template <class T> class EZAnimEvent : public EZAnim<T> {
public:
    engine::WiredEvent<T>& editorAnimationCallBack() noexcept { return EditorAnimationCallBack; }

    static void Reflect(engine::TypeBuilder<EZAnimEvent>& t) {
        t.template Base<EZAnim<T>>();
        t.Field("EditorAnimationCallBack", &EZAnimEvent::EditorAnimationCallBack);
    }

protected:
    EZAnimEvent() = default;

    // from + (to - from) x v, not clamped, so an overshooting curve overshoots the value.
    void SetAnimationCallBack() override {
        this->AnimationCallBack = [this](float v) {
            EditorAnimationCallBack.Invoke(this->from + (this->to - this->from) * v);
        };
    }

    engine::WiredEvent<T> EditorAnimationCallBack;
};

} // namespace Corvane
