/*
 * Makes the stat table and health range for an entity asset and decides whether they are shared.
 * An asset without static stats gets new ones on each call; a static one gets them from two maps
 * that keep the first result until it is cleared or recreated by force. The maps are keyed by the
 * asset's address, so entries should be cleared before the asset is freed.
 */
#include "rpg/entities/EntitySO.h"

#include "engine/assets/TypeBuilder.h"
#include "rpg/stats/StatItemModule.h"

namespace Corvane::RPG {

std::map<const EntitySO*, std::shared_ptr<EntityStats>> EntitySO::s_EntityStatsCache;
std::map<const EntitySO*, std::shared_ptr<RangeFloatValue>> EntitySO::s_MaxHealthRangeCache;

std::vector<const IStatContributor*> EntitySO::CollectStatContributors() const {
    if (auto module = GetModule<StatItemModule>()) {
        // The list holds a bare pointer, so the asset must keep the module alive while the list is
        // in use.
        return {module.get()};
    }
    return {};
}

std::shared_ptr<EntityStats> EntitySO::CreateEntityStats(const EntitySO& asset, bool forceRecreate) {
    if (!asset.isStaticStats()) {
        const auto contributors = asset.CollectStatContributors();
        return EntityStats::Create(EntityStats::Contributors(contributors));
    }
    // Indexing inserts an empty slot for a new asset, which the test below then fills.
    auto& cached = s_EntityStatsCache[&asset];
    if (!cached || forceRecreate) {
        const auto contributors = asset.CollectStatContributors();
        cached = EntityStats::Create(EntityStats::Contributors(contributors));
    }
    return cached;
}

std::shared_ptr<RangeFloatValue> EntitySO::CreateMaxHealthRange(const EntitySO& asset, float maxHealth,
                                                                bool forceRecreate) {
    if (!asset.isStaticStats()) {
        return std::make_shared<RangeFloatValue>(0.0f, maxHealth);
    }
    auto& cached = s_MaxHealthRangeCache[&asset];
    if (!cached || forceRecreate) {
        // The maximum counts only when the range is made: after a first call with 100, one with
        // 120 still gets 0 to 100 unless forced.
        cached = std::make_shared<RangeFloatValue>(0.0f, maxHealth);
    }
    return cached;
}

void EntitySO::ClearCache(const EntitySO& asset) {
    const auto found = s_EntityStatsCache.find(&asset);
    if (found == s_EntityStatsCache.end()) {
        return;
    }
    // Released before the erase, which destroys the entry that found points to.
    EntityStats::Release(found->second, true, false);
    s_EntityStatsCache.erase(found);
    s_MaxHealthRangeCache.erase(&asset);
}

void EntitySO::ClearCache() {
    for (const auto& [asset, table] : s_EntityStatsCache) {
        EntityStats::Release(table, true, false);
    }
    s_EntityStatsCache.clear();
    s_MaxHealthRangeCache.clear();
}

bool EntitySO::HasCachedStats(const EntitySO& asset) {
    return s_EntityStatsCache.count(&asset) != 0;
}

void EntitySO::Reflect(engine::TypeBuilder<EntitySO>& t) {
    t.Base<ItemSO>();
    t.Field("m_IsStaticStats", &EntitySO::m_IsStaticStats).Protected();
    t.Field("m_VisualBoundsCenter", &EntitySO::m_VisualBoundsCenter).Protected();
    t.Field("m_VisualBoundsExtents", &EntitySO::m_VisualBoundsExtents).Protected();
}

} // namespace Corvane::RPG
