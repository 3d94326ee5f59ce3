#pragma once
#include "core/runtime/IAsyncTask.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"

#include <memory>

namespace Corvane::PvP {

class PvPArenaSO;

// Builds the stage of an arena; the task completes when the stage is ready.
class PvPStageSpawner : public engine::Behaviour {
public:
    virtual std::shared_ptr<IAsyncTask<>> SpawnStage(PvPArenaSO& arenaSO) = 0;

    static void Reflect(engine::TypeBuilder<PvPStageSpawner>& t);
};

} // namespace Corvane::PvP
