#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Corvane {

// The root component of a level object: the level loop starts, ends, pauses and resumes it, and hears
// it through the four events (each starts with one empty handler and passes the controller).
class LevelController : public engine::Behaviour {
public:
    engine::Event<LevelController&> LevelEnded = engine::Event<LevelController&>::WithEmptyHandler();
    engine::Event<LevelController&> LevelStarted = engine::Event<LevelController&>::WithEmptyHandler();
    engine::Event<LevelController&> LevelPaused = engine::Event<LevelController&>::WithEmptyHandler();
    engine::Event<LevelController&> LevelResumed = engine::Event<LevelController&>::WithEmptyHandler();

    virtual void StartLevel() { LevelStarted(*this); }
    virtual void EndLevel() { LevelEnded(*this); }
    virtual void PauseLevel() { LevelPaused(*this); }
    virtual void ResumeLevel() { LevelResumed(*this); }
    virtual bool IsVictory() const { return true; }

    static void Reflect(engine::TypeBuilder<LevelController>& t);
};

} // namespace Corvane
