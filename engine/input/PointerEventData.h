#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace engine {

class BaseRaycaster;

// One hit of a pointer raycast. Results sort by sortingOrder (higher first), then depth (higher
// first: drawn later), then distance (nearer first).
struct RaycastResult {
    SceneObject* gameObject = nullptr;
    BaseRaycaster* module = nullptr;
    float distance = 0.0f;
    int sortingOrder = 0;
    int depth = 0;
    Vector2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
};

enum class InputButton { Left, Right, Middle };

// The state of one pointer (the mouse, id -1, or a touch by finger id) passed to every handler.
class PointerEventData {
public:
    int pointerId = -1;
    Vector2 position;
    // Movement since the previous event of this pointer, in pixels.
    Vector2 delta;
    Vector2 pressPosition;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    Ref<SceneObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<SceneObject>> hovered;

    bool used() const { return m_Used; }
    void Use() { m_Used = true; }
    void Reset() { m_Used = false; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }

private:
    bool m_Used = false;
};

// Pointer handlers: a component implements the ones it answers. Events go to the components of
// the object under the pointer, or of its nearest ancestor that has a handler of that kind.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

// Finds hits for a pointer position: a canvas's graphics, or (later) 3D colliders.
class BaseRaycaster : public Behaviour {
public:
    virtual void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) = 0;
    ~BaseRaycaster() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Sends events to handlers. Only enabled behaviours on active objects receive them; an exception
// thrown by a handler is logged and the next handler still runs.
struct ExecuteEvents {
    template <class H, class F> static bool Execute(SceneObject* target, F&& call) {
        if (target == nullptr || !target->activeInHierarchy()) return false;
        bool handled = false;
        for (H* h : target->GetComponents<H>()) {
            auto* b = dynamic_cast<Behaviour*>(h);
            if (b != nullptr && !b->isActiveAndEnabled()) continue;
            handled = true;
            Guard([&] { call(*h); });
        }
        return handled;
    }
    template <class H> static bool CanHandle(const SceneObject& o) {
        for (H* h : o.GetComponents<H>()) {
            auto* b = dynamic_cast<Behaviour*>(h);
            if (b == nullptr || b->isActiveAndEnabled()) return true;
        }
        return false;
    }
    // The object itself or its nearest ancestor with a handler of kind H.
    template <class H> static SceneObject* GetEventHandler(SceneObject* root) {
        for (SceneObject* o = root; o != nullptr; o = Parent(*o))
            if (CanHandle<H>(*o)) return o;
        return nullptr;
    }
    template <class H, class F> static SceneObject* ExecuteHierarchy(SceneObject* root, F&& call) {
        SceneObject* handler = GetEventHandler<H>(root);
        Execute<H>(handler, call);
        return handler;
    }

    static std::vector<BaseRaycaster*>& raycasters();

private:
    static SceneObject* Parent(const SceneObject& o);
    static void Guard(const std::function<void()>& f);
};

} // namespace engine
