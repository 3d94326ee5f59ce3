/*
 * Registers the helper types one by one with the engine when RegisterCoreHelperTypes is called. A
 * new content type of this group needs its own line here and the header that defines it.
 */
#include "core/helpers/CoreHelperTypes.h"

#include "core/helpers/ScreenShotHelper.h"
#include "core/helpers/TestCombatEffectDataSerializing.h"
#include "core/helpers/TransformConstraint.h"
#include "engine/anim/ParentConstraint.h"
#include "rpg/ICombatEffectData.h"

void RegisterCoreHelperTypes() {
    engine::Register<TransformConstraint>();
    engine::Register<Axis>();
    engine::Register<engine::ConstraintSource>();
    engine::Register<engine::ParentConstraint>();
    engine::Register<Corvane::EditorUtil::ScreenShotHelper::ScreenShotConfiguration>();
    engine::Register<Corvane::EditorUtil::ScreenShotHelper>();
    engine::Register<Corvane::RPG::ICombatEffectData>();
    engine::Register<TestCombatEffectDataSerializing>();
}
