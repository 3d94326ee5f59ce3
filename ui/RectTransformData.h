#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
} // namespace engine

// The placing values of a rect transform, to take from one and apply to another.
class RectTransformData {
public:
    RectTransformData() = default;
    explicit RectTransformData(const engine::RectTransform& rectTransform) {
        RetrieveDataFrom(rectTransform);
    }

    // Reads the anchored 3D position, anchor min and max, size delta, pivot, offset min and max.
    void RetrieveDataFrom(const engine::RectTransform& rectTransform);
    // Writes them in the same order; the offsets, written last, settle the rectangle.
    void ApplyDataTo(engine::RectTransform& rectTransform) const;

    const engine::Vector3& anchoredPosition3D() const noexcept { return m_AnchoredPosition3D; }
    void anchoredPosition3D(const engine::Vector3& v) noexcept { m_AnchoredPosition3D = v; }
    engine::Vector2 anchoredPosition() const noexcept {
        return {m_AnchoredPosition3D.x, m_AnchoredPosition3D.y};
    }
    void anchoredPosition(const engine::Vector2& v) noexcept {
        m_AnchoredPosition3D = engine::Vector3(v.x, v.y, 0.0f);
    }
    const engine::Vector2& anchorMin() const noexcept { return m_AnchorMin; }
    void anchorMin(const engine::Vector2& v) noexcept { m_AnchorMin = v; }
    const engine::Vector2& anchorMax() const noexcept { return m_AnchorMax; }
    void anchorMax(const engine::Vector2& v) noexcept { m_AnchorMax = v; }
    const engine::Vector2& sizeDelta() const noexcept { return m_SizeDelta; }
    void sizeDelta(const engine::Vector2& v) noexcept { m_SizeDelta = v; }
    const engine::Vector2& pivot() const noexcept { return m_Pivot; }
    void pivot(const engine::Vector2& v) noexcept { m_Pivot = v; }
    const engine::Vector2& offsetMin() const noexcept { return m_OffsetMin; }
    void offsetMin(const engine::Vector2& v) noexcept { m_OffsetMin = v; }
    const engine::Vector2& offsetMax() const noexcept { return m_OffsetMax; }
    void offsetMax(const engine::Vector2& v) noexcept { m_OffsetMax = v; }

    static void Reflect(engine::TypeBuilder<RectTransformData>& t);

private:
    engine::Vector3 m_AnchoredPosition3D;
    engine::Vector2 m_AnchorMin;
    engine::Vector2 m_AnchorMax;
    engine::Vector2 m_SizeDelta;
    engine::Vector2 m_Pivot;
    engine::Vector2 m_OffsetMin;
    engine::Vector2 m_OffsetMax;
};
