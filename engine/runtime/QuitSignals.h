#pragma once
#include <csignal>

namespace engine {

// SIGINT, SIGTERM and SIGHUP (the terminal or session closed) while the player runs: a signal only
// asks the frame loop to quit (the handler sets a flag, the loop notices it between frames and runs
// the normal quit sequence), however many arrive before that sequence starts. Only a signal that
// arrives while the sequence runs, after an earlier one, ends the process at once with 128 + the
// signal. SIGXFSZ is ignored meanwhile, so a write past the file size limit fails with EFBIG like any
// other write error instead of killing the game mid-save. The previous handlers come back when the
// object ends.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    // The first quit signal received, or 0.
    static int received() noexcept;
    // The player calls it as the quit sequence starts: from then on a further signal ends the game.
    static void QuitSequenceStarted() noexcept;
    // The process exit code of a run ended by `signal`: 128 + its number.
    static constexpr int ExitCodeFor(int signal) noexcept { return 128 + signal; }

private:
    struct sigaction m_PreviousInterrupt {};
    struct sigaction m_PreviousTerminate {};
    struct sigaction m_PreviousHangUp {};
    struct sigaction m_PreviousFileSize {};
};

} // namespace engine
