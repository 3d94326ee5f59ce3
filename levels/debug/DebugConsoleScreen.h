#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class InputField;
class Text;
} // namespace engine
namespace Corvane {
class CanvasGroupVisibility;
}

// A text console of named commands for testing levels (time scale, forced win or loss, scene reload,
// level skip, obstacle clipping, perk inspection and granting). It stays inert in every build: it
// deactivates itself at its first frame and its opening, update and submit do nothing. Its command
// table is what InitializeCommands fills and RunCommand runs; every output line also goes to the log.
class DebugConsoleScreen : public engine::Behaviour {
public:
    using Action = std::function<void(const std::vector<std::string>& args)>;

    static constexpr const char* k_UnknownCommandPrefix = "Unknown command: '";
    static constexpr const char* k_UnknownCommandSuffix = "'. Type 'help' to see available commands.";

    void InitializeCommands();
    // Stored under the lower-cased name, replacing an earlier entry; kept in registration order.
    void RegisterCommand(const std::string& name, Action action, const std::string& description);
    void UnregisterCommand(const std::string& name);
    void RunCommand(const std::string& command, const std::vector<std::string>& args);
    void OutputAppend(const std::string& text);
    void Open() {}
    void Close();

    const std::vector<std::string>& commandNames() const noexcept { return m_Order; }
    float baseTimeScale() const noexcept { return _baseTimeScale; }

    static void Reflect(engine::TypeBuilder<DebugConsoleScreen>& t);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OnSubmit(std::string) {}
    void Help(const std::vector<std::string>& args);
    void Speed(const std::vector<std::string>& args);
    void Win(const std::vector<std::string>& args);
    void Lose(const std::vector<std::string>& args);
    void Reload(const std::vector<std::string>& args);
    void NextLevel(const std::vector<std::string>& args);
    void Clear(const std::vector<std::string>& args);
    void Clip(const std::vector<std::string>& args);
    void CheckPerk(const std::vector<std::string>& args);
    void GivePerk(const std::vector<std::string>& args);
    void CheckPerkAll(const std::vector<std::string>& args);
    void HasLevelPlayed(const std::vector<std::string>& args);

    engine::Ref<Corvane::CanvasGroupVisibility> _visibility;
    engine::Ref<engine::InputField> consoleInput;
    engine::Ref<engine::Text> consoleOutput;
    float _baseTimeScale = 1.0f;
    std::map<std::string, Action> _commands;
    std::map<std::string, std::string> _commandDescriptions;
    std::vector<std::string> m_Order; // the names in registration order
};
