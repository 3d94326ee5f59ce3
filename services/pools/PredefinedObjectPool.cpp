#include "services/pools/PredefinedObjectPool.h"

#include "engine/assets/TypeBuilder.h"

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

void PredefinedObjectPool::Reflect(engine::TypeBuilder<PredefinedObjectPool>& t) {
    t.Field("m_UseOverrideKey", &PredefinedObjectPool::m_UseOverrideKey).Private();
    t.Field("m_OverrideKey", &PredefinedObjectPool::m_OverrideKey).Private();
    t.Field("m_ObjectPool", &PredefinedObjectPool::m_ObjectPool).Private();
}

} // namespace Corvane::PoolManagement
