/*
 * Runs groups of animations from a single routine: an initial delay, then group after group with
 * their pauses. Play and InversePlay build that routine and hand it to StartPlay, which stops the
 * previous one and keeps the new handle. Stopping a sequence play drops its completion callback,
 * but animations it has already started run on by themselves. Empty references are skipped
 * throughout.
 */
#include "ui/visibility/EZAnimSequence.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Waits.h"

namespace Corvane {

namespace {

template <class Op> void ForEachAnim(const std::vector<EZAnimSequence::EZAnimInfo>& infos, Op op) {
    for (const auto& info : infos) {
        for (const auto& anim : info.anims) {
            if (EZAnimBase* live = anim.get()) {
                op(*live);
            }
        }
    }
}

} // namespace

void EZAnimSequence::SetToStart() {
    ForEachAnim(m_AnimInfos, [](EZAnimBase& anim) {
        // Stopped first, because a play still running would overwrite the value at its next frame.
        anim.StopAllRoutines();
        anim.SetToStart();
    });
}

void EZAnimSequence::SetToEnd() {
    ForEachAnim(m_AnimInfos, [](EZAnimBase& anim) {
        anim.StopAllRoutines();
        anim.SetToEnd();
    });
}

void EZAnimSequence::Play(Callback onComplete) {
    StartPlay(CR_Play(std::move(onComplete)));
}

void EZAnimSequence::InversePlay(Callback onComplete) {
    StartPlay(CR_InversePlay(std::move(onComplete)));
}

void EZAnimSequence::StartPlay(engine::Routine routine) {
    // Numbers this play so that a nested one can be noticed. If this call takes 5 and a callback
    // inside the first step starts play 6, the comparison below fails and the handle of 6 stays.
    const unsigned play = ++m_PlayCount;
    if (m_Routine) {
        StopRoutine(m_Routine);
        m_Routine = {};
    }
    // The first step may start a newer play through an animation's callback: keep that one's handle.
    const engine::RoutineHandle handle = StartRoutine(std::move(routine));
    if (play == m_PlayCount) {
        m_Routine = handle;
    }
}

// The flag is read for each pause, so a change made during a play counts from the next pause.
engine::Routine EZAnimSequence::Wait(float seconds) const {
    if (isIgnoreTimeScale()) {
        co_yield engine::WaitForSecondsRealtime(seconds);
    } else {
        co_yield engine::WaitForSeconds(seconds);
    }
}

engine::Routine EZAnimSequence::CR_Play(Callback onComplete) {
    if (m_Delay > 0.0f) {
        co_yield Wait(m_Delay);
    }
    for (std::size_t i = 0; i < m_AnimInfos.size(); ++i) {
        // Copied: a started animation may edit the list.
        const std::vector<engine::Ref<EZAnimBase>> anims = m_AnimInfos[i].anims;
        for (const auto& anim : anims) {
            if (EZAnimBase* live = anim.get()) {
                live->Play();
            }
        }
        // The index is tested again because a started animation may have shortened the list; in
        // that case there is no pause and the loop ends.
        const float wait = i < m_AnimInfos.size() ? m_AnimInfos[i].waitForSeconds : 0.0f;
        if (wait > 0.0f) {
            co_yield Wait(wait);
        }
    }
    if (onComplete) {
        onComplete();
    }
}

engine::Routine EZAnimSequence::CR_InversePlay(Callback onComplete) {
    if (m_Delay > 0.0f) {
        co_yield Wait(m_Delay);
    }
    // Here the pause comes before its group. With no delay and pauses of 0.2 and 0.5, group 1
    // starts at 0.5 and group 0 at 0.7, where the play completes. The test reads i before lowering
    // it, so the unsigned index stops after 0 and an empty list runs nothing.
    for (std::size_t i = m_AnimInfos.size(); i-- > 0;) {
        if (i >= m_AnimInfos.size()) {
            continue;
        }
        if (const float wait = m_AnimInfos[i].waitForSeconds; wait > 0.0f) {
            co_yield Wait(wait);
        }
        // The list may have shrunk during the pause, so the index needs a second test before it is
        // used.
        if (i >= m_AnimInfos.size()) {
            continue;
        }
        const std::vector<engine::Ref<EZAnimBase>> anims = m_AnimInfos[i].anims;
        for (const auto& anim : anims) {
            if (EZAnimBase* live = anim.get()) {
                live->InversePlay();
            }
        }
    }
    if (onComplete) {
        onComplete();
    }
}

void EZAnimSequence::EZAnimInfo::Reflect(engine::TypeBuilder<EZAnimInfo>& t) {
    t.Field("anims", &EZAnimInfo::anims);
    t.Field("waitForSeconds", &EZAnimInfo::waitForSeconds);
}

void EZAnimSequence::Reflect(engine::TypeBuilder<EZAnimSequence>& t) {
    t.Base<EZAnimBase>();
    t.Field("delay", &EZAnimSequence::m_Delay);
    t.Field("animInfos", &EZAnimSequence::m_AnimInfos);
}

} // namespace Corvane
