/*
 * Ticks each item in list order; the pointers must not be null.
 */
#include "bench/PlainLoop.h"

namespace bench {

void TickAll(const std::vector<Tickable*>& items) {
    for (Tickable* item : items) {
        item->Tick();
    }
}

} // namespace bench
