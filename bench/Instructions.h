#pragma once
// Instruction counts for a loaded machine, where times wander: under
// `valgrind --tool=callgrind --collect-atstart=no` only the code inside a CountedRegion is counted, so
// a benchmark's count divided by its iterations is the instructions of its timed work alone
// (scripts/bench-instructions does that). Outside valgrind a region costs a few instructions.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZR_COUNT_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define ZR_COUNT_TOGGLE() ((void)0)
#endif

namespace bench {

class CountedRegion {
public:
    CountedRegion() { ZR_COUNT_TOGGLE(); }
    ~CountedRegion() { ZR_COUNT_TOGGLE(); }
    CountedRegion(const CountedRegion&) = delete;
    CountedRegion& operator=(const CountedRegion&) = delete;
};

} // namespace bench
