/*
 * Registers the authored fields of the plain perk with the type builder; its behaviour sits inline
 * in the header.
 */
#include "rpg/perks/SimplePerkSO.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Sprite.h"

namespace Corvane::RPG {

// Each string repeats its member's name and each field is marked protected as in the class, so a
// renamed member needs both changed.
void SimplePerkSO::Reflect(engine::TypeBuilder<SimplePerkSO>& t) {
    t.Base<PerkSO>();
    t.Field("m_DisplayName", &SimplePerkSO::m_DisplayName).Protected();
    t.Field("m_Description", &SimplePerkSO::m_Description).Protected();
    t.Field("m_Icon", &SimplePerkSO::m_Icon).Protected();
    t.Field("m_RarityType", &SimplePerkSO::m_RarityType).Protected();
    t.Field("m_Cost", &SimplePerkSO::m_Cost).Protected();
    t.Field("m_CostCurrencyType", &SimplePerkSO::m_CostCurrencyType).Protected();
    t.Field("m_ResourceLocationProvider", &SimplePerkSO::m_ResourceLocationProvider).Protected();
    t.Field("m_MaxStacks", &SimplePerkSO::m_MaxStacks).Protected();
}

} // namespace Corvane::RPG
