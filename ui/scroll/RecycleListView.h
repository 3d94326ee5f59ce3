#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Boxed.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Corvane {

// A vertical list of data items whose views vary in height. Only the items that meet the viewport
// (the list's own rectangle, widened by the two margins) have a view; views come from one pool per
// template and go back to it when their item leaves. The list scrolls by vertical drags with a
// glide that loses 60 units per second each frame, clamps at both ends, and hands mostly horizontal
// drags to other handlers. Views are children of the list, placed by their anchored y (top-anchored
// views line up from the list's top edge).
class RecycleListView : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // What the screen that owns the list provides for its data.
    class IHandler {
    public:
        virtual ~IHandler() = default;
        // The template (a scene object) to copy for that datum; also the key of its view pool.
        virtual engine::SceneObject* GetPrefab(const engine::Boxed& data) = 0;
        virtual void UpdateView(const engine::Boxed& data, engine::SceneObject& holder) = 0;
    };

    class ViewItem {
    public:
        engine::Boxed data;
        // The last measured height of its view (0 until first measured).
        float height = 0.0f;
        engine::Ref<engine::RectTransform> rectTf;
        // Distance of its top from the top of the list.
        float localPos = 0.0f;

        // The room it takes: its height and a gap of one unit.
        float Height() const noexcept { return height + 1.0f; }
    };

    float topRecycleDelayOffset = 0.0f;
    float botRecycleDelayOffset = 0.0f;
    bool autoScroll = false;
    std::shared_ptr<ViewItem> targetScroll;
    bool isDragging = true;
    // Glide speed in canvas units per frame.
    float endDragVelocity = 0.0f;
    bool emitDragEvents = false;
    int LastFirstItemInVP = 0;

    // Handlers for the drags the list does not take (components that implement them), or none.
    void beginDragHandler(engine::IBeginDragHandler* handler);
    void dragHandler(engine::IDragHandler* handler);
    void endDragHandler(engine::IEndDragHandler* handler);

    // The handler must outlive the list or be an engine object (then it counts as gone once destroyed).
    void Init(IHandler& recursiveListViewHandler);
    void AppendData(const std::vector<engine::Boxed>& data);
    void InsertAt(int index, engine::Boxed data);
    void ClearData();
    int ItemCount() const noexcept { return static_cast<int>(items.size()); }
    float Position() const noexcept { return _position; }
    void Position(float value) noexcept { _position = value; }
    const std::vector<std::shared_ptr<ViewItem>>& Items() const noexcept { return items; }
    // Data match by equality of the boxed values: identity for shared records.
    void ScrollTo(const engine::Boxed& data);
    void SetPositionTO(const engine::Boxed& data);
    std::vector<engine::SceneObject*> GetAllView() const;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<RecycleListView>& t);

protected:
    void Update() override;

private:
    bool IsInViewPort(float lPos, float h, float viewPortL) const;
    float GetViewportLength();
    float GetDragDelta(const engine::Vector2& delta);
    void Glide(float deltaTime);
    // The bind-and-recycle pass; returns the list's length and the last item that met the band.
    float BindAndRecycle(float viewPortL, const ViewItem*& lastInBand, int& firstInBand);
    void Bind(int index, ViewItem& item, float viewPortL);
    void Place();
    void StepAutoScroll(float viewPortL, float deltaTime);
    engine::SceneObject& GetHolder(const engine::Boxed& data);
    void CacheHolder(ViewItem& item);
    IHandler& handler() const;
    int IndexOf(const engine::Boxed& data) const;
    engine::RectTransform& selfRect();
    engine::Canvas* canvas();

    float _position = 0.0f;
    engine::Ref<engine::Component> m_BeginDragHandler;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _selfRectTf;
    engine::Ref<engine::Component> m_DragHandler;
    engine::Ref<engine::Component> m_EndDragHandler;
    std::vector<std::shared_ptr<ViewItem>> items;
    // Inactive views by the instance id of their template.
    std::unordered_map<int, std::vector<engine::Ref<engine::SceneObject>>> cache;
    IHandler* recursiveListViewHandler = nullptr;
    // Set when the handler is an engine object, so a destroyed one is not called.
    std::weak_ptr<const void> m_HandlerLife;
    bool m_HandlerIsObject = false;
};

} // namespace Corvane
