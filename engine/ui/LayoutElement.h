#pragma once
#include "engine/object/Behaviour.h"
#include "engine/ui/LayoutElementInterface.h"

namespace engine {

class RectTransform;

// Overrides the layout sizes of its object (-1 leaves a value to others); ignoreLayout takes the
// object out of its parent's layout group. Its priority is 1, above graphics and groups (0).
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void ignoreLayout(bool v) { ignoreLayout_ = v; }
    float minWidth() const override { return minWidth_; }
    void minWidth(float v) { minWidth_ = v; }
    float minHeight() const override { return minHeight_; }
    void minHeight(float v) { minHeight_ = v; }
    float preferredWidth() const override { return preferredWidth_; }
    void preferredWidth(float v) { preferredWidth_ = v; }
    float preferredHeight() const override { return preferredHeight_; }
    void preferredHeight(float v) { preferredHeight_ = v; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void flexibleWidth(float v) { flexibleWidth_ = v; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void flexibleHeight(float v) { flexibleHeight_ = v; }
    int layoutPriority() const override { return layoutPriority_; }
    void layoutPriority(int p) { layoutPriority_ = p; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f, minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f, preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f, flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

// Reads the layout sizes of an object from every enabled layout element on it.
struct LayoutUtility {
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, 0); }
    static float GetMinHeight(const RectTransform& r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, 1); }
    // True when the object takes part in its parent's layout (active, not ignoring layout).
    static bool TakesPartInLayout(const RectTransform& rect);
};

}  // namespace engine
