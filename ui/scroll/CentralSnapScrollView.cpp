#include "ui/scroll/CentralSnapScrollView.h"

#include "core/helpers/TransformExt.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Corvane {

namespace {

const std::vector<engine::Ref<engine::RectTransform>> k_NoItems;

} // namespace

void CentralSnapScrollView::Start() {
    if (!m_AutoInit) {
        return;
    }
    std::vector<engine::Ref<engine::RectTransform>> children;
    for (engine::Transform* child : Utils::TransformExt::GetChildren(transform())) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) {
            children.emplace_back(rect);
        }
    }
    Init(std::move(children));
}

void CentralSnapScrollView::Init(std::vector<engine::Ref<engine::RectTransform>> childElements) {
    m_ChildElements = std::move(childElements);
    m_DisplayList = m_ChildElements;
    m_ViewList = m_ChildElements;
    m_Position = 0.0f;
    UpdateViewPosition();
}

const std::vector<engine::Ref<engine::RectTransform>>& CentralSnapScrollView::displayList() const {
    return m_DisplayList ? *m_DisplayList : k_NoItems;
}

void CentralSnapScrollView::position(float value) {
    m_Position = value;
    UpdateViewPosition();
}

engine::Canvas* CentralSnapScrollView::Canvas() {
    if (!m_Canvas) {
        m_Canvas = GetComponentInParent<engine::Canvas>();
    }
    return m_Canvas.get();
}

float CentralSnapScrollView::GetDragDelta(const engine::Vector2& delta) {
    const engine::Canvas* canvas = Canvas();
    return canvas != nullptr ? delta.x / canvas->scaleFactor() : delta.x;
}

// Slot k is at the centre when the position is k x spacing. The row of n slots is chosen around the
// position, each slot shows item (slot + f) mod n, and the slot nearest the centre is remembered.
void CentralSnapScrollView::UpdateViewPosition() {
    if (!m_DisplayList) {
        return;
    }
    m_ViewList.clear();
    const auto& items = *m_DisplayList;
    const auto n = static_cast<int32_t>(items.size());
    if (n == 0) {
        return;
    }
    const float S = m_Spacing;
    int32_t a = 0;
    // A single item has no row to wrap or centre (the span is 0): it keeps slot 0.
    if (n > 1) {
        const float L = S * static_cast<float>(n - 1);
        const float C = S * static_cast<float>(n);
        if (m_Position < -L) {
            m_Position += C * std::fabs(m_Position / L);
        }
        if (m_Position > L) {
            m_Position -= C * std::fabs(m_Position / L);
        }
        const float u = m_Position - L / 2.0f;
        const float k = std::nearbyint(u / L);
        a = static_cast<int32_t>(std::nearbyint((u - k) / S));
    }
    const int32_t f = n * std::max(0, 1 - a / n);
    float nearest = 0.0f;
    for (int32_t j = a; j < a + n; ++j) {
        const float x = S * static_cast<float>(j) - m_Position;
        engine::RectTransform& item = *items[static_cast<std::size_t>((j + f) % n)];
        m_ViewList.emplace_back(&item);
        item.anchoredPosition({x, item.anchoredPosition().y});
        // The first slot always; a later one only when strictly nearer, so a tie keeps the left slot.
        if (j == a || x < nearest) {
            m_ZeroPaddingIndex = j;
            nearest = std::fabs(x);
        }
    }
    PushApartAndWiden();
    const int32_t previous = m_CurrentCentralIndex;
    m_CurrentCentralIndex = (m_ZeroPaddingIndex + f) % n;
    m_CurrentCentralViewIndex = m_ZeroPaddingIndex;
    if (m_CurrentCentralIndex != previous) {
        OnIndexChanged.Invoke();
        if (IndexPositionChanged) {
            IndexPositionChanged();
        }
    }
}

// The item at the centre moves zeroSpacing away from its neighbours and grows by twice that, fading to
// the plain slot and width at one slot's distance.
void CentralSnapScrollView::PushApartAndWiden() {
    const float S = m_Spacing;
    const float Z = m_ZeroSpacing;
    const float widest = S + 2.0f * Z;
    for (const auto& ref : *m_DisplayList) {
        engine::RectTransform& item = *ref;
        const engine::Vector2 anchored = item.anchoredPosition();
        const float x = anchored.x;
        const float w = std::min(std::fabs(x) / S, 1.0f);
        item.anchorMin({0.5f, item.anchorMin().y});
        item.anchorMax({0.5f, item.anchorMax().y});
        const float side = x >= 0.0f ? 1.0f : -1.0f;
        item.anchoredPosition({x + side * w * Z, anchored.y});
        item.sizeDelta({widest + w * (S - widest), item.sizeDelta().y});
    }
}

