#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"

#include <cstdint>

// Applies a sorting order to its object's canvas (override sorting on) the next time it is enabled,
// then removes itself at the end of that frame: for objects lifted above an overlay while they were
// inactive.
class CanvasSortOrderUpdater : public engine::Behaviour {
public:
    std::int32_t SortOrder = 0;

    static void Reflect(engine::TypeBuilder<CanvasSortOrderUpdater>& t);

protected:
    void OnEnable() override;
};
