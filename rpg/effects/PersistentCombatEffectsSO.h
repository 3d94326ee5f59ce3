#pragma once
#include "core/persistence/SavedDataSO.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "rpg/effects/PersistentCombatEffectsData.h"

#include <string>
#include <unordered_map>

namespace Corvane::RPG {

class CombatEffectDataSO;
class CombatEffectListSO;

// The lasting effects won in the skill tree. The record (guids in the order won, with their upgrade
// levels) is the stored truth; the persistent list is rebuilt from it at every load against the list of
// every effect that can become lasting. A saved guid that is no longer in that list is skipped with a
// warning but kept in the record, so an update that removed an asset loses nothing for good.
class PersistentCombatEffectsSO : public SavedDataSO<PersistentCombatEffectsData> {
public:
    void Load() override;

    // Adds the effect even when it was won before (it is then listed twice). Nothing is saved.
    virtual void AddPersistentffect(CombatEffectDataSO* asset);
    // A new effect is added to the list and the record; one already won is upgraded one level. A
    // success is written to disk at once (the save file, then the preference store).
    virtual bool TryAddOrUpgradePersistentEffect(CombatEffectDataSO* asset);
    virtual void AddEffectToList(CombatEffectDataSO* asset);

    const engine::Ref<CombatEffectListSO>& allEffectsList() const noexcept { return _allEffectsList; }
    void allEffectsList(engine::Ref<CombatEffectListSO> value) { _allEffectsList = std::move(value); }
    const engine::Ref<CombatEffectListSO>& persistentEffectsList() const noexcept {
        return _persistentEffectsList;
    }
    void persistentEffectsList(engine::Ref<CombatEffectListSO> value) {
        _persistentEffectsList = std::move(value);
    }
    // The effect listed under the guid, or none.
    CombatEffectDataSO* FindEffect(const std::string& guid) const;

    static void Reflect(engine::TypeBuilder<PersistentCombatEffectsSO>& t);

private:
    void RebuildTable();
    bool IsKnown(const CombatEffectDataSO& asset) const;
    void RememberLevel(CombatEffectDataSO& asset);
    void RestoreLevel(CombatEffectDataSO& asset, const PersistentCombatEffectsData& record) const;
    void WriteToDisk();

    engine::Ref<CombatEffectListSO> _allEffectsList;
    engine::Ref<CombatEffectListSO> _persistentEffectsList;
    std::unordered_map<std::string, engine::Ref<CombatEffectDataSO>> _idToEffectTable;
};

} // namespace Corvane::RPG
