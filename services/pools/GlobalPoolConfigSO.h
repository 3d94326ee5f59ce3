#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "services/pools/PredefinedObjectPool.h"

#include <string_view>
#include <vector>

namespace Corvane::PoolManagement {

// The one global pool configuration asset, at resources/Corvane/GlobalPoolConfig: the pools the pool
// registry registers the first time it is used.
class GlobalPoolConfigSO : public engine::DataAsset {
public:
    static constexpr std::string_view k_ResourcePath = "Corvane/GlobalPoolConfig";

    // The asset, or nullptr when the content has none.
    static GlobalPoolConfigSO* Instance();

    const std::vector<PredefinedObjectPool>& predefinedObjectPools() const noexcept {
        return m_PredefinedObjectPools;
    }
    void predefinedObjectPools(std::vector<PredefinedObjectPool> pools) {
        m_PredefinedObjectPools = std::move(pools);
    }

    static void Reflect(engine::TypeBuilder<GlobalPoolConfigSO>& t);

private:
    std::vector<PredefinedObjectPool> m_PredefinedObjectPools;
};

} // namespace Corvane::PoolManagement
