/*
 * Runs a routine that waits, then pages the scroll snap forward unless it is being dragged.
 * OnEnable starts the routine and OnDisable stops it, with m_AutoMoveNextRoutine as the handle
 * they share.
 */
#include "ui/scroll/AutoMoveNextScrollSnap.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Waits.h"
#include "ui/scroll/HorizontalScrollSnap.h"

namespace QKM::IAP {

void AutoMoveNextScrollSnap::OnEnable() {
    // Ends a routine that is still held, so that two never page at once.
    StopPaging();
    m_AutoMoveNextRoutine = StartRoutine(AutoMoveNextCR());
}

// Disabling alone would leave the routine running.
void AutoMoveNextScrollSnap::OnDisable() {
    StopPaging();
}

void AutoMoveNextScrollSnap::StopPaging() {
    if (m_AutoMoveNextRoutine) {
        StopRoutine(m_AutoMoveNextRoutine);
        m_AutoMoveNextRoutine = {};
    }
}

engine::Routine AutoMoveNextScrollSnap::AutoMoveNextCR() {
    for (;;) {
        // The interval is read anew in each round, so a change counts from the next wait.
        co_yield engine::WaitForSeconds(m_TimeToMoveNext);
        HorizontalScrollSnap& snap = *m_HorizontalScrollSnap;
        if (!snap.IsDragging()) {
            snap.NextScreen();
        }
    }
}

void AutoMoveNextScrollSnap::Reflect(engine::TypeBuilder<AutoMoveNextScrollSnap>& t) {
    t.Base<engine::Behaviour>();
    t.Field("timeToMoveNext", &AutoMoveNextScrollSnap::m_TimeToMoveNext).Private();
    t.Field("horizontalScrollSnap", &AutoMoveNextScrollSnap::m_HorizontalScrollSnap).Private();
}

} // namespace QKM::IAP
