/*
 * Looks a command up by its lower-cased name and runs the stored action with its text arguments;
 * results go to the output text and the log. The table starts empty, so InitializeCommands or
 * RegisterCommand has to run before RunCommand finds a name. Handlers reach the level through
 * singletons and return early, mostly without a message, when one they need is absent. Speed and
 * Close share _baseTimeScale, which carries the last accepted speed past the closing of the
 * console.
 */
#include "levels/debug/DebugConsoleScreen.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/NumberText.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/player/SceneManager.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "items/CurrencyManager.h"
#include "levels/GameController.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/ZR_LevelController.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "levels/characters/Player.h"
#include "levels/perks/PerkSystem.h"
#include "levels/runner/SurferCharacterController.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The first argument as an int; a missing or malformed one is logged and gives none.
std::optional<int32_t> IntArgument(const std::vector<std::string>& args) {
    std::optional<int32_t> value = args.empty() ? std::nullopt : engine::TryParseInt(args[0]);
    if (!value) engine::Log::Error("DebugConsole: the command needs a whole number");
    return value;
}

// The perk of the shop at the argument's index, or none with the range message printed.
PerkSO* PerkAt(DebugConsoleScreen& console, const std::vector<std::string>& args, PerkSystem*& shop) {
    // The shop is handed out before any check, so the caller has it even when no perk is returned.
    // GivePerk relies on it being non-null whenever a perk comes back.
    shop = PerkSystem::Instance();
    const std::optional<int32_t> index = IntArgument(args);
    if (!index || shop == nullptr) return nullptr;
    // With five perks, 0 to 4 pass, while 5 and -1 print the message, as does an empty slot inside
    // the range. The negative test comes first, so the cast to an unsigned type only sees values
    // it keeps unchanged.
    if (*index < 0 || static_cast<std::size_t>(*index) >= shop->perks.size() ||
        !shop->perks[static_cast<std::size_t>(*index)]) {
        console.OutputAppend("Index was out of range.");
        return nullptr;
    }
    return shop->perks[static_cast<std::size_t>(*index)].get();
}

} // namespace

void DebugConsoleScreen::Start() {
    sceneObject().SetActive(false);
}

void DebugConsoleScreen::OnDisable() {
    if (consoleInput)
        consoleInput->onSubmit().RemoveListener(
            engine::Delegate<void(std::string)>(this, &DebugConsoleScreen::OnSubmit));
}

void DebugConsoleScreen::InitializeCommands() {
    const auto bind = [this](void (DebugConsoleScreen::*method)(const std::vector<std::string>&)) {
        return [this, method](const std::vector<std::string>& args) { (this->*method)(args); };
    };
    RegisterCommand("help", bind(&DebugConsoleScreen::Help), "");
    RegisterCommand("speed", bind(&DebugConsoleScreen::Speed), "Set Timescale");
    RegisterCommand("win", bind(&DebugConsoleScreen::Win), "Invoke OnLevelComplete");
    RegisterCommand("lose", bind(&DebugConsoleScreen::Lose), "Invoke OnLevelFailed");
    RegisterCommand("reload", bind(&DebugConsoleScreen::Reload), "Reload current scene");
    RegisterCommand("nextlvl", bind(&DebugConsoleScreen::NextLevel), "Increase level index");
    RegisterCommand("clear", bind(&DebugConsoleScreen::Clear), "Clear Output");
    RegisterCommand("clip", bind(&DebugConsoleScreen::Clip), "Ignore hurdles and stuff");
    RegisterCommand("checkperk", bind(&DebugConsoleScreen::CheckPerk),
                    "Check description of a perk by index");
    RegisterCommand("giveperk", bind(&DebugConsoleScreen::GivePerk), "Give a perk by index");
    RegisterCommand("checkperkall", bind(&DebugConsoleScreen::CheckPerkAll),
                    "Check descriptions of all perks");
    RegisterCommand("haslvlplayed", bind(&DebugConsoleScreen::HasLevelPlayed),
                    "Check if a hasPlayed from levelAsset is true");
}

void DebugConsoleScreen::RegisterCommand(const std::string& name, Action action,
                                         const std::string& description) {
    const std::string key = Lower(name);
    // The test has to come before the assignment below, which creates the entry. A name registered
    // again, such as "Speed" after "speed", keeps its place and is listed once.
    if (_commands.find(key) == _commands.end()) m_Order.push_back(key);
    _commands[key] = std::move(action);
    _commandDescriptions[key] = description;
}

void DebugConsoleScreen::UnregisterCommand(const std::string& name) {
    const std::string key = Lower(name);
    _commands.erase(key);
    _commandDescriptions.erase(key);
    m_Order.erase(std::remove(m_Order.begin(), m_Order.end(), key), m_Order.end());
}

void DebugConsoleScreen::RunCommand(const std::string& command, const std::vector<std::string>& args) {
    // find is used because operator[] would add an empty action for a mistyped name. The message
    // shows the command as typed, not lower-cased.
    const auto found = _commands.find(Lower(command));
    if (found == _commands.end()) {
        OutputAppend(k_UnknownCommandPrefix + command + k_UnknownCommandSuffix);
        return;
    }
    // The action runs from inside the table, so it must not unregister or replace its own name
    // while it runs.
    found->second(args);
}

