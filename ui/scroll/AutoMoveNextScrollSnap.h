#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

class HorizontalScrollSnap;

namespace QKM::IAP {

// Pages a paging scroll view forward every timeToMoveNext seconds (scaled time) while it is enabled; a
// step that finds the player dragging is skipped, and the wait starts again.
class AutoMoveNextScrollSnap : public engine::Behaviour {
public:
    void horizontalScrollSnap(engine::Ref<HorizontalScrollSnap> snap) {
        m_HorizontalScrollSnap = std::move(snap);
    }
    void timeToMoveNext(float seconds) noexcept { m_TimeToMoveNext = seconds; }

    static void Reflect(engine::TypeBuilder<AutoMoveNextScrollSnap>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopPaging();
    engine::Routine AutoMoveNextCR();

    float m_TimeToMoveNext = 5.0f;
    engine::Ref<HorizontalScrollSnap> m_HorizontalScrollSnap;
    engine::RoutineHandle m_AutoMoveNextRoutine;
};

} // namespace QKM::IAP
