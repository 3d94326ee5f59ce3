#pragma once
#include <map>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"

namespace engine {

// Turns polled pointer input into pointer events, once per frame in the input phase. With touches
// present each touch is a pointer (by finger id) and the mouse is ignored; otherwise the mouse is
// pointer -1 (primary button). A press sends down to the nearest down handler under the pointer (or
// remembers the click handler), a release sends up and, when it ends over the pressed object
// without a drag, click. Movement past pixelDragThreshold from the press starts a drag (begin drag,
// then drag for every move, end drag at release); a drag cancels the click. Enter and exit follow
// the object under the mouse (for touches: while pressed). Hits come from every enabled raycaster,
// sorted by sorting order, then depth.
class EventSystem : public Behaviour {
public:
    static void Reflect(TypeBuilder<EventSystem>& t);
    static EventSystem* current() { return s_Current; }
    int pixelDragThreshold = 10;
    // Two presses on one object within this many seconds count as a double click.
    static constexpr float k_DoubleClickTime = 0.3f;

    void RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& results) const;
    // Whether the mouse (or a given touch) is over something a raycaster hits.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    SceneObject* currentSelectedGameObject() const { return m_Selected.get(); }
    void SetSelectedGameObject(SceneObject* o) { m_Selected = o; }
    // One frame of dispatch (the frame loop calls it).
    void Process();
    const PointerEventData* GetPointer(int id) const;
    ~EventSystem() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPointer(PointerEventData& e, const Vector2& position, bool pressed, bool released, bool held,
                        bool hoverWhileUp);
    void Press(PointerEventData& e, SceneObject* over);
    void Release(PointerEventData& e, SceneObject* over);
    void Drag(PointerEventData& e);
    void EnterExit(PointerEventData& e, SceneObject* over);
    PointerEventData& Pointer(int id);

    std::map<int, PointerEventData> m_Pointers;
    mutable std::vector<RaycastResult> m_Hits;
    mutable std::vector<BaseRaycaster*> m_Modules;
    Ref<SceneObject> m_Selected;
    static inline EventSystem* s_Current = nullptr;
};

} // namespace engine
