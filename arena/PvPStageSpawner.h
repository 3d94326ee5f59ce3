#pragma once
#include "engine/object/Behaviour.h"
#include "services/IAsyncTask.h"

#include <memory>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::PvP {

class PvPArenaSO;

// Builds the stage of an arena; the task completes when the stage is ready.
class PvPStageSpawner : public engine::Behaviour {
public:
    virtual std::shared_ptr<IAsyncTask<>> SpawnStage(PvPArenaSO& arenaSO) = 0;

    static void Reflect(engine::TypeBuilder<PvPStageSpawner>& t);
};

} // namespace Corvane::PvP
