#pragma once
#include "arena/PvPArenaSO.h"
#include "core/variables/Variable.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"

class UnlockableItemModule;

namespace Corvane::PvP {

class PvPTournamentSO;

// An arena the player chose.
class PvPArenaVariable : public Variable<engine::Ref<PvPArenaSO>> {
public:
    static void Reflect(engine::TypeBuilder<PvPArenaVariable>& t);
};

// The highest unlocked arena of a tournament. Without a tournament it is the initial value. With one,
// the first read without a held arena takes the last unlocked arena of the list (an arena without an
// unlock module counts as unlocked; none when no arena is), and while the asset is enabled every
// arena's unlock moves it to the last unlocked arena again. A load keeps the value it holds.
class CurrentHighestArenaVariable : public PvPArenaVariable {
public:
    using PvPArenaVariable::value;
    engine::Ref<PvPArenaSO> value() const override;

    void OnAfterDeserialize() override {}

    const engine::Ref<PvPTournamentSO>& tournamentSO() const noexcept { return m_TournamentSO; }

    static void Reflect(engine::TypeBuilder<CurrentHighestArenaVariable>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnArenaUnlocked(UnlockableItemModule& module);
    engine::Ref<PvPArenaSO> FindLastUnlockedArena() const;

    engine::Ref<PvPTournamentSO> m_TournamentSO;
};

} // namespace Corvane::PvP
