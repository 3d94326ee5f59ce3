/*
 * Scrolls a list by one number, the distance of the viewport's top from the list's top, and works
 * out everything else from it each frame. Drag callbacks change that position between frames.
 * Update then glides, clamps at the top, walks the items to measure, bind and recycle, clamps at
 * the end, and moves the views. The order matters, because the end clamp needs the length the walk
 * returns and placing needs the clamped position. Init has to come before the first item reaches
 * the viewport, since binding and recycling both ask the handler for templates.
 */
#include "ui/scroll/RecycleListView.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Corvane {
namespace {

// The cast yields null for a null handler and also for one that is not a component, so a plain C++
// object passed as a handler is dropped without an error.
template <class H> engine::Ref<engine::Component> AsComponentRef(H* handler) {
    return engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(handler));
}

// Null when the component is gone or lacks the interface; callers then skip the event.
template <class H> H* AsHandler(const engine::Ref<engine::Component>& component) {
    return dynamic_cast<H*>(component.get());
}

// A drag counts as the list's when it is more vertical than 30 degrees from the horizontal.
bool IsVertical(const engine::Vector2& delta) {
    // The length test avoids dividing by zero; a drag without movement gets a zero direction and
    // counts as not vertical.
    const engine::Vector2 dir =
        delta.magnitude() > 0.00001f ? delta / delta.magnitude() : engine::Vector2(0, 0);
    // The dot product is the sine of the angle from the horizontal, and sin 30° is 0.5. A delta of
    // (3, 2) gives 0.55 and is vertical; (2, 1) gives 0.45 and is not.
    return std::fabs(engine::Vector2::Dot(dir, engine::Vector2(0, 1))) > 0.5f;
}

} // namespace

void RecycleListView::Reflect(engine::TypeBuilder<RecycleListView>& t) {
    t.Base<engine::Behaviour>();
    t.Field("topRecycleDelayOffset", &RecycleListView::topRecycleDelayOffset);
    t.Field("botRecycleDelayOffset", &RecycleListView::botRecycleDelayOffset);
    t.Field("emitDragEvents", &RecycleListView::emitDragEvents);
}

void RecycleListView::beginDragHandler(engine::IBeginDragHandler* h) {
    m_BeginDragHandler = AsComponentRef(h);
}
void RecycleListView::dragHandler(engine::IDragHandler* h) {
    m_DragHandler = AsComponentRef(h);
}
void RecycleListView::endDragHandler(engine::IEndDragHandler* h) {
    m_EndDragHandler = AsComponentRef(h);
}

void RecycleListView::Init(IHandler& handler) {
    recursiveListViewHandler = &handler;
    const auto* object = dynamic_cast<const engine::Object*>(&handler);
    // An empty weak_ptr also reports expired, so this flag tells a destroyed engine object from a
    // handler that never had a life token.
    m_HandlerIsObject = object != nullptr;
    m_HandlerLife = object != nullptr ? object->LifeToken() : std::weak_ptr<const void>();
}

RecycleListView::IHandler& RecycleListView::handler() const {
    if (recursiveListViewHandler == nullptr || (m_HandlerIsObject && m_HandlerLife.expired())) {
        throw engine::InvalidOperationError(
            "RecycleListView " + sceneObject().name() +
            " has no data handler: call Init before items reach the viewport");
    }
    return *recursiveListViewHandler;
}

// Creates no views: a new item counts as one unit high (height 0 plus the gap) until Update binds
// and measures it. Equal data still get separate items.
void RecycleListView::AppendData(const std::vector<engine::Boxed>& data) {
    for (const engine::Boxed& datum : data) {
        auto item = std::make_shared<ViewItem>();
        item->data = datum;
        items.push_back(std::move(item));
    }
}

// An index equal to ItemCount() is valid and appends.
void RecycleListView::InsertAt(int index, engine::Boxed data) {
    if (index < 0 || index > ItemCount()) {
        throw engine::ArgumentOutOfRangeError("index");
    }
    auto item = std::make_shared<ViewItem>();
    item->data = std::move(data);
    items.insert(items.begin() + index, std::move(item));
}

