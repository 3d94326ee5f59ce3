/*
 * Keeps three views of the won effects in step: the saved record of guids and levels, the runtime
 * list of assets, and a guid table built from the list of all effects. A load goes from the record
 * through the table to the runtime list; winning an effect goes the other way and adds to list and
 * record together. The table is filled by Load, so the methods that win an effect call data()
 * before they ask IsKnown.
 */
#include "rpg/effects/PersistentCombatEffectsSO.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "items/ItemSOExtensions.h"
#include "items/UpgradableItemModule.h"
#include "rpg/effects/CombatEffectDataSO.h"
#include "rpg/effects/CombatEffectListSO.h"

#include <algorithm>
#include <exception>

namespace Corvane::RPG {

void PersistentCombatEffectsSO::Load() {
    SavedDataSO<PersistentCombatEffectsData>::Load();
    RebuildTable();
    // Emptied before the refill, or a second load would append the same effects again.
    if (_persistentEffectsList) {
        _persistentEffectsList->Clear();
    }
    const PersistentCombatEffectsData& record = *m_Data;
    // A copy: listeners of the list may change the record while it is rebuilt.
    const std::vector<std::string> ids = record.PersistentEffectIds;
    for (const std::string& guid : ids) {
        CombatEffectDataSO* asset = FindEffect(guid);
        if (asset == nullptr) {
            engine::Log::Warning(guid + " not found");
            continue;
        }
        // The level is set before the asset enters the list, so a listener that reacts to the
        // addition already sees the restored level.
        RestoreLevel(*asset, record);
        AddEffectToList(asset);
    }
}

// The table is cleared even when there is no list of all effects. Nothing is known then: Load
// skips the saved guids with a warning, and new effects are refused.
void PersistentCombatEffectsSO::RebuildTable() {
    _idToEffectTable.clear();
    const CombatEffectListSO* all = _allEffectsList.get();
    if (all == nullptr) {
        return;
    }
    for (const engine::Ref<CombatEffectDataSO>& asset : *all) {
        if (!asset) {
            continue;
        }
        const auto [entry, added] = _idToEffectTable.emplace(asset->guid(), asset);
        // The first asset listed under a guid keeps it. The same asset listed twice passes
        // silently; only a different asset under a taken guid is reported.
        if (!added && entry->second != asset) {
            engine::Log::Error("PersistentCombatEffectsSO \"" + name() + "\": the effects \"" +
                               entry->second->name() + "\" and \"" + asset->name() + "\" share the guid \"" +
                               asset->guid() + "\"; \"" + asset->name() + "\" is left out");
        }
    }
}

CombatEffectDataSO* PersistentCombatEffectsSO::FindEffect(const std::string& guid) const {
    const auto found = _idToEffectTable.find(guid);
    return found == _idToEffectTable.end() ? nullptr : found->second.get();
}

// Compares guids only, so a second asset object that carries a listed guid counts as known too.
bool PersistentCombatEffectsSO::IsKnown(const CombatEffectDataSO& asset) const {
    return _idToEffectTable.find(asset.guid()) != _idToEffectTable.end();
}

void PersistentCombatEffectsSO::AddEffectToList(CombatEffectDataSO* asset) {
    if (_persistentEffectsList) {
        _persistentEffectsList->Add(engine::Ref<CombatEffectDataSO>(asset));
    }
}

void PersistentCombatEffectsSO::AddPersistentffect(CombatEffectDataSO* asset) {
    if (asset == nullptr) {
        return;
    }
    const std::shared_ptr<PersistentCombatEffectsData> record = data();
    if (!IsKnown(*asset)) {
        engine::Log::Warning(asset->guid() + " not found");
        return;
    }
    AddEffectToList(asset);
    record->PersistentEffectIds.push_back(asset->guid());
}

bool PersistentCombatEffectsSO::TryAddOrUpgradePersistentEffect(CombatEffectDataSO* asset) {
    if (asset == nullptr) {
        return false;
    }
    // Reading the record loads it (and the table) when nothing has yet.
    const std::shared_ptr<PersistentCombatEffectsData> record = data();
    if (!IsKnown(*asset)) {
        engine::Log::Warning(asset->guid() + " not found");
        return false;
    }
    const std::vector<std::string>& ids = record->PersistentEffectIds;
    // The runtime list decides when one is assigned; otherwise the guids in the record do. With no
    // list and a record holding "a" and "b", winning "b" counts as an upgrade and winning "c" as a
    // new effect.
    const bool won = _persistentEffectsList
                         ? _persistentEffectsList->Contains(engine::Ref<CombatEffectDataSO>(asset))
                         : std::find(ids.begin(), ids.end(), asset->guid()) != ids.end();
    bool result = true;
    if (won) {
        // Winning it again upgrades it one level, paying the upgrade's requirements.
        result = ItemSOExtensions::TryUpgrade(*asset, true);
    } else {
        AddEffectToList(asset);
        record->PersistentEffectIds.push_back(asset->guid());
    }
    // A refused upgrade skips both the level and the disk write, and the caller gets false.
    if (result) {
        RememberLevel(*asset);
        // The claim that led here has already been paid for; a crash now must not lose the effect.
        WriteToDisk();
    }
    return result;
}

// Uses m_Data directly, so the record must have been loaded by the caller. An effect without an
// upgrade module gets no entry.
void PersistentCombatEffectsSO::RememberLevel(CombatEffectDataSO& asset) {
    if (const auto module = asset.GetModule<UpgradableItemModule>()) {
        m_Data->PersistentEffectLevels[asset.guid()] = module->upgradeLevel();
    }
}

// An effect with no saved level keeps the level its asset has at that moment; it is not reset.
void PersistentCombatEffectsSO::RestoreLevel(CombatEffectDataSO& asset,
                                             const PersistentCombatEffectsData& record) const {
    const auto level = record.PersistentEffectLevels.find(asset.guid());
    if (level == record.PersistentEffectLevels.end()) {
        return;
    }
    if (const auto module = asset.GetModule<UpgradableItemModule>()) {
        module->upgradeLevel(level->second);
    }
}

// A failed save is logged and not passed on, so the caller still reports the effect as won. The
// preference store is flushed in either case.
void PersistentCombatEffectsSO::WriteToDisk() {
    try {
        Save();
    } catch (const std::exception& error) {
        engine::Log::Error(
            "PersistentCombatEffectsSO \"" + name() +
            "\": the won effect could not be saved now; it stays in memory for the next save (" +
            error.what() + ")");
    }
    // The store reports its own failures.
    engine::Prefs::Save();
}

void PersistentCombatEffectsSO::Reflect(engine::TypeBuilder<PersistentCombatEffectsSO>& t) {
    t.Base<SavedDataSO<PersistentCombatEffectsData>>();
    t.Field("_allEffectsList", &PersistentCombatEffectsSO::_allEffectsList).Private();
    t.Field("_persistentEffectsList", &PersistentCombatEffectsSO::_persistentEffectsList).Private();
}

} // namespace Corvane::RPG
