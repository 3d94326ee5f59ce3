#include "engine/runtime/QuitSignals.h"

#include <unistd.h>

namespace engine {
namespace {

volatile std::sig_atomic_t s_Received = 0;
volatile std::sig_atomic_t s_Quitting = 0;

extern "C" void OnQuitSignal(int signal) {
    if (s_Received != 0 && s_Quitting != 0) {
        // Already quitting and asked again: the user means now. _exit is async-signal-safe.
        ::_exit(QuitSignals::ExitCodeFor(signal));
    }
    // Signals before the quit sequence (two in one frame) all wait for it: the first one names the quit.
    if (s_Received == 0) s_Received = signal;
}

void Install(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Restart interrupted reads and writes: the loop polls the flag, no call needs to fail for it.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &previous);
}

} // namespace

QuitSignals::QuitSignals() {
    s_Received = 0;
    s_Quitting = 0;
    Install(SIGINT, m_PreviousInterrupt);
    Install(SIGTERM, m_PreviousTerminate);
    Install(SIGHUP, m_PreviousHangUp);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &m_PreviousFileSize);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &m_PreviousInterrupt, nullptr);
    sigaction(SIGTERM, &m_PreviousTerminate, nullptr);
    sigaction(SIGHUP, &m_PreviousHangUp, nullptr);
    sigaction(SIGXFSZ, &m_PreviousFileSize, nullptr);
    s_Received = 0;
    s_Quitting = 0;
}

int QuitSignals::received() noexcept {
    return s_Received;
}

void QuitSignals::QuitSequenceStarted() noexcept {
    s_Quitting = 1;
}

} // namespace engine
