/*
 * Runs the cheat menu and its panels for adding a perk and setting the hero's health. CheatRoot
 * wires each menu button to a cheat and gives each cheat a callback that reopens the menu, so
 * control goes from menu to panel and back through HideCheat. CheatsAllowed gates the root at
 * Start, and the panels ask it again both when they open and when they act.
 */
#include "levels/debug/Cheats.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Culture.h"
#include "engine/base/NumberText.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "levels/GameController.h"
#include "levels/ZR_LevelController.h"
#include "levels/characters/Character.h"
#include "levels/characters/Player.h"
#include "levels/perks/PerkSystem.h"
#include "services/GlobalGameConfigSO.h"

#include <optional>

namespace {

#ifdef CORVANE_DEBUG
constexpr bool k_DevelopmentBuild = true;
#else
constexpr bool k_DevelopmentBuild = false;
#endif

std::string Trim(const std::string& text) {
    // Text of nothing but whitespace has no first character to keep and gives an empty string.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The perk's asset name without "PerkSO", trimmed.
std::string PerkLabel(const PerkSO& perk) {
    std::string name = perk.name();
    // Searches from the start again after each erase, until no occurrence is left: "PerkSO 7" ends
    // as "7" once trimmed.
    for (auto at = name.find("PerkSO"); at != std::string::npos; at = name.find("PerkSO"))
        name.erase(at, 6);
    return Trim(name);
}

std::string F1(float value) {
    return engine::FormatNumber(value, "F1", *engine::Culture::Current());
}

} // namespace

// --- AbsCheat ----------------------------------------------------------------------------------

bool AbsCheat::CheatsAllowed() {
    const auto* config = Corvane::GameManagement::GlobalGameConfigSO::Instance();
    // A build with CORVANE_DEBUG needs no config; otherwise a missing config means no cheats.
    return k_DevelopmentBuild || (config != nullptr && config->isDevModeEnabled());
}

// Walks from the game to the level to the player, and gives null as soon as one link is missing,
// for example when no level is loaded.
Character* AbsCheat::Hero() {
    auto* game = GameController::Instance();
    ZR_LevelController* level = game != nullptr ? game->LevelController() : nullptr;
    Player* player = level != nullptr ? level->Player() : nullptr;
    return player != nullptr ? player->character.get() : nullptr;
}

void AbsCheat::SetupCheat(std::function<void()> closeCallback) {
    // An empty callback is dropped here because calling an empty std::function throws.
    if (closeCallback) _onCloseCheat.Add(std::move(closeCallback));
}

void AbsCheat::HideCheat() {
    if (_canvas) _canvas->enabled(false);
    // Runs after the panel is hidden; for a cheat wired by CheatRoot this brings the menu back.
    _onCloseCheat.Invoke();
}

void AbsCheat::Reflect(engine::TypeBuilder<AbsCheat>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_canvas", &AbsCheat::_canvas).Protected();
}

// --- CheatAddPerk ------------------------------------------------------------------------------

void CheatAddPerk::Awake() {
    if (_addBtn) _addBtn->onClick().AddListener(this, &CheatAddPerk::AddPerk);
    if (_hideCheatBtn) _hideCheatBtn->onClick().AddListener(this, &CheatAddPerk::HideCheat);
    // The panel starts hidden and appears only through ShowCheat.
    if (_canvas) _canvas->enabled(false);
}

void CheatAddPerk::OnDestroy() {
    if (_addBtn) _addBtn->onClick().RemoveAllListeners();
}

// Returns false when cheats are off, which tells CheatRoot to keep the menu open.
bool CheatAddPerk::ShowCheat() {
    if (!CheatsAllowed()) return false;
    if (_canvas) _canvas->enabled(true);
    // This text does not parse as a number, so pressing the add button without typing does
    // nothing.
    if (_input) _input->text("perkID");
    std::string log;
    if (const auto* shop = PerkSystem::Instance()) {
        for (const auto& perk : shop->perks) {
            // An empty slot in the perk list counts as 0 and is left out, as are perks the player
            // does not own. A perk labelled 7 and held twice gives the line "7: 2".
            const int32_t count = perk ? shop->GetStackCount(perk.get()) : 0;
            if (count > 0) log += PerkLabel(*perk) + ": " + std::to_string(count) + "\n";
        }
    }
    if (_perkLog) _perkLog->text(log);
    return true;
}

// Text that is not a whole number leaves the panel open for another try. A number that matches no
// perk closes it without buying anything.
void CheatAddPerk::AddPerk() {
    if (!CheatsAllowed() || Hero() == nullptr || !_input) return;
    const std::optional<int32_t> number = engine::TryParseInt(Trim(_input->text()));
    if (!number) return;
    if (auto* shop = PerkSystem::Instance()) {
        for (const auto& perk : shop->perks) {
            if (!perk) continue;
            // A perk can be chosen only if its label is a whole number; others give no id and are
            // passed over. The first match ends the search.
            const std::optional<int32_t> id = engine::TryParseInt(PerkLabel(*perk));
            if (id && *id == *number) {
                shop->BuyPerk(perk.get(), /*isSkipCurrencyCheck=*/true);
                break;
            }
        }
    }
    HideCheat();
}

void CheatAddPerk::Reflect(engine::TypeBuilder<CheatAddPerk>& t) {
    t.Base<AbsCheat>();
    t.Field("_input", &CheatAddPerk::_input).Private();
    t.Field("_perkLog", &CheatAddPerk::_perkLog).Private();
    t.Field("_addBtn", &CheatAddPerk::_addBtn).Private();
    t.Field("_hideCheatBtn", &CheatAddPerk::_hideCheatBtn).Private();
}

// --- CheatPlayerCurrentHP ----------------------------------------------------------------------

void CheatPlayerCurrentHP::Awake() {
    if (_setBtn) _setBtn->onClick().AddListener(this, &CheatPlayerCurrentHP::SetHP);
    if (_hideCheatBtn) _hideCheatBtn->onClick().AddListener(this, &CheatPlayerCurrentHP::HideCheat);
    if (_canvas) _canvas->enabled(false);
}

void CheatPlayerCurrentHP::OnDestroy() {
    if (_setBtn) _setBtn->onClick().RemoveAllListeners();
}

// Unlike the perk panel, this one also refuses to open without a hero, since it has no health to
// show.
bool CheatPlayerCurrentHP::ShowCheat() {
    Character* hero = Hero();
    if (!CheatsAllowed() || hero == nullptr) return false;
    if (_canvas) _canvas->enabled(true);
    if (_hpMax) _hpMax->text(F1(hero->GetMaxHealth()));
    if (_input) _input->text(F1(hero->GetCurrentHealth()));
    return true;
}

void CheatPlayerCurrentHP::SetHP() {
    Character* hero = Hero();
    if (!CheatsAllowed() || hero == nullptr || !_input) return;
    const std::optional<float> value = engine::TryParseFloat(Trim(_input->text()));
    if (!value) return;
    // The field is filled from the hero again afterwards, so it shows the health that was stored
    // rather than the text that was typed.
    hero->health().currentHealth(*value);
    _input->text(F1(hero->GetCurrentHealth()));
    HideCheat();
}

void CheatPlayerCurrentHP::Reflect(engine::TypeBuilder<CheatPlayerCurrentHP>& t) {
    t.Base<AbsCheat>();
    t.Field("_input", &CheatPlayerCurrentHP::_input).Private();
    t.Field("_hpMax", &CheatPlayerCurrentHP::_hpMax).Private();
    t.Field("_setBtn", &CheatPlayerCurrentHP::_setBtn).Private();
    t.Field("_hideCheatBtn", &CheatPlayerCurrentHP::_hideCheatBtn).Private();
}

// --- CheatRoot ---------------------------------------------------------------------------------

void CheatRoot::CheatButtonData::Reflect(engine::TypeBuilder<CheatButtonData>& t) {
    t.Field("button", &CheatButtonData::button);
    t.Field("cheat", &CheatButtonData::cheat);
}

void CheatRoot::Start() {
    if (!AbsCheat::CheatsAllowed()) {
        // Nothing has been wired yet at this point, so m_Wired stays false and OnDestroy leaves
        // the buttons' listeners alone.
        sceneObject().SetActive(false);
        return;
    }
    if (_cheatMenuBtn) _cheatMenuBtn->onClick().AddListener(this, &CheatRoot::ShowCheatMenu);
    if (_closeCheatMenuBtn) _closeCheatMenuBtn->onClick().AddListener(this, &CheatRoot::OnClickClose);
    for (const CheatButtonData& entry : _cheatButtons) {
        if (!entry.cheat) continue;
        // The handler keeps its own Ref instead of a reference into _cheatButtons, and tests it at
        // each click because the cheat may be gone by then.
        engine::Ref<AbsCheat> cheat = entry.cheat;
        if (entry.button) {
            entry.button->onClick().AddListener(engine::Delegate<void()>([this, cheat] {
                if (cheat) OnSelectCheat(*cheat);
            }));
        }
        // The cheat stores this callback and may outlive the root, so the callback goes through a
        // Ref as well.
        engine::Ref<CheatRoot> self(this);
        // Done even for an entry without a button, so a cheat opened in another way still returns
        // to the menu.
        cheat->SetupCheat([self] {
            if (self) self->ShowCheatMenu();
        });
    }
    m_Wired = true;
    // Puts the menu and the block into their closed state, however the scene was saved.
    OnClickClose();
}

void CheatRoot::OnDestroy() {
    if (!m_Wired) return;
    if (_cheatMenuBtn) _cheatMenuBtn->onClick().RemoveAllListeners();
    if (_closeCheatMenuBtn) _closeCheatMenuBtn->onClick().RemoveAllListeners();
    for (const CheatButtonData& entry : _cheatButtons)
        if (entry.button) entry.button->onClick().RemoveAllListeners();
}

void CheatRoot::ShowCheatMenu() {
    if (_cheatMenuTrs) _cheatMenuTrs->SetActive(true);
    if (_block) _block->SetActive(true);
}

// Leaves _block as it is, so it stays up while a cheat's panel has replaced the menu; OnClickClose
// is what takes it down.
void CheatRoot::HideCheatMenu() {
    if (_cheatMenuTrs) _cheatMenuTrs->SetActive(false);
}

void CheatRoot::OnClickClose() {
    if (_block) _block->SetActive(false);
    HideCheatMenu();
}

void CheatRoot::OnSelectCheat(AbsCheat& cheat) {
    // The menu gives way only to a cheat that really opened; a refused one leaves it on screen.
    if (cheat.ShowCheat()) HideCheatMenu();
}

void CheatRoot::Reflect(engine::TypeBuilder<CheatRoot>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_cheatMenuBtn", &CheatRoot::_cheatMenuBtn).Private();
    t.Field("_closeCheatMenuBtn", &CheatRoot::_closeCheatMenuBtn).Private();
    t.Field("_cheatMenuTrs", &CheatRoot::_cheatMenuTrs).Private();
    t.Field("_block", &CheatRoot::_block).Private();
    t.Field("_cheatButtons", &CheatRoot::_cheatButtons).Private();
}