void DebugConsoleScreen::OutputAppend(const std::string& text) {
    if (consoleOutput) consoleOutput->text(consoleOutput->text() + text + "\n");
    engine::Log::Info(text);
}

void DebugConsoleScreen::Close() {
    if (consoleInput) {
        consoleInput->text("");
        consoleInput->DeactivateInputField();
    }
    if (_visibility) _visibility->Hide();
    // Uses the speed command's last accepted value, or 1 if there was none, so a test speed lasts
    // after the console closes.
    engine::Time::timeScale(_baseTimeScale);
    if (auto* game = GameController::Instance()) game->Resume();
}

void DebugConsoleScreen::Help(const std::vector<std::string>&) {
    OutputAppend("=== Available Commands ===");
    // RegisterCommand writes a description with each name, so the lookup by operator[] finds an
    // entry and adds none; help itself prints as "help: ".
    for (const std::string& name : m_Order)
        OutputAppend(name + ": " + _commandDescriptions[name]);
}

void DebugConsoleScreen::Speed(const std::vector<std::string>& args) {
    // Without an argument it reports the engine's current scale, which other code may have changed
    // since, not _baseTimeScale.
    if (args.empty()) {
        OutputAppend("Timescale: " + engine::ToText(engine::Time::timeScale()));
        return;
    }
    const std::optional<float> value = engine::TryParseFloat(args[0]);
    if (!value) {
        engine::Log::Error("DebugConsole: speed needs a number");
        return;
    }
    // A negative scale is dropped without a message, while 0 is accepted and freezes scaled time.
    if (*value < 0.0f) return;
    engine::Time::timeScale(*value);
    _baseTimeScale = *value;
}

void DebugConsoleScreen::Win(const std::vector<std::string>&) {
    ZR_LevelController::OnLevelCompleted.Invoke();
}

void DebugConsoleScreen::Lose(const std::vector<std::string>&) {
    ZR_LevelController::OnLevelFailed.Invoke();
}

void DebugConsoleScreen::Reload(const std::vector<std::string>&) {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

void DebugConsoleScreen::NextLevel(const std::vector<std::string>&) {
    auto* game = GameController::Instance();
    if (game != nullptr && game->chapterStorage) game->chapterStorage->GoNextLevel();
}

void DebugConsoleScreen::Clear(const std::vector<std::string>&) {
    if (consoleOutput) consoleOutput->text("");
}

void DebugConsoleScreen::Clip(const std::vector<std::string>& args) {
    const std::optional<int32_t> value = IntArgument(args);
    if (!value) return;
    auto* game = GameController::Instance();
    ZR_LevelController* level = game != nullptr ? game->LevelController() : nullptr;
    Player* hero = level != nullptr ? level->Player() : nullptr;
    // A number other than 0 sets the flag and 0 clears it: "clip 1", then "clip 0". A link missing
    // on the way from game to hero leaves the flag as it was.
    if (hero != nullptr && hero->surferCharacterController)
        hero->surferCharacterController->ignoreObstacles = *value != 0;
}

void DebugConsoleScreen::CheckPerk(const std::vector<std::string>& args) {
    PerkSystem* shop = nullptr;
    if (PerkSO* perk = PerkAt(*this, args, shop)) OutputAppend(perk->name() + " " + perk->description());
}

void DebugConsoleScreen::GivePerk(const std::vector<std::string>& args) {
    PerkSystem* shop = nullptr;
    PerkSO* perk = PerkAt(*this, args, shop);
    if (perk == nullptr) return;
    // The price is credited first because the purchase below keeps its currency check on: for a
    // perk priced 30, 30 tiles are added before BuyPerk runs. Without a currency manager the
    // purchase is still tried, with the balance as it stands.
    if (auto* currencies = CurrencyManager::Instance())
        currencies->Acquire(CurrencyType::Tile, shop->GetPrice(perk), ResourceLocation::None, "");
    shop->BuyPerk(perk, /*isSkipCurrencyCheck=*/false);
}

void DebugConsoleScreen::CheckPerkAll(const std::vector<std::string>&) {
    auto* shop = PerkSystem::Instance();
    if (shop == nullptr) return;
    for (std::size_t i = 0; i < shop->perks.size(); ++i) {
        // Empty slots are skipped but the numbers stay the real indices, so they can be typed
        // after checkperk or giveperk: with slot 1 empty, three slots print as 0 and 2.
        if (const auto& perk = shop->perks[i])
            OutputAppend(std::to_string(i) + ": " + perk->name() + " " + perk->description());
    }
}

void DebugConsoleScreen::HasLevelPlayed(const std::vector<std::string>&) {
    auto* game = GameController::Instance();
    const auto& session = game != nullptr ? game->CurrentSession() : nullptr;
    // The cast gives null for a session whose asset is of another type, and the command then
    // prints nothing.
    const auto* level = session ? dynamic_cast<const ZR_LevelAsset*>(session->levelAsset()) : nullptr;
    if (level == nullptr) return;
    OutputAppend(level->name() + " has played: " + engine::ToText(level->hasPlayed()));
}

void DebugConsoleScreen::Reflect(engine::TypeBuilder<DebugConsoleScreen>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_visibility", &DebugConsoleScreen::_visibility).Private();
    t.Field("consoleInput", &DebugConsoleScreen::consoleInput).Private();
    t.Field("consoleOutput", &DebugConsoleScreen::consoleOutput).Private();
}
