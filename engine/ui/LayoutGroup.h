#pragma once
#include "engine/base/Enum.h"
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/LayoutElementInterface.h"
#include "engine/ui/LayoutMath.h"

namespace engine {

class RectTransform;

// Places its active children that take part in layout. Layout runs in two passes per axis:
// children's sizes are gathered bottom-up (CalculateLayoutInput*), then this rectangle's children
// are placed top-down (SetLayout*). LayoutRebuilder runs the passes.
class LayoutGroup : public Behaviour, public ILayoutElement {
public:
    static void Reflect(TypeBuilder<LayoutGroup>& t);
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return m_Totals[0].min; }
    float preferredWidth() const override { return m_Totals[0].preferred; }
    float flexibleWidth() const override { return m_Totals[0].flexible; }
    float minHeight() const override { return m_Totals[1].min; }
    float preferredHeight() const override { return m_Totals[1].preferred; }
    float flexibleHeight() const override { return m_Totals[1].flexible; }

    void CalculateLayoutInputHorizontal() override { Gather(0); }
    void CalculateLayoutInputVertical() override { Gather(1); }
    virtual void SetLayoutHorizontal() { Arrange(0); }
    virtual void SetLayoutVertical() { Arrange(1); }
    // The children laid out, in order.
    std::vector<RectTransform*> rectChildren() const;

protected:
    virtual LayoutTotals ComputeTotals(const std::vector<LayoutChild>& children, int axis) = 0;
    virtual void Place(std::vector<LayoutChild>& children, int axis) = 0;
    Vector2 ownSize() const;

private:
    void Gather(int axis);
    void Arrange(int axis);
    std::vector<LayoutChild> Collect(std::vector<RectPlacement>& placements) const;
    LayoutTotals m_Totals[2];
};

// Stacks children left to right (horizontal) or top to bottom (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}
    LayoutTotals ComputeTotals(const std::vector<LayoutChild>& children, int axis) override;
    void Place(std::vector<LayoutChild>& children, int axis) override;

private:
    LinearLayoutSettings Settings() const;
    bool m_Vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Reflect(TypeBuilder<HorizontalLayoutGroup>& t);
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Reflect(TypeBuilder<VerticalLayoutGroup>& t);
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Places children in cells of one size, row by row or column by column from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Reflect(TypeBuilder<GridLayoutGroup>& t);
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

protected:
    LayoutTotals ComputeTotals(const std::vector<LayoutChild>& children, int axis) override;
    void Place(std::vector<LayoutChild>& children, int axis) override;

private:
    GridLayoutSettings Settings() const;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };
ZR_ENUM(FitMode, "engine::FitMode", Unconstrained, MinSize, PreferredSize)

// Sizes its own rectangle to its layout's min or preferred size.
class ContentSizeFitter : public Behaviour {
public:
    static void Reflect(TypeBuilder<ContentSizeFitter>& t);
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayoutHorizontal();
    void SetLayoutVertical();
};

// Runs layout on a subtree at once. Otherwise layout runs in the render phase, only for what was marked
// since: a change of a rectangle's size, of a text or an image, of children or their order, of an
// active flag or of the components on an object marks the layout it belongs to (the topmost of the
// rectangle and its ancestors that have a layout group) for rebuild.
struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds the marked layouts under active canvases; returns how many were rebuilt.
    static int RebuildMarked();
    // Layouts RebuildMarked has rebuilt since the process started.
    static int rebuiltCount();
};

} // namespace engine
