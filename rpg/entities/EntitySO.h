#pragma once
#include "core/ranges/RangeFloatValue.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "items/ItemSO.h"
#include "rpg/stats/EntityStats.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::RPG {

// The asset of a kind of entity. With static stats every entity of the asset shares one table and
// one health range, kept in caches that own them.
class EntitySO : public ItemSO {
public:
    bool isStaticStats() const noexcept { return m_IsStaticStats; }
    void isStaticStats(bool value) noexcept { m_IsStaticStats = value; }
    engine::Bounds visualBounds() const {
        return engine::Bounds(m_VisualBoundsCenter, m_VisualBoundsExtents * 2.0f);
    }
    void visualBounds(const engine::Bounds& bounds) {
        m_VisualBoundsCenter = bounds.center();
        m_VisualBoundsExtents = bounds.extents();
    }

    // The asset's first stat module, or nothing.
    virtual std::vector<const IStatContributor*> CollectStatContributors() const;
    virtual std::string GetDebugTag() const { return "Entity"; }

    static std::shared_ptr<EntityStats> CreateEntityStats(const EntitySO& asset, bool forceRecreate);
    static std::shared_ptr<RangeFloatValue> CreateMaxHealthRange(const EntitySO& asset, float maxHealth,
                                                                 bool forceRecreate);
    // Gives a cached table back to its pool and forgets both caches of the asset; nothing when the
    // asset has none. Modifiers stay with their owners.
    static void ClearCache(const EntitySO& asset);
    static void ClearCache();
    static bool HasCachedStats(const EntitySO& asset);

    static void Reflect(engine::TypeBuilder<EntitySO>& t);

protected:
    bool m_IsStaticStats = false;
    engine::Vector3 m_VisualBoundsCenter;
    engine::Vector3 m_VisualBoundsExtents;

private:
    static std::map<const EntitySO*, std::shared_ptr<EntityStats>> s_EntityStatsCache;
    static std::map<const EntitySO*, std::shared_ptr<RangeFloatValue>> s_MaxHealthRangeCache;
};

} // namespace Corvane::RPG
