#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Corvane::RPG {

class PerkSO;

// One card slot of the perk picker's screen.
class PerkCardUI : public engine::Behaviour {
public:
    virtual PerkSO* perkSO() const { return m_PerkSO.get(); }
    virtual void perkSO(engine::Ref<PerkSO> perk) { m_PerkSO = std::move(perk); }
    // Activate and deactivate the card's scene object.
    virtual void Show();
    virtual void Hide();
    virtual void SetPerkSO(PerkSO* perk);
    virtual void UpdateView() {}
    virtual void Highlight() = 0;
    virtual void Unhighlight() = 0;

    static void Reflect(engine::TypeBuilder<PerkCardUI>& t);

private:
    engine::Ref<PerkSO> m_PerkSO;
};

} // namespace Corvane::RPG
