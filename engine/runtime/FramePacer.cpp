/*
 * Paces frames against a due time that advances one frame length per wait.
 */
#include "engine/runtime/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::Clocks FramePacer::SystemClocks() {
    return {[] { return Clock::now(); },
            [](Clock::time_point until) { std::this_thread::sleep_until(until); }};
}

FramePacer::FramePacer(double frameSeconds, Clocks clocks)
    : m_Length(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds))),
      m_Clocks(std::move(clocks)), m_Next(m_Clocks.now()) {}

void FramePacer::WaitForNextFrame() {
    m_Next += m_Length;
    const Clock::time_point now = m_Clocks.now();
    if (now < m_Next) {
        m_Clocks.sleepUntil(m_Next);
    } else if (now - m_Next > m_Length) {
        m_Next = now;
    }
}

} // namespace engine
