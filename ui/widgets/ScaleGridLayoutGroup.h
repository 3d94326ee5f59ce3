#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <vector>

// Lays its active children out in rows of fixedColumn cells, each row centred under this object's
// anchored position (plus startingPointOffset) and the rows going down by spacing.y; every cell is
// scaled by cellScale.
class ScaleGridLayoutGroup : public engine::Behaviour {
public:
    void UpdateView();

    std::vector<engine::Ref<engine::Transform>> cells;
    float cellScale = 1.0f;
    engine::Vector2 spacing;
    engine::Vector2 startingPointOffset;
    std::int32_t fixedColumn = 1;

    static void Reflect(engine::TypeBuilder<ScaleGridLayoutGroup>& t);

private:
    engine::RectTransform& rectTransform();
    void PlaceRow(int row, int cellsInRow);

    engine::Ref<engine::RectTransform> _rectTransform;
};
