#pragma once
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine::uitest {

// A root overlay canvas over an 800 x 600 screen, with a raycaster and an event system.
inline Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Screen::SetResolution(800, 600);
    SceneObject& o = SceneObject::Create(name);
    o.AddComponent<RectTransform>();
    auto* c = o.AddComponent<Canvas>();
    c->sortingOrder(sortingOrder);
    o.AddComponent<GraphicRaycaster>();
    c->FitToScreen();
    if (EventSystem::current() == nullptr) SceneObject::Create("EventSystem").AddComponent<EventSystem>();
    return *c;
}

// A child rectangle anchored at the parent's bottom-left corner: (x, y) is its bottom-left corner.
inline RectTransform& MakeRect(Transform& parent, const std::string& name, float x, float y, float w,
                               float h) {
    SceneObject& o = SceneObject::Create(name, &parent);
    auto* rt = o.AddComponent<RectTransform>();
    rt->anchorMin({0, 0});
    rt->anchorMax({0, 0});
    rt->pivot({0, 0});
    rt->sizeDelta({w, h});
    rt->anchoredPosition({x, y});
    return *rt;
}

inline Image& MakeImage(Transform& parent, const std::string& name, float x, float y, float w, float h) {
    RectTransform& rt = MakeRect(parent, name, x, y, w, h);
    return *rt.sceneObject().AddComponent<Image>();
}

} // namespace engine::uitest
