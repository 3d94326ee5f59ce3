/*
 * Places and scales the active children as a centred grid each time UpdateView is called.
 * UpdateView rebuilds the cell list and splits it into rows, and PlaceRow positions one row by
 * indexing into that list, so the list must be current before any row is placed.
 */
#include "ui/widgets/ScaleGridLayoutGroup.h"

#include "core/helpers/TransformExt.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

#include <cmath>
#include <cstddef>

void ScaleGridLayoutGroup::UpdateView() {
    cells.clear();
    for (engine::Transform* child : Corvane::Utils::TransformExt::GetChildren(transform())) {
        if (child->sceneObject().activeInHierarchy()) {
            cells.emplace_back(child);
        }
    }
    // With no column there is no row to fill: the row count would never be reached.
    if (fixedColumn < 1) {
        engine::Log::Error("ScaleGridLayoutGroup on \"" + name() + "\" needs at least one column, has " +
                           std::to_string(fixedColumn));
        return;
    }
    const int total = static_cast<int>(cells.size());
    // The division is done in floats so that a part-filled row counts: 7 cells in 3 columns give
    // 2.33, rounded up to 3 rows.
    const auto rows =
        static_cast<int>(std::ceil(static_cast<float>(total) / static_cast<float>(fixedColumn)));
    for (int row = 0; row < rows; ++row) {
        // For 7 cells in 3 columns this runs 7, 4, 1: two full rows, then one of 7 % 3 = 1. The
        // remainder is used only for a part-filled row, so it is never zero there.
        const int left = total - row * fixedColumn;
        PlaceRow(row, left >= fixedColumn ? fixedColumn : total % fixedColumn);
    }
}

void ScaleGridLayoutGroup::PlaceRow(int row, int cellsInRow) {
    const engine::Vector2 origin = rectTransform().anchoredPosition();
    const float bottom = rectTransform().offsetMin().y;
    // Half the row's width to the left of the centre: with spacing 100, three cells start at -100
    // and end at +100, and a single cell sits at 0, before the origin and offset are added.
    const float firstX =
        origin.x + (startingPointOffset.x - (static_cast<float>(cellsInRow) * 0.5f - 0.5f) * spacing.x);
    // The offset is subtracted here but added for x, so a positive startingPointOffset moves the
    // cells right and down.
    const float y = origin.y - bottom - startingPointOffset.y - spacing.y * static_cast<float>(row);
    for (int column = 0; column < cellsInRow; ++column) {
        // Cells are stored row by row: with 3 columns, row 1 and column 2 is index 5.
        engine::Transform& cell = *cells[static_cast<std::size_t>(column + row * fixedColumn)];
        cell.localScale(engine::Vector3(cellScale, cellScale, cellScale));
        // A child without a rectangle transform is scaled but not moved.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&cell)) {
            rect->anchoredPosition(engine::Vector2(firstX + spacing.x * static_cast<float>(column), y));
        }
    }
}

// Cast once on first use and then reused; this object's own transform has to be a RectTransform.
engine::RectTransform& ScaleGridLayoutGroup::rectTransform() {
    if (!_rectTransform) {
        _rectTransform =
            engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
    }
    return *_rectTransform;
}

void ScaleGridLayoutGroup::Reflect(engine::TypeBuilder<ScaleGridLayoutGroup>& t) {
    t.Base<engine::Behaviour>();
    t.Method("UpdateView", &ScaleGridLayoutGroup::UpdateView);
    t.Field("cells", &ScaleGridLayoutGroup::cells).NotSerialized();
    t.Field("cellScale", &ScaleGridLayoutGroup::cellScale);
    t.Field("spacing", &ScaleGridLayoutGroup::spacing);
    t.Field("startingPointOffset", &ScaleGridLayoutGroup::startingPointOffset);
    t.Field("fixedColumn", &ScaleGridLayoutGroup::fixedColumn);
    t.Field("_rectTransform", &ScaleGridLayoutGroup::_rectTransform).Private().NotSerialized();
}
