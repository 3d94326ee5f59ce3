#pragma once
#include "arena/PvPArenaSO.h"
#include "engine/assets/DataAsset.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Waits.h"

#include <cstdint>
#include <functional>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::PvP {

// Finds an opponent of type T for an arena. The routine form asks at once and reports the answer after
// searchingDuration seconds of game time, so the search screen has something to show; the preparing
// duration is offered to callers and nothing here waits for it. Concrete kinds choose the opponent.
template <class T> class PvPMatchmakingSO : public engine::DataAsset {
public:
    using Predicate = std::function<bool(const T&)>;
    using Callback = std::function<void(const T&)>;

    virtual int32_t searchingDuration() const { return m_SearchingDuration; }
    virtual int32_t preparingMatchDuration() const { return m_PreparingMatchDuration; }

    virtual T FindOpponent(const engine::Ref<PvPArenaSO>& arenaSO, const Predicate& predicate) = 0;
    // The arguments are copied into the routine, so it may outlive the caller's values.
    virtual engine::Routine FindOpponent_CR(engine::Ref<PvPArenaSO> arenaSO, Callback callback,
                                            Predicate predicate) {
        T opponent = FindOpponent(arenaSO, predicate);
        co_yield engine::WaitForSeconds(static_cast<float>(searchingDuration()));
        if (callback) callback(opponent);
    }

    static void Reflect(engine::TypeBuilder<PvPMatchmakingSO>& t) {
        t.template Base<engine::DataAsset>();
        t.Field("m_SearchingDuration", &PvPMatchmakingSO::m_SearchingDuration).Protected();
        t.Field("m_PreparingMatchDuration", &PvPMatchmakingSO::m_PreparingMatchDuration).Protected();
    }

protected:
    PvPMatchmakingSO() = default;

    int32_t m_SearchingDuration = 7;
    int32_t m_PreparingMatchDuration = 7;
};

} // namespace Corvane::PvP
