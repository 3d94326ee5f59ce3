/*
 * Copies seven placing values out of a rect transform and writes them back to the same or another
 * one. The record holds values and no reference to its source, so later changes to the source do
 * not reach it until RetrieveDataFrom is called again.
 */
#include "ui/RectTransformData.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

void RectTransformData::RetrieveDataFrom(const engine::RectTransform& rectTransform) {
    m_AnchoredPosition3D = rectTransform.anchoredPosition3D();
    m_AnchorMin = rectTransform.anchorMin();
    m_AnchorMax = rectTransform.anchorMax();
    m_SizeDelta = rectTransform.sizeDelta();
    m_Pivot = rectTransform.pivot();
    m_OffsetMin = rectTransform.offsetMin();
    m_OffsetMax = rectTransform.offsetMax();
}

// Leaves the record unchanged, so one record can be applied to several rect transforms.
void RectTransformData::ApplyDataTo(engine::RectTransform& rectTransform) const {
    rectTransform.anchoredPosition3D(m_AnchoredPosition3D);
    rectTransform.anchorMin(m_AnchorMin);
    rectTransform.anchorMax(m_AnchorMax);
    rectTransform.sizeDelta(m_SizeDelta);
    rectTransform.pivot(m_Pivot);
    rectTransform.offsetMin(m_OffsetMin);
    rectTransform.offsetMax(m_OffsetMax);
}

// Being a member, this can name the private fields; a value added to the record needs a line here
// as well as in both copying methods.
void RectTransformData::Reflect(engine::TypeBuilder<RectTransformData>& t) {
    t.Field("m_AnchoredPosition3D", &RectTransformData::m_AnchoredPosition3D).Private();
    t.Field("m_AnchorMin", &RectTransformData::m_AnchorMin).Private();
    t.Field("m_AnchorMax", &RectTransformData::m_AnchorMax).Private();
    t.Field("m_SizeDelta", &RectTransformData::m_SizeDelta).Private();
    t.Field("m_Pivot", &RectTransformData::m_Pivot).Private();
    t.Field("m_OffsetMin", &RectTransformData::m_OffsetMin).Private();
    t.Field("m_OffsetMax", &RectTransformData::m_OffsetMax).Private();
}
