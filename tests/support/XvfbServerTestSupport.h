#pragma once
#include <optional>
#include <string>
#include <sys/types.h>

namespace engine::windowtest {

// A virtual X server (Xvfb, drawing with Mesa's software OpenGL) for one test: it picks a free
// display number, DISPLAY names it while the server runs, and the server stops with its owner.
class XvfbServer {
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer();

    // False with the reason when Xvfb cannot be started.
    bool Start(std::string& error);
    const std::string& display() const noexcept { return m_Display; }

private:
    pid_t m_Pid = -1;
    std::string m_Display;
    std::optional<std::string> m_PreviousDisplay;
};

} // namespace engine::windowtest
