#pragma once
#include "core/runtime/Singleton.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

// Holds the level's screens so other components reach them: the perk shop, the runner screen and the
// win and lose screens. No behaviour of its own. The screens are held by their base until their own
// types join the game.
class UIManager : public Singleton<UIManager> {
public:
    engine::Ref<engine::Behaviour> perkUI;
    engine::Ref<engine::Behaviour> surferUI;
    engine::Ref<engine::Behaviour> winScreen;
    engine::Ref<engine::Behaviour> loseScreen;

    static void Reflect(engine::TypeBuilder<UIManager>& t);
};
