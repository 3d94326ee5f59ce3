#include "services/pools/PredefinedObjectPool.h"

namespace Corvane::PoolManagement {

std::string PredefinedObjectPool::key() const {
    if (m_UseOverrideKey) {
        return m_OverrideKey;
    }
    if (!m_ObjectPool) {
        return "0";
    }
    // The id stays readable after the template is gone, so a key never changes.
    return std::to_string(m_ObjectPool->objectPrefab().instanceId());
}

} // namespace Corvane::PoolManagement
