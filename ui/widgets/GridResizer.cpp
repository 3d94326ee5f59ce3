/*
 * Computes the length a grid needs for its active children and writes it to the listed rectangles,
 * on the axis chosen by the grid's constraint. UpdateSize does the work on request and takes the
 * child count from ActiveChildCount.
 */
#include "ui/widgets/GridResizer.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

#include <algorithm>

void GridResizer::UpdateSize() {
    const engine::GridLayoutGroup& grid = *gridLayoutGroup;
    const int n = ActiveChildCount();
    // There is one gap fewer than there are cells; the floor at zero keeps an empty grid from
    // subtracting a spacing.
    const auto m = static_cast<float>(std::max(n - 1, 0));
    const auto count = static_cast<float>(n);
    // Every active child counts as one row (fixed columns) or one column (fixed rows); the grid's own
    // constraint count is not used.
    switch (grid.constraint) {
    case engine::GridConstraint::FixedColumnCount:
        for (const ResizeInfo& info : resizeInfos) {
            // With initSize 40, cells 100 high, spacing 10, paddings of 5 and 5 and three active
            // children, this is 40 + 300 + 20 + 10 = 370.
            const float height = info.initSize + grid.cellSize.y * count + grid.spacing.y * m +
                                 grid.padding.top + grid.padding.bottom;
            // Only the height changes; the width is read back and kept.
            info.rectTransform->sizeDelta(engine::Vector2(info.rectTransform->sizeDelta().x, height));
        }
        break;
    case engine::GridConstraint::FixedRowCount:
        for (const ResizeInfo& info : resizeInfos) {
            const float width = info.initSize + grid.cellSize.x * count + grid.spacing.x * m +
                                grid.padding.right + grid.padding.left;
            info.rectTransform->sizeDelta(engine::Vector2(width, info.rectTransform->sizeDelta().y));
        }
        break;
    // With another constraint neither axis is chosen, so the rectangles keep their size.
    default:
        engine::Log::Error("I don't handle other cases");
        break;
    }
}

// Counted afresh on each call, so UpdateSize has to run again after children are added, removed,
// shown or hidden.
int GridResizer::ActiveChildCount() const {
    const auto& children = gridLayoutGroup->transform().children();
    return static_cast<int>(
        std::count_if(children.begin(), children.end(), [](const engine::Transform* child) {
            return child->sceneObject().activeInHierarchy();
        }));
}

void GridResizer::ResizeInfo::Reflect(engine::TypeBuilder<ResizeInfo>& t) {
    t.Field("rectTransform", &ResizeInfo::rectTransform);
    t.Field("initSize", &ResizeInfo::initSize);
}

void GridResizer::Reflect(engine::TypeBuilder<GridResizer>& t) {
    t.Base<engine::Behaviour>();
    t.Method("UpdateSize", &GridResizer::UpdateSize);
    t.Field("gridLayoutGroup", &GridResizer::gridLayoutGroup);
    t.Field("resizeInfos", &GridResizer::resizeInfos);
}
