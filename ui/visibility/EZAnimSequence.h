#pragma once
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "ui/visibility/EZAnimBase.h"

#include <vector>

namespace Corvane {

// Plays groups of value animations one after another, with a pause after each group. It completes
// when its last pause is over, not when its animations have ended: a group that runs longer than its
// pause overlaps the next one.
class EZAnimSequence : public EZAnimBase {
public:
    struct EZAnimInfo {
        std::vector<engine::Ref<EZAnimBase>> anims; // started together
        float waitForSeconds = 0.0f;

        static void Reflect(engine::TypeBuilder<EZAnimInfo>& t);
    };

    using EZAnimBase::InversePlay;
    using EZAnimBase::Play;

    // Stop every animation's routines and put it at its start (end). The sequence's own play goes on
    // starting its remaining groups.
    void SetToStart() override;
    void SetToEnd() override;
    void Play(Callback onComplete) override;
    void InversePlay(Callback onComplete) override;

    float delay() const noexcept { return m_Delay; }
    void delay(float seconds) noexcept { m_Delay = seconds; }
    std::vector<EZAnimInfo>& AnimInfos() noexcept { return m_AnimInfos; }
    void AnimInfos(std::vector<EZAnimInfo> infos) { m_AnimInfos = std::move(infos); }

    static void Reflect(engine::TypeBuilder<EZAnimSequence>& t);

protected:
    virtual engine::Routine CR_Play(Callback onComplete);
    virtual engine::Routine CR_InversePlay(Callback onComplete);

private:
    void StartPlay(engine::Routine routine);
    engine::Routine Wait(float seconds) const;

    float m_Delay = 0.0f;
    std::vector<EZAnimInfo> m_AnimInfos;
    engine::RoutineHandle m_Routine;
    unsigned m_PlayCount = 0;
};

} // namespace Corvane
