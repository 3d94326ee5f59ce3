#pragma once
#include "core/runtime/Singleton.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "levels/phases/SurferUI.h"

// Holds the level's screens so other components reach them: the perk shop, the runner screen and the
// win and lose screens. No behaviour of its own. The perk shop and the end screens are held by their
// base until their own types join the game.
class UIManager : public Singleton<UIManager> {
public:
    engine::Ref<engine::Behaviour> perkUI;
    engine::Ref<SurferUI> surferUI;
    engine::Ref<engine::Behaviour> winScreen;
    engine::Ref<engine::Behaviour> loseScreen;

    static void Reflect(engine::TypeBuilder<UIManager>& t);
};
