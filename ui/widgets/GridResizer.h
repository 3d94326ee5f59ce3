#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <vector>

// Resizes the listed rectangles so they fit a grid: along the grid's growing axis each becomes its own
// size besides the grid plus one cell and one spacing per active child, plus the grid's paddings.
class GridResizer : public engine::Behaviour {
public:
    struct ResizeInfo {
        engine::Ref<engine::RectTransform> rectTransform;
        // The size the rectangle has besides the grid.
        float initSize = 0.0f;

        static void Reflect(engine::TypeBuilder<ResizeInfo>& t);
    };

    void UpdateSize();

    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    std::vector<ResizeInfo> resizeInfos;

    static void Reflect(engine::TypeBuilder<GridResizer>& t);

private:
    int ActiveChildCount() const;
};
