#pragma once
#include <vector>

namespace bench {

// A plain virtual interface; the loop over it lives in its own file so the compiler cannot see the
// implementation and turn the calls into inlined code.
class Tickable {
public:
    virtual ~Tickable() = default;
    virtual void Tick() = 0;
};

void TickAll(const std::vector<Tickable*>& items);

} // namespace bench