void RecycleListView::ClearData() {
    for (const std::shared_ptr<ViewItem>& item : items) {
        // Views go back to their pools before the items are dropped; otherwise they would stay
        // active under the list with no item pointing at them.
        CacheHolder(*item);
    }
    items.clear();
    _position = 0.0f;
}

// Linear search; of equal data the first one wins.
int RecycleListView::IndexOf(const engine::Boxed& data) const {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->data == data) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Data not in the list are ignored. The target is held as an item, not an index, so a later
// insertion does not redirect the scroll; Update does the moving.
void RecycleListView::ScrollTo(const engine::Boxed& data) {
    const int index = IndexOf(data);
    if (index < 0) {
        return;
    }
    targetScroll = items[static_cast<std::size_t>(index)];
    autoScroll = true;
}

void RecycleListView::SetPositionTO(const engine::Boxed& data) {
    const int index = IndexOf(data);
    if (index < 0) {
        return;
    }
    float position = 0.0f;
    for (int i = 0; i < index; ++i) {
        // Items never measured add just the gap of 1. With heights 100, 50 and an unmeasured
        // third, index 3 lands at 101 + 51 + 1 = 153.
        position += items[static_cast<std::size_t>(i)]->Height();
    }
    _position = position;
    // Marks the items before the index as above the sight line, so Bind shifts the position when
    // one of them turns out taller than assumed.
    LastFirstItemInVP = index;
}

std::vector<engine::SceneObject*> RecycleListView::GetAllView() const {
    std::vector<engine::SceneObject*> views;
    for (const std::shared_ptr<ViewItem>& item : items) {
        if (engine::RectTransform* view = item->rectTf.get()) {
            engine::SceneObject* object = &view->sceneObject();
            if (std::find(views.begin(), views.end(), object) == views.end()) {
                views.push_back(object);
            }
        }
    }
    return views;
}

engine::RectTransform& RecycleListView::selfRect() {
    if (!_selfRectTf) {
        auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
        if (rect == nullptr) {
            throw engine::InvalidOperationError("RecycleListView " + sceneObject().name() +
                                                " needs a rect transform");
        }
        _selfRectTf = engine::Ref<engine::RectTransform>(rect);
    }
    return *_selfRectTf.get();
}

// Looked up on first use and again while none is found; GetDragDelta then uses a scale of 1.
engine::Canvas* RecycleListView::canvas() {
    if (!_canvas) {
        _canvas = engine::Ref<engine::Canvas>(GetComponentInParent<engine::Canvas>());
    }
    return _canvas.get();
}

float RecycleListView::GetViewportLength() {
    return selfRect().rect().height();
}

float RecycleListView::GetDragDelta(const engine::Vector2& delta) {
    const engine::Canvas* c = canvas();
    // Converts the pointer's movement to canvas units: a delta of 30 at scale factor 2 moves the
    // list by 15.
    return delta.y / (c != nullptr ? c->scaleFactor() : 1.0f);
}

// Both edges are inclusive. With position 200, viewport 400 and no margins, an item at 150 with
// room 51 ends at 201 and is in; one starting at 601 is out.
bool RecycleListView::IsInViewPort(float lPos, float h, float viewPortL) const {
    return lPos <= _position + viewPortL + botRecycleDelayOffset &&
           lPos + h >= _position - topRecycleDelayOffset;
}

void RecycleListView::Glide(float deltaTime) {
    if (isDragging || autoScroll) {
        return;
    }
    // Only the loss is scaled by time; the speed itself is added whole each frame. At 0.02 s a
    // speed of 5 becomes 3.8, and the position moves by 3.8. Taking the absolute value first lets
    // both directions slow towards zero.
    const float speed = std::fabs(endDragVelocity) - 60.0f * deltaTime;
    if (speed > 0.0f) {
        endDragVelocity = endDragVelocity >= 0.0f ? speed : -speed;
        _position += endDragVelocity;
    } else {
        endDragVelocity = 0.0f;
    }
}

