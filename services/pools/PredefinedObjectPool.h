#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Object.h"
#include "services/pools/ComponentObjectPool.h"

#include <memory>
#include <string>

namespace Corvane::PoolManagement {

// One pool listed in the global pool configuration: a template pool whose template may be a whole
// scene object or a component, registered under the template's instance id or an override key.
class PredefinedObjectPool {
public:
    using Pool = ComponentObjectPool<engine::Object>;

    PredefinedObjectPool() = default;
    PredefinedObjectPool(std::shared_ptr<Pool> pool, std::string overrideKey = {},
                         bool useOverrideKey = false)
        : m_UseOverrideKey(useOverrideKey), m_OverrideKey(std::move(overrideKey)),
          m_ObjectPool(std::move(pool)) {}

    // The override key when asked for, else the decimal text of the template's instance id.
    std::string key() const;
    const std::shared_ptr<Pool>& objectPool() const noexcept { return m_ObjectPool; }

    static void Reflect(engine::TypeBuilder<PredefinedObjectPool>& t);

private:
    bool m_UseOverrideKey = false;
    std::string m_OverrideKey;
    std::shared_ptr<Pool> m_ObjectPool = std::make_shared<Pool>();
};

} // namespace Corvane::PoolManagement
