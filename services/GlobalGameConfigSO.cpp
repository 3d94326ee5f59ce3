#include "services/GlobalGameConfigSO.h"

#include "engine/assets/Resources.h"

namespace Corvane::GameManagement {

GlobalGameConfigSO* GlobalGameConfigSO::Instance() {
    return engine::GlobalConfig<GlobalGameConfigSO>(kResourcePath);
}

} // namespace Corvane::GameManagement