void RecycleListView::Update() {
    // items.back() below needs at least one item.
    if (items.empty()) {
        return;
    }
    const float deltaTime = engine::Time::deltaTime();
    Glide(deltaTime);
    if (_position < 0.0f) {
        _position = 0.0f;
        endDragVelocity = 0.0f;
    }
    const float viewPortL = GetViewportLength();
    const ViewItem* lastInBand = nullptr;
    int firstInBand = -1;
    const float length = BindAndRecycle(viewPortL, lastInBand, firstInBand);
    // The length is trusted as the end only once the last item is in the band, since items further
    // down may still be unmeasured. With length 1000 and viewport 400, position 650 goes back to
    // 600; a list shorter than the viewport goes to 0.
    if (lastInBand == items.back().get() && _position + viewPortL > length) {
        endDragVelocity = 0.0f;
        _position = std::max(0.0f, length - viewPortL);
        autoScroll = false;
    }
    Place();
    if (autoScroll) {
        // Runs after placing, so the step shows in the next frame, once the items it brings in
        // have been bound.
        StepAutoScroll(viewPortL, deltaTime);
    }
    if (firstInBand >= 0) {
        // Stored after the walk, because Bind compares against the first item of the previous
        // frame.
        LastFirstItemInVP = firstInBand;
    }
}

// Adds up the room of the items from the top, so each offset depends on all heights before it. One
// height changing moves all items below it in the same pass.
float RecycleListView::BindAndRecycle(float viewPortL, const ViewItem*& lastInBand, int& firstInBand) {
    float lPos = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        ViewItem& item = *items[i];
        if (const engine::RectTransform* view = item.rectTf.get()) {
            // Bound views are measured again each frame, so a view that changes size later still
            // pushes the items below it.
            item.height = view->rect().height();
        }
        if (IsInViewPort(lPos, item.Height(), viewPortL)) {
            if (!item.rectTf) {
                Bind(static_cast<int>(i), item, viewPortL);
            }
            lastInBand = &item;
            if (firstInBand < 0) {
                firstInBand = static_cast<int>(i);
            }
        }
        item.localPos = lPos;
        // Tested again because Bind may have changed both the item's height and the position,
        // leaving the item outside the band.
        if (!IsInViewPort(lPos, item.Height(), viewPortL)) {
            CacheHolder(item);
        }
        lPos += item.Height();
    }
    return lPos;
}

void RecycleListView::Bind(int index, ViewItem& item, float viewPortL) {
    // Taken before measuring to get the growth: an unmeasured item has room 1, so a view 80 high
    // gives 81 and pushes the position by 80.
    const float before = item.Height();
    engine::SceneObject& holder = GetHolder(item.data);
    // The content is filled in before the layout passes, since the measured height depends on it.
    handler().UpdateView(item.data, holder);
    auto* rect = dynamic_cast<engine::RectTransform*>(&holder.transform());
    if (rect == nullptr) {
        throw engine::InvalidOperationError("The view " + holder.name() + " of RecycleListView " +
                                            sceneObject().name() + " needs a rect transform");
    }
    item.rectTf = engine::Ref<engine::RectTransform>(rect);
    // Twice: a nested layout reads sizes its children settle in the first pass.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    item.height = rect->rect().height();
    // An item above the ones in sight that grows pushes the position by as much, so they stay put.
    if (index < LastFirstItemInVP) {
        _position += item.Height() - before;
    }
    if (index > 0) {
        ViewItem& previous = *items[static_cast<std::size_t>(index - 1)];
        // A push of the position can move the previous item out of the band after the walk has
        // passed it. Its offset is already current, and recycling it now lets the next item with
        // the same template reuse the view.
        if (!IsInViewPort(previous.localPos, previous.Height(), viewPortL)) {
            CacheHolder(previous);
        }
    }
}

