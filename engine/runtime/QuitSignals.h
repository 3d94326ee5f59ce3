#pragma once
#include <csignal>

namespace engine {

// SIGINT and SIGTERM while the player runs: the first only asks the frame loop to quit (the handler
// sets a flag, the loop notices it between frames and runs the normal quit sequence); a second one,
// while that sequence runs, ends the process at once with 128 + the signal. The previous handlers
// come back when the object ends.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    // The first quit signal received, or 0.
    static int received() noexcept;
    // The process exit code of a run ended by `signal`: 128 + its number.
    static constexpr int ExitCodeFor(int signal) noexcept { return 128 + signal; }

private:
    struct sigaction m_PreviousInterrupt {};
    struct sigaction m_PreviousTerminate {};
};

} // namespace engine
