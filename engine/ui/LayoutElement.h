#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/LayoutElementInterface.h"

namespace engine {

class RectTransform;

// Overrides the layout sizes of its object (-1 leaves a value to others); ignoreLayout takes the
// object out of its parent's layout group. Its priority is 1, above graphics and groups (0).
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    static void Reflect(TypeBuilder<LayoutElement>& t);
    bool ignoreLayout() const { return m_IgnoreLayout; }
    void ignoreLayout(bool v) {
        m_IgnoreLayout = v;
        MarkLayout();
    }
    float minWidth() const override { return m_MinWidth; }
    void minWidth(float v) { Set(m_MinWidth, v); }
    float minHeight() const override { return m_MinHeight; }
    void minHeight(float v) { Set(m_MinHeight, v); }
    float preferredWidth() const override { return m_PreferredWidth; }
    void preferredWidth(float v) { Set(m_PreferredWidth, v); }
    float preferredHeight() const override { return m_PreferredHeight; }
    void preferredHeight(float v) { Set(m_PreferredHeight, v); }
    float flexibleWidth() const override { return m_FlexibleWidth; }
    void flexibleWidth(float v) { Set(m_FlexibleWidth, v); }
    float flexibleHeight() const override { return m_FlexibleHeight; }
    void flexibleHeight(float v) { Set(m_FlexibleHeight, v); }
    int layoutPriority() const override { return m_LayoutPriority; }
    void layoutPriority(int p) {
        m_LayoutPriority = p;
        MarkLayout();
    }

private:
    void Set(float& field, float value) {
        field = value;
        MarkLayout();
    }
    void MarkLayout();

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1.0f, m_MinHeight = -1.0f;
    float m_PreferredWidth = -1.0f, m_PreferredHeight = -1.0f;
    float m_FlexibleWidth = -1.0f, m_FlexibleHeight = -1.0f;
    int m_LayoutPriority = 1;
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

} // namespace engine
