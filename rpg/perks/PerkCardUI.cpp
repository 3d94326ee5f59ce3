/*
 * Switches a perk card on and off and gives it its perk, which is stored before UpdateView runs so
 * that the view reads the new one.
 */
#include "rpg/perks/PerkCardUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "rpg/perks/PerkSO.h"

namespace Corvane::RPG {

void PerkCardUI::Show() {
    sceneObject().SetActive(true);
}

void PerkCardUI::Hide() {
    sceneObject().SetActive(false);
}

void PerkCardUI::SetPerkSO(PerkSO* perk) {
    perkSO(engine::Ref<PerkSO>(perk));
    UpdateView();
}

void PerkCardUI::Reflect(engine::TypeBuilder<PerkCardUI>& t) {
    t.Base<engine::Behaviour>();
}

} // namespace Corvane::RPG
