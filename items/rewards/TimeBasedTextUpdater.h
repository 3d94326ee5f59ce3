#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Graphic.h"
#include "items/rewards/TimeBasedRewardSO.h"

#include <string>

// Shows a reward's remaining time in a label, refreshed every second of game time while enabled.
class TimeBasedTextUpdater : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<TimeBasedTextUpdater>& t);

protected:
    void OnEnable() override;

private:
    engine::Routine UpdateText();

    std::string preContent;
    engine::Ref<engine::RichText> timerText;
    engine::Ref<TimeBasedRewardSO> timeBasedRewardSO;
    bool getTimeInMinute = false;
    engine::RoutineHandle m_Routine;
};
