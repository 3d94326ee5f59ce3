#pragma once
#include <vector>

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
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return totals_[0].min; }
    float preferredWidth() const override { return totals_[0].preferred; }
    float flexibleWidth() const override { return totals_[0].flexible; }
    float minHeight() const override { return totals_[1].min; }
    float preferredHeight() const override { return totals_[1].preferred; }
    float flexibleHeight() const override { return totals_[1].flexible; }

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
    LayoutTotals totals_[2];
};

// Stacks children left to right (horizontal) or top to bottom (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    LayoutTotals ComputeTotals(const std::vector<LayoutChild>& children, int axis) override;
    void Place(std::vector<LayoutChild>& children, int axis) override;

private:
    LinearLayoutSettings Settings() const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Places children in cells of one size, row by row or column by column from a corner.
class GridLayoutGroup : public LayoutGroup {
public:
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

// Sizes its own rectangle to its layout's min or preferred size.
class ContentSizeFitter : public Behaviour {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayoutHorizontal();
    void SetLayoutVertical();
};

// Runs layout on a subtree at once (otherwise it runs every frame after LateUpdate).
struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
