/*
 * Turns touches and the mouse into pointer events on scene objects. Each pass updates a stored
 * record per pointer, casts it through the enabled raycasters and sorts the hits; the front hit
 * then drives hover, press, drag and release, in that order. The records last between passes
 * because drags, clicks and hover are judged against what happened before. Handlers receive the
 * same record that the event system goes on using.
 */
#include "engine/input/EventSystem.h"

#include <limits>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

namespace engine {

std::vector<BaseRaycaster*>& ExecuteEvents::raycasters() {
    static std::vector<BaseRaycaster*> list;
    return list;
}

SceneObject* ExecuteEvents::Parent(const SceneObject& o) {
    Transform* p = o.transform().parent();
    return p != nullptr ? &p->sceneObject() : nullptr;
}

void ExecuteEvents::Guard(const std::function<void()>& f) {
    // A standard exception is logged and stops here, so the caller carries on; anything thrown
    // that does not derive from std::exception passes through.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

void BaseRaycaster::OnEnable() {
    auto& list = ExecuteEvents::raycasters();
    // A raycaster is listed at most once, so it is not cast twice for one pointer.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase(ExecuteEvents::raycasters(), this);
}

BaseRaycaster::~BaseRaycaster() {
    std::erase(ExecuteEvents::raycasters(), this);
}

EventSystem::~EventSystem() {
    if (s_Current == this) s_Current = nullptr;
}

void EventSystem::Awake() {
    EnsureInputSystem();
}

void EventSystem::OnEnable() {
    // The first system enabled stays current; one enabled later does not take over while it is
    // set.
    if (s_Current == nullptr) s_Current = this;
}

void EventSystem::OnDisable() {
    if (s_Current == this) s_Current = nullptr;
    m_Pointers.clear();
}

PointerEventData& EventSystem::Pointer(int id) {
    auto [it, added] = m_Pointers.try_emplace(id);
    if (added) it->second.pointerId = id;
    return it->second;
}

const PointerEventData* EventSystem::GetPointer(int id) const {
    auto it = m_Pointers.find(id);
    return it == m_Pointers.end() ? nullptr : &it->second;
}

namespace {

// Tells whether a goes in front of b. Among screen hits the higher sorting order wins, then the
// greater depth, then the shorter distance: order 5 with depth 1 comes before order 2 with depth
// 9. World hits compare distance first and use depth only when distances are equal.
bool HitsBefore(const RaycastResult& a, const RaycastResult& b) {
    // Hits in the world (a world-space canvas seen through its camera, marked by the lowest sorting
    // order) come after every screen hit, nearest first.
    constexpr int k_World = std::numeric_limits<int>::min();
    const bool aWorld = a.sortingOrder == k_World, bWorld = b.sortingOrder == k_World;
    if (aWorld != bWorld) return !aWorld;
    if (aWorld && a.distance != b.distance) return a.distance < b.distance;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.distance < b.distance;
}

// Hits under one pointer are few: an insertion sort keeps equal hits in order without the buffer a
// stable sort allocates.
constexpr std::size_t k_InsertionSortHits = 32;

} // namespace

void EventSystem::RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& results) const {
    results.clear();
    // A raycaster may switch raycasters on or off while it tests: walk a copy of the list, kept between
    // calls so that the copy allocates nothing (taken out while in use, should a raycaster ask again).
    std::vector<BaseRaycaster*> modules = std::move(m_Modules);
    modules.assign(ExecuteEvents::raycasters().begin(), ExecuteEvents::raycasters().end());
    for (BaseRaycaster* r : modules)
        if (r->isActiveAndEnabled()) r->Raycast(e, results);
    m_Modules = std::move(modules);
    if (results.size() > k_InsertionSortHits) {
        std::stable_sort(results.begin(), results.end(), HitsBefore);
        return;
    }
    for (std::size_t i = 1; i < results.size(); ++i) {
        RaycastResult hit = results[i];
        std::size_t at = i;
        // A hit moves only past hits it strictly beats, so equal ones keep the order in which the
        // raycasters reported them.
        for (; at > 0 && HitsBefore(hit, results[at - 1]); --at)
            results[at] = results[at - 1];
        results[at] = hit;
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* p = GetPointer(pointerId);
    // Answers from the hover target stored by the last pass, without a new raycast; an unknown
    // pointer gives false.
    return p != nullptr && p->pointerEnter;
}

void EventSystem::Process() {
    // While there is any touch the mouse is not read in this pass.
    if (Input::touchCount() > 0) {
        for (const Touch& t : Input::touches()) {
            const bool pressed = t.phase == TouchPhase::Began;
            const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            ProcessPointer(Pointer(t.fingerId), t.position, pressed, released, !released, false);
            // The record goes only after the release events have used it.
            if (released) m_Pointers.erase(t.fingerId);
        }
        return;
    }
    const Vector3 m = Input::mousePosition();
    // The mouse has the fixed id -1 and, unlike a finger, hovers with its button up, hence the
    // final true.
    ProcessPointer(Pointer(-1), {m.x, m.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                   Input::GetMouseButton(0), true);
}

void EventSystem::ProcessPointer(PointerEventData& e, const Vector2& position, bool pressed, bool released,
                                 bool held, bool hoverWhileUp) {
    e.Reset();
    // Worked out before the stored position is overwritten. A press counts as no movement, so a
    // finger landing far from the old position does not produce a jump.
    e.delta = pressed ? Vector2::zero() : position - e.position;
    e.position = position;
    RaycastAll(e, m_Hits);
    e.pointerCurrentRaycast = m_Hits.empty() ? RaycastResult{} : m_Hits.front();
    SceneObject* over = e.pointerCurrentRaycast.gameObject;
    // Hover is settled before the press, so an object gets its enter event before its down event.
    if (hoverWhileUp || held || pressed) EnterExit(e, over);
    if (pressed) Press(e, over);
    // A touch that has just begun is both held and pressed; the second test keeps dragging out of
    // that frame.
    if (held && !pressed) Drag(e);
    if (released) {
        Release(e, over);
        // A lifted finger is over nothing, so the whole hovered chain gets its exit events.
        if (!hoverWhileUp) EnterExit(e, nullptr);
    }
}

void EventSystem::Press(PointerEventData& e, SceneObject* over) {
    e.eligibleForClick = true;
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // With no object from the down event, the click handler found for the object under the pointer
    // becomes the press target, so an object that handles only clicks can still be clicked.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const float now = Time::unscaledTime();
    // The time runs from press to press: two quick presses on one object count 1 and then 2, while
    // a press on another object or a late one starts again at 1.
    if (pressed != nullptr && e.lastPress.get() == pressed && now - e.clickTime < k_DoubleClickTime) {
        ++e.clickCount;
    } else {
        e.clickCount = 1;
    }
    e.clickTime = now;
    e.pointerPress = pressed;
    e.lastPress = pressed;
    e.rawPointerPress = over;
    SceneObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    e.pointerDrag = drag;
    if (drag != nullptr)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::Drag(PointerEventData& e) {
    SceneObject* drag = e.pointerDrag.get();
    // Drags advance only when the pointer moved this frame.
    if (drag == nullptr || !e.IsPointerMoving()) return;
    if (!e.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a square root: with a threshold of 10, a move of (6, 8) from the
        // press gives 100 against 100 and starts the drag. The distance is taken from the press
        // position, so small moves over several frames add up.
        const bool past =
            !e.useDragThreshold || (e.position - e.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (!past) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        // Set after the begin event, so its handlers still see dragging as false.
        e.dragging = true;
    }
    // Dragging an object other than the pressed one ends the press: it gets its up event now and
    // no click later. When both are the same object, the press stays and can still end in a click.
    if (SceneObject* press = e.pointerPress.get(); press != nullptr && press != e.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    // The target is read again because the handlers above may have changed it.
    ExecuteEvents::Execute<IDragHandler>(e.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(PointerEventData& e, SceneObject* over) {
    SceneObject* press = e.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the release to lead to the same object as the press: down on one button and up
    // over another sends the first its up event and no click.
    if (press != nullptr && press == clickHandler && e.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    // An end event goes out only if the drag really began, and it comes after up and click.
    if (e.pointerDrag && e.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.dragging = false;
    e.pointerDrag = nullptr;
}

void EventSystem::EnterExit(PointerEventData& e, SceneObject* over) {
    SceneObject* previous = e.pointerEnter.get();
    if (previous == over) return;
    // Exit the old chain up to (not including) the common ancestor, then enter the new one.
    std::vector<SceneObject*> oldChain, newChain;
    for (SceneObject* o = previous; o != nullptr;
         o = o->transform().parent() ? &o->transform().parent()->sceneObject() : nullptr)
        oldChain.push_back(o);
    for (SceneObject* o = over; o != nullptr;
         o = o->transform().parent() ? &o->transform().parent()->sceneObject() : nullptr)
        newChain.push_back(o);
    // Moving from a child to its sibling exits the first and enters the second; the parent they
    // share gets neither event.
    for (SceneObject* o : oldChain) {
        if (std::find(newChain.begin(), newChain.end(), o) != newChain.end()) break;
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
        // References whose object is gone are dropped along with the one being left.
        std::erase_if(e.hovered, [o](const Ref<SceneObject>& r) { return r.get() == o || !r; });
    }
    // Changed between the two halves: exit handlers still see the old target, enter handlers the
    // new one.
    e.pointerEnter = over;
    std::vector<SceneObject*> entering;
    for (SceneObject* o : newChain) {
        if (std::find(oldChain.begin(), oldChain.end(), o) != oldChain.end()) break;
        entering.push_back(o);
    }
    // Enter events run from the innermost object outwards, and each object joins the hovered list
    // after its own handlers have run.
    for (SceneObject* o : entering) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o,
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
        e.hovered.emplace_back(o);
    }
}

} // namespace engine
