/*
 * Assembles a first-time overlay in the scene and returns pointers to the parts a test needs to
 * look at. The root object carries the canvas group, the visibility controller and the manager,
 * with mask, hand and cover as children. It is activated only after the manager has its
 * references, and a test then drives the manager and asks the Overlay what can be seen.
 */
#pragma once
// The first-time overlay of a screen test: a canvas-group overlay that fades at once, its hand, cut-out
// and a cover authored half dark.
#include "engine/math/Color.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "levels/FTUEManager.h"
#include "ui/visibility/CanvasGroupVisibility.h"

namespace FTUEOverlayKit {

// Owns nothing, and its queries follow the pointers unchecked, so use them only on a value from
// MakeOverlay and while the scene objects live.
struct Overlay {
    FTUEManager* manager = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::RectTransform* hand = nullptr;
    engine::Image* cover = nullptr;

    // Half is the dividing line: an alpha of exactly 0.5 still counts as hidden.
    bool shown() const { return group->alpha() > 0.5f; }
    // Looks at the hand's own flag and not its parents', so it can be true while the overlay
    // itself is hidden.
    bool handShown() const { return hand->sceneObject().activeSelf(); }
    // Any alpha above zero counts as dark, so the cover reads as darkened at its authored 0.5 and
    // stops doing so only at zero.
    bool darkened() const { return cover->color().a > 0.0f; }
};

inline Overlay MakeOverlay() {
    Overlay overlay;
    engine::SceneObject& object = engine::SceneObject::Create("FTUE");
    object.SetActive(false);
    object.AddComponent<engine::RectTransform>();
    overlay.group = object.AddComponent<engine::CanvasGroup>();
    // Starts fully transparent, so shown() is false until something raises the alpha.
    overlay.group->alpha(0.0f);
    auto* visibility = object.AddComponent<Corvane::CanvasGroupVisibility>();
    visibility->canvasGroup(engine::Ref<engine::CanvasGroup>(overlay.group));
    visibility->animationTime(0.0f);
    engine::SceneObject& mask = engine::SceneObject::Create("Mask", &object.transform());
    mask.AddComponent<engine::RectTransform>();
    overlay.hand =
        engine::SceneObject::Create("Hand", &object.transform()).AddComponent<engine::RectTransform>();
    engine::SceneObject& cover = engine::SceneObject::Create("Cover", &object.transform());
    cover.AddComponent<engine::RectTransform>();
    overlay.cover = cover.AddComponent<engine::Image>();
    overlay.cover->color(engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
    overlay.manager = object.AddComponent<FTUEManager>();
    overlay.manager->visibilityController = engine::Ref<Corvane::CanvasGroupVisibility>(visibility);
    overlay.manager->handTransform = engine::Ref<engine::RectTransform>(overlay.hand);
    overlay.manager->maskImg = engine::Ref<engine::Image>(mask.AddComponent<engine::Image>());
    overlay.manager->coverLayer = engine::Ref<engine::Image>(overlay.cover);
    object.SetActive(true);
    return overlay;
}

} // namespace FTUEOverlayKit
