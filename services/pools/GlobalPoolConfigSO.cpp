#include "services/pools/GlobalPoolConfigSO.h"

#include "engine/assets/Resources.h"

namespace Corvane::PoolManagement {

GlobalPoolConfigSO* GlobalPoolConfigSO::Instance() {
    return engine::GlobalConfig<GlobalPoolConfigSO>(kResourcePath);
}

} // namespace Corvane::PoolManagement