int32_t CentralSnapScrollView::ViewIndexOf(const engine::RectTransform& item) const {
    for (std::size_t i = 0; i < m_ViewList.size(); ++i) {
        if (m_ViewList[i].get() == &item) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t CentralSnapScrollView::CentralViewListIndex() const {
    const auto& items = displayList();
    const auto index = static_cast<std::size_t>(m_CurrentCentralIndex);
    return index < items.size() && items[index] ? ViewIndexOf(*items[index]) : -1;
}

void CentralSnapScrollView::ScrollToItem(const engine::RectTransform& viewItem) {
    const int32_t p = ViewIndexOf(viewItem);
    if (m_IsBlock || p < 0) {
        return;
    }
    const int32_t c = CentralViewListIndex();
    StartSnapRoutine(SnapToIndexCR(m_CurrentCentralViewIndex + p - c));
}

void CentralSnapScrollView::SetPosition(const engine::RectTransform& viewItem) {
    const int32_t p = ViewIndexOf(viewItem);
    if (p < 0) {
        return;
    }
    const int32_t c = CentralViewListIndex();
    m_Position = m_Spacing * static_cast<float>(m_CurrentCentralViewIndex + p - c);
    UpdateViewPosition();
}

void CentralSnapScrollView::StartSnapRoutine(engine::Routine routine) {
    if (m_SnapCR) {
        StopRoutine(m_SnapCR);
        m_SnapCR = {};
    }
    const engine::RoutineHandle started = StartRoutine(std::move(routine));
    // A glide without speed hands over to its snap inside its first step; the snap is the one to keep.
    if (!m_SnapCR) {
        m_SnapCR = started;
    }
}

void CentralSnapScrollView::OnBeginDrag(engine::PointerEventData&) {
    if (m_SnapCR) {
        StopRoutine(m_SnapCR);
        m_SnapCR = {};
    }
}

void CentralSnapScrollView::OnDrag(engine::PointerEventData& e) {
    if (m_IsBlock) {
        return;
    }
    const float d = GetDragDelta(e.delta);
    m_Velocity = -d;
    m_Position -= d;
    UpdateViewPosition();
}

// Also while blocked: the glide then uses the last accepted drag's velocity.
void CentralSnapScrollView::OnEndDrag(engine::PointerEventData&) {
    StartSnapRoutine(EndDragSnapCR());
}

// The speed is a distance per frame that falls by inertia per second of scaled time.
engine::Routine CentralSnapScrollView::EndDragSnapCR() {
    float v = std::fabs(m_Velocity);
    const float dir = m_Velocity >= 0.0f ? 1.0f : -1.0f;
    while (v > 0.0f) {
        co_yield engine::NextFrame{};
        v -= engine::Time::deltaTime() * m_Inertia;
        const float old = m_Position;
        m_Position += v * dir;
        UpdateViewPosition();
        if (m_Position == old) {
            v = 0.0f;
        }
    }
    m_SnapCR = StartRoutine(SnapToIndexCR(m_CurrentCentralViewIndex));
}

// Constant speed: the snap takes snapTime whatever the distance and ends exactly on the slot.
engine::Routine CentralSnapScrollView::SnapToIndexCR(int32_t index) {
    const float delta = m_Spacing * static_cast<float>(index) - m_Position;
    const float dis = std::fabs(delta);
    const float dir = delta >= 0.0f ? 1.0f : -1.0f;
    const float speed = dis / m_SnapTime;
    float moved = 0.0f;
    while (dis > moved) {
        co_yield engine::NextFrame{};
        const float frameStep = engine::Time::deltaTime() * speed;
        // A zero snap time (an infinite speed) lands at once instead of stepping by NaN.
        const float step = frameStep < dis - moved ? frameStep : dis - moved;
        m_Position += step * dir;
        moved += step;
        UpdateViewPosition();
    }
}

void CentralSnapScrollView::Reflect(engine::TypeBuilder<CentralSnapScrollView>& t) {
    t.Base<engine::Behaviour>();
    t.Field("OnIndexChanged", &CentralSnapScrollView::OnIndexChanged);
    t.Field("spacing", &CentralSnapScrollView::m_Spacing).Private();
    t.Field("zeroSpacing", &CentralSnapScrollView::m_ZeroSpacing).Private();
    t.Field("snapTime", &CentralSnapScrollView::m_SnapTime).Private();
    t.Field("inertia", &CentralSnapScrollView::m_Inertia).Private();
    t.Field("autoInit", &CentralSnapScrollView::m_AutoInit).Private();
}

} // namespace Corvane
