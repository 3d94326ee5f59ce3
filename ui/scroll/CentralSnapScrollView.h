#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/WiredEvent.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace Corvane {

// An endless horizontal carousel that lays its items out itself: slots sit `spacing` apart, the row
// wraps around without end, the item at the centre is pushed `zeroSpacing` apart from its neighbours and
// drawn wider. A release glides on with decaying speed, then the row moves at constant speed onto the
// nearest slot in `snapTime` seconds.
class CentralSnapScrollView : public engine::Behaviour,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    // Raised (then IndexPositionChanged) by every layout that changes CurrentCentralIndex.
    engine::WiredEvent<> OnIndexChanged;
    std::function<void()> IndexPositionChanged;

    void Init(std::vector<engine::Ref<engine::RectTransform>> childElements);
    // Animates the item to the centre; ignored while blocked or for an item not in the view.
    void ScrollToItem(const engine::RectTransform& viewItem);
    // Puts the item at the centre at once, also while blocked.
    void SetPosition(const engine::RectTransform& viewItem);

    // Index into displayList of the item at the centre.
    int32_t CurrentCentralIndex() const noexcept { return m_CurrentCentralIndex; }
    // The centre's slot counted without wrapping.
    int32_t currentCentralViewIndex() const noexcept { return m_CurrentCentralViewIndex; }
    bool IsBlock() const noexcept { return m_IsBlock; }
    void IsBlock(bool value) noexcept { m_IsBlock = value; }
    engine::Canvas* Canvas();

    float position() const noexcept { return m_Position; }
    // Moves the row and lays it out (the scroll position wraps there).
    void position(float value);
    float velocity() const noexcept { return m_Velocity; }
    float spacing() const noexcept { return m_Spacing; }
    void spacing(float value) noexcept { m_Spacing = value; }
    void zeroSpacing(float value) noexcept { m_ZeroSpacing = value; }
    void snapTime(float seconds) noexcept { m_SnapTime = seconds; }
    void inertia(float value) noexcept { m_Inertia = value; }
    void autoInit(bool value) noexcept { m_AutoInit = value; }
    const std::vector<engine::Ref<engine::RectTransform>>& displayList() const;
    const std::vector<engine::Ref<engine::RectTransform>>& viewList() const noexcept { return m_ViewList; }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<CentralSnapScrollView>& t);

protected:
    void Start() override;

private:
    void UpdateViewPosition();
    void PushApartAndWiden();
    float GetDragDelta(const engine::Vector2& delta);
    // Index in viewList of the item; -1 when it is not there.
    int32_t ViewIndexOf(const engine::RectTransform& item) const;
    int32_t CentralViewListIndex() const;
    void StartSnapRoutine(engine::Routine routine);
    engine::Routine EndDragSnapCR();
    engine::Routine SnapToIndexCR(int32_t index);

    engine::RoutineHandle m_SnapCR;
    engine::Ref<engine::Canvas> m_Canvas;
    std::vector<engine::Ref<engine::RectTransform>> m_ChildElements;
    int32_t m_CurrentCentralIndex = 0;
    int32_t m_CurrentCentralViewIndex = 0;
    float m_Position = 0.0f;
    float m_Spacing = 300.0f;
    float m_ZeroSpacing = 300.0f;
    int32_t m_ZeroPaddingIndex = 0;
    float m_SnapTime = 0.2f;
    float m_Inertia = 100.0f;
    bool m_AutoInit = true;
    float m_Velocity = 0.0f;
    bool m_IsBlock = false;
    // Empty until Init: a layout before it does nothing.
    std::optional<std::vector<engine::Ref<engine::RectTransform>>> m_DisplayList;
    std::vector<engine::Ref<engine::RectTransform>> m_ViewList;
};

} // namespace Corvane