void RecycleListView::Place() {
    for (const std::shared_ptr<ViewItem>& item : items) {
        if (engine::RectTransform* view = item->rectTf.get()) {
            const engine::Vector2 at = view->anchoredPosition();
            // Anchored y grows upwards: at position 200 an item with offset 300 gets -100, which
            // is 100 below the top. The x set by the template is kept.
            view->anchoredPosition(engine::Vector2(at.x, _position - item->localPos));
        }
    }
}

void RecycleListView::StepAutoScroll(float viewPortL, float deltaTime) {
    const ViewItem* target = targetScroll.get();
    // Stops as soon as any part of the target meets the band, margins included, so the target need
    // not end up at the top.
    if (target == nullptr || IsInViewPort(target->localPos, target->Height(), viewPortL)) {
        autoScroll = false;
        return;
    }
    // Five viewport lengths per second: 40 units for a viewport of 400 and a frame of 0.02 s.
    const float step = deltaTime * 5.0f * viewPortL;
    _position += target->localPos >= _position ? step : -step;
}

engine::SceneObject& RecycleListView::GetHolder(const engine::Boxed& data) {
    engine::SceneObject* prefab = handler().GetPrefab(data);
    if (prefab == nullptr) {
        throw engine::ArgumentNullError("The data handler of RecycleListView " + sceneObject().name() +
                                        " gave no template");
    }
    std::vector<engine::Ref<engine::SceneObject>>& pool = cache[prefab->GetInstanceID()];
    // Pooled views may have been destroyed meanwhile; those entries are discarded until a live one
    // turns up or the pool runs out.
    while (!pool.empty()) {
        engine::Ref<engine::SceneObject> view = pool.back();
        pool.pop_back();
        if (engine::SceneObject* object = view.get()) {
            object->SetActive(true);
            return *object;
        }
    }
    engine::SceneObject& copy = engine::Instantiate(*prefab, &transform());
    copy.SetActive(true);
    return copy;
}

// Does nothing for an item without a view, so callers need not check and the handler is not needed
// then.
void RecycleListView::CacheHolder(ViewItem& item) {
    engine::Ref<engine::RectTransform> view = std::move(item.rectTf);
    item.rectTf = {};
    engine::RectTransform* rect = view.get();
    if (rect == nullptr) {
        return;
    }
    // The pool is found by asking for the template again, so GetPrefab must return the same one
    // for a datum as when it was bound, or the view ends up in another template's pool.
    engine::SceneObject* prefab = handler().GetPrefab(item.data);
    engine::SceneObject& object = rect->sceneObject();
    object.SetActive(false);
    if (prefab != nullptr) {
        cache[prefab->GetInstanceID()].emplace_back(object);
    }
}

void RecycleListView::OnBeginDrag(engine::PointerEventData& e) {
    if (!isActiveAndEnabled()) {
        return;
    }
    // While an auto scroll runs, vertical drags are not taken either and go to the other handler
    // if emitting is on.
    isDragging = IsVertical(e.delta) && !autoScroll;
    if (!isDragging && emitDragEvents) {
        if (auto* other = AsHandler<engine::IBeginDragHandler>(m_BeginDragHandler)) {
            other->OnBeginDrag(e);
        }
    }
    if (isDragging) {
        endDragVelocity = 0.0f;
    }
}

void RecycleListView::OnDrag(engine::PointerEventData& e) {
    if (!isDragging) {
        if (emitDragEvents) {
            if (auto* other = AsHandler<engine::IDragHandler>(m_DragHandler)) {
                other->OnDrag(e);
            }
        }
        return;
    }
    const float d = GetDragDelta(e.delta);
    _position += d;
    // The last movement before release becomes the glide speed.
    endDragVelocity = d;
}

void RecycleListView::OnEndDrag(engine::PointerEventData& e) {
    // Tested before the flag is cleared, so a drag the list took itself is not forwarded. Clearing
    // it lets the glide start.
    if (!isDragging && emitDragEvents) {
        if (auto* other = AsHandler<engine::IEndDragHandler>(m_EndDragHandler)) {
            other->OnEndDrag(e);
        }
    }
    isDragging = false;
}

} // namespace Corvane
