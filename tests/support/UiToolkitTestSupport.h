#pragma once
// Helpers shared by the UI toolkit tests: event recording and action scripts run through the frame loop.
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "ui/visibility/IUIVisibilityController.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace uitest {

// Records "<name>@<frame>" for every raise, in order.
class EventLog {
public:
    void Record(const std::string& name) {
        m_Entries.push_back(name + "@" + std::to_string(engine::Time::frameCount()));
    }
    std::function<void()> Recorder(std::string name) {
        return [this, name = std::move(name)] { Record(name); };
    }
    void Attach(Corvane::IUIVisibilityController& controller, const std::string& prefix = "") {
        controller.GetOnStartShowEvent().Subscribe(Recorder(prefix + "startShow"));
        controller.GetOnEndShowEvent().Subscribe(Recorder(prefix + "endShow"));
        controller.GetOnStartHideEvent().Subscribe(Recorder(prefix + "startHide"));
        controller.GetOnEndHideEvent().Subscribe(Recorder(prefix + "endHide"));
    }
    std::string str() const {
        std::string out;
        for (const auto& entry : m_Entries) {
            out += (out.empty() ? "" : " ") + entry;
        }
        return out;
    }
    void clear() { m_Entries.clear(); }

private:
    std::vector<std::string> m_Entries;
};

// Runs a script of space-separated tokens: a number runs that many frames of `delta` seconds; any other
// token is looked up in `actions` (an unknown token fails the test).
inline void RunScript(engine::testing::World& world, const std::string& script,
                      const std::map<std::string, std::function<void()>>& actions, double delta) {
    std::istringstream in(script);
    std::string token;
    while (in >> token) {
        if (std::isdigit(static_cast<unsigned char>(token[0]))) {
            world.Step(std::stoi(token), delta);
        } else if (auto it = actions.find(token); it != actions.end()) {
            SCOPED_TRACE("at " + token);
            it->second();
        } else {
            ADD_FAILURE() << "unknown script token " << token;
        }
    }
}

// The contract's four operations as script actions.
inline std::map<std::string, std::function<void()>> ContractActions(Corvane::IUIVisibilityController& c) {
    return {{"Show", [&c] { c.Show(); }},
            {"Hide", [&c] { c.Hide(); }},
            {"ShowImmediately", [&c] { c.ShowImmediately(); }},
            {"HideImmediately", [&c] { c.HideImmediately(); }}};
}

// An object that starts inactive, so fields can be set before its components' creation hooks run.
inline engine::SceneObject& InactiveObject(const std::string& name, engine::Transform* parent = nullptr) {
    engine::SceneObject& object = engine::SceneObject::Create(name, parent);
    object.SetActive(false);
    return object;
}

} // namespace uitest
