#include "tests/support/XvfbServerTestSupport.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::windowtest {

bool XvfbServer::Start(std::string& error) {
    // Mesa's shader-cache thread may still be writing when the process ends, and LeakSanitizer's
    // exit check then crashes stopping it; the tests (and the games they start) compile without it.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    int fds[2];
    if (pipe(fds) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    m_Pid = fork();
    if (m_Pid < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    if (m_Pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x1024x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // Xvfb writes the display number it took once it accepts clients.
    std::string number;
    pollfd reader{fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&reader, 1, 15000) > 0) {
        char buffer[16];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (number.empty() || number.find('\n') == std::string::npos) {
        error = "Xvfb did not start (is the xvfb package installed?)";
        return false;
    }
    m_Display = ":" + number.substr(0, number.find('\n'));
    if (const char* previous = std::getenv("DISPLAY")) m_PreviousDisplay = previous;
    setenv("DISPLAY", m_Display.c_str(), 1);
    return true;
}

XvfbServer::~XvfbServer() {
    if (m_Pid > 0) {
        kill(m_Pid, SIGTERM);
        int status = 0;
        waitpid(m_Pid, &status, 0);
    }
    if (m_PreviousDisplay) {
        setenv("DISPLAY", m_PreviousDisplay->c_str(), 1);
    } else if (!m_Display.empty()) {
        unsetenv("DISPLAY");
    }
}

} // namespace engine::windowtest
