#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <functional>
#include <string>
#include <vector>

class Character;
namespace engine {
class Button;
class Canvas;
class InputField;
class SceneObject;
class Text;
} // namespace engine

// The on-screen cheat menu and its panels. They act only in developer mode or a development build
// (CORVANE_DEBUG): elsewhere the menu deactivates itself at its first frame and the panels change
// nothing, so a shipped build cannot add perks or set health.
class AbsCheat : public engine::Behaviour {
public:
    // Developer mode or a development build.
    static bool CheatsAllowed();

    // Opens the panel; false when it cannot open.
    virtual bool ShowCheat() = 0;
    virtual void SetupCheat(std::function<void()> closeCallback);
    // Disables the canvas and raises the close event.
    void HideCheat();

    static void Reflect(engine::TypeBuilder<AbsCheat>& t);

protected:
    // The hero of the running level, or none.
    static Character* Hero();

    engine::Event<> _onCloseCheat = engine::Event<>::WithEmptyHandler();
    engine::Ref<engine::Canvas> _canvas;
};

// Buys a perk of the level's perk shop by the number its asset name holds ("12PerkSO" is 12), without
// paying; the panel lists the perks bought so far.
class CheatAddPerk : public AbsCheat {
public:
    bool ShowCheat() override;
    void AddPerk();

    static void Reflect(engine::TypeBuilder<CheatAddPerk>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::InputField> _input;
    engine::Ref<engine::Text> _perkLog;
    engine::Ref<engine::Button> _addBtn;
    engine::Ref<engine::Button> _hideCheatBtn;
};

// Sets the hero's current health (kept in its range by the health itself).
class CheatPlayerCurrentHP : public AbsCheat {
public:
    bool ShowCheat() override;
    void SetHP();

    static void Reflect(engine::TypeBuilder<CheatPlayerCurrentHP>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::InputField> _input;
    engine::Ref<engine::Text> _hpMax;
    engine::Ref<engine::Button> _setBtn;
    engine::Ref<engine::Button> _hideCheatBtn;
};

// The menu: a button opens the list of cheats, each entry opens its panel (the list hides while the
// input blocker stays), closing a panel brings the list back. It starts closed.
class CheatRoot : public engine::Behaviour {
public:
    struct CheatButtonData {
        engine::Ref<engine::Button> button;
        engine::Ref<AbsCheat> cheat;

        static void Reflect(engine::TypeBuilder<CheatButtonData>& t);
    };

    void ShowCheatMenu();
    void HideCheatMenu();
    void OnClickClose();
    void OnSelectCheat(AbsCheat& cheat);

    static void Reflect(engine::TypeBuilder<CheatRoot>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _cheatMenuBtn;
    engine::Ref<engine::Button> _closeCheatMenuBtn;
    engine::Ref<engine::SceneObject> _cheatMenuTrs;
    engine::Ref<engine::SceneObject> _block;
    std::vector<CheatButtonData> _cheatButtons;
    bool m_Wired = false; // run time
};
