#pragma once
// Runs the built game as a child process: its exit code and everything it printed.
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace engine::test {

class GameProcess {
public:
    // Starts `zr --loopback-only args...` in `workingFolder`, stdout and stderr into one pipe.
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& workingFolder) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::dup2(fds[1], 1);
            ::dup2(fds[1], 2);
            ::close(fds[0]);
            ::close(fds[1]);
            if (::chdir(workingFolder.c_str()) != 0) ::_exit(126);
            // A game a test starts never reaches the network (the country lookup asks an outside service).
            std::vector<std::string> words{ZR_BINARY, "--loopback-only"};
            words.insert(words.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& word : words)
                argv.push_back(word.data());
            argv.push_back(nullptr);
            ::execv(ZR_BINARY, argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        m_Out = fds[0];
    }
    ~GameProcess() {
        if (m_Pid > 0 && !m_Waited) {
            ::kill(m_Pid, SIGKILL);
            Wait();
        }
        if (m_Out >= 0) ::close(m_Out);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return m_Pid; }
    const std::string& output() const { return m_Text; }

    // Reads until the output holds `text` (true) or the game closed its output (false).
    bool ReadUntil(const std::string& text) {
        while (m_Text.find(text) == std::string::npos) {
            if (!ReadSome()) return false;
        }
        return true;
    }

    // Reads the rest and waits for the end: the exit code, or -signal when a signal ended it.
    int Wait() {
        while (ReadSome()) {
        }
        int status = 0;
        while (::waitpid(m_Pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_Waited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

private:
    bool ReadSome() {
        if (m_Out < 0) return false;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(m_Out, buffer, sizeof buffer)) < 0 && errno == EINTR) {
        }
        if (n <= 0) return false;
        m_Text.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t m_Pid = -1;
    int m_Out = -1;
    bool m_Waited = false;
    std::string m_Text;
};

} // namespace engine::test
