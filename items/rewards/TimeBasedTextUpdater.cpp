/*
 * Runs a repeating routine that asks the reward for its remaining time and writes it, after a
 * fixed prefix, into the label. The reward computes the text afresh each time, so no countdown is
 * kept here.
 */
#include "items/rewards/TimeBasedTextUpdater.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Waits.h"

void TimeBasedTextUpdater::OnEnable() {
    // Stops the routine of an earlier enable, so that two loops never write the label side by
    // side.
    if (m_Routine) {
        StopRoutine(m_Routine);
    }
    m_Routine = StartRoutine(UpdateText());
}

engine::Routine TimeBasedTextUpdater::UpdateText() {
    while (true) {
        // Tested on every pass, so a label or reward assigned later is picked up by the running
        // loop.
        if (timerText && timeBasedRewardSO) {
            timerText->text(preContent + (getTimeInMinute ? timeBasedRewardSO->remainingTimeInMinute()
                                                          : timeBasedRewardSO->remainingTime()));
        }
        co_yield engine::WaitForSeconds(1.0f);
    }
}

void TimeBasedTextUpdater::Reflect(engine::TypeBuilder<TimeBasedTextUpdater>& t) {
    t.Base<engine::Behaviour>();
    t.Field("preContent", &TimeBasedTextUpdater::preContent).Private();
    t.Field("timerText", &TimeBasedTextUpdater::timerText).Private();
    t.Field("timeBasedRewardSO", &TimeBasedTextUpdater::timeBasedRewardSO).Private();
    t.Field("getTimeInMinute", &TimeBasedTextUpdater::getTimeInMinute).Private();
}
