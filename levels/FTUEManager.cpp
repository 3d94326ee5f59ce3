/*
 * Fits a set of overlay objects to a given control and shows or hides them through one visibility
 * controller. Awake caches what ShowForceScreen later needs: the mask's rectangle and the cover's
 * starting colour. Each overlay reference is optional, and a missing one skips just its own part.
 * A separate behaviour at the end uses FTUEHelper's saved flags to show its object once.
 */
#include "levels/FTUEManager.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "levels/FTUEHelper.h"
#include "ui/visibility/CanvasGroupVisibility.h"

void FTUEManager::Awake() {
    Singleton<FTUEManager>::Awake();
    // The base Awake may leave this object no longer alive; then nothing is cached.
    if (!IsAlive()) return;
    if (engine::Image* mask = maskImg.get())
        maskRectTransform = engine::Ref<engine::RectTransform>(mask->GetComponent<engine::RectTransform>());
    // Taken before ShowForceScreen can clear the cover, since a later darkened call restores the
    // colour from here.
    if (const engine::Image* cover = coverLayer.get()) originalCoverColor = cover->color();
}

void FTUEManager::ShowForceScreen(engine::Image& forceImg, engine::Vector2 handOffset, bool isShowHand,
                                  bool isDarkenCover) {
    engine::Image* mask = maskImg.get();
    if (mask != nullptr) {
        mask->sprite(forceImg.sprite());
        mask->pixelsPerUnitMultiplier(forceImg.pixelsPerUnitMultiplier());
    }
    const auto* from = forceImg.GetComponent<engine::RectTransform>();
    if (engine::RectTransform* to = maskRectTransform.get(); from != nullptr && to != nullptr) {
        // CopyRect sets position and size only, so rotation and scale are copied separately below.
        CopyRect(*from, *to, forceImg.canvas());
        to->rotation(forceImg.transform().rotation());
        to->localScale(forceImg.transform().localScale());
    }
    if (engine::RectTransform* hand = handTransform.get()) {
        // Follows the control itself rather than the mask: a control at (5, 2, 0) with offset (1,
        // -1) puts the hand at (6, 1, 0).
        hand->position(forceImg.transform().position() + engine::Vector3(handOffset.x, handOffset.y, 0.0f));
        hand->sceneObject().SetActive(isShowHand);
    }
    // Only the colour changes; the image itself stays enabled when clear.
    if (engine::Image* cover = coverLayer.get())
        cover->color(isDarkenCover ? originalCoverColor : engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    if (Corvane::CanvasGroupVisibility* overlay = visibilityController.get()) overlay->Show();
}

void FTUEManager::Hide() {
    // The mask, hand and cover keep their last state until the next ShowForceScreen.
    if (Corvane::CanvasGroupVisibility* overlay = visibilityController.get()) overlay->Hide();
}

void FTUEManager::CopyRect(const engine::RectTransform& from, engine::RectTransform& to,
                           const engine::Canvas* canvas) {
    // Both conversions below take this same camera, or null when there is no canvas or no world
    // camera.
    const engine::Camera* camera = canvas != nullptr ? canvas->worldCamera().get() : nullptr;
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, from.position());
    engine::Vector2 local;
    // The local point is relative to to's parent, the space in which localPosition is set; without
    // a rectangle as parent no conversion takes place.
    if (const auto* parent = dynamic_cast<const engine::RectTransform*>(to.parent()))
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screen, camera, local);
    to.localPosition(engine::Vector3(local.x, local.y, 0.0f));
    to.SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, from.rect().width());
    to.SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, from.rect().height());
}

void FTUEManager::Reflect(engine::TypeBuilder<FTUEManager>& t) {
    t.Base<Singleton<FTUEManager>>();
    t.Field("visibilityController", &FTUEManager::visibilityController);
    t.Field("handTransform", &FTUEManager::handTransform);
    t.Field("maskImg", &FTUEManager::maskImg);
    t.Field("coverLayer", &FTUEManager::coverLayer);
}

void FTUEShowOnce::Awake() {
    // The flag is shared by key, so of two objects with the same key the second to wake finds it
    // completed and hides.
    if (FTUEHelper::IsCompleted(ftueSaveKey)) {
        sceneObject().SetActive(false);
        return;
    }
    sceneObject().SetActive(true);
    FTUEHelper::SetCompleted(ftueSaveKey);
}

void FTUEShowOnce::Reflect(engine::TypeBuilder<FTUEShowOnce>& t) {
    t.Base<engine::Behaviour>();
    t.Field("ftueSaveKey", &FTUEShowOnce::ftueSaveKey);
}
