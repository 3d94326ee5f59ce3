#pragma once
#include "core/runtime/Singleton.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "levels/FTUESaveKey.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
template <class T> class TypeBuilder;
} // namespace engine
namespace Corvane {
class CanvasGroupVisibility;
} // namespace Corvane

// The first-time overlay: a cut-out in the shape of one control, a cover over everything else and a
// pointing hand. The cover blocks every other tap even when it is not darkened.
class FTUEManager : public Singleton<FTUEManager> {
public:
    engine::Ref<Corvane::CanvasGroupVisibility> visibilityController;
    engine::Ref<engine::RectTransform> handTransform;
    engine::Ref<engine::Image> maskImg;
    engine::Ref<engine::Image> coverLayer;

    // Moves the cut-out over forceImg (its sprite, rectangle, rotation and scale), puts the hand at its
    // world position plus the offset (shown only when asked), darkens the cover or leaves it clear, and
    // fades the overlay in.
    void ShowForceScreen(engine::Image& forceImg, engine::Vector2 handOffset, bool isShowHand,
                         bool isDarkenCover);
    void Hide();
    // Places `to` over `from`: from's world position through the canvas's world camera to the screen,
    // back to a local point of to's parent, and from's width and height as to's size.
    static void CopyRect(const engine::RectTransform& from, engine::RectTransform& to,
                         const engine::Canvas* canvas);

    const engine::Color& OriginalCoverColor() const noexcept { return originalCoverColor; }

    static void Reflect(engine::TypeBuilder<FTUEManager>& t);

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> maskRectTransform;
    engine::Color originalCoverColor;
};

// Shows its object on the first creation only: a completed step deactivates it, a pending one is
// completed at once.
class FTUEShowOnce : public engine::Behaviour {
public:
    FTUESaveKey ftueSaveKey = FTUESaveKey::ForcePlayChapter_1;

    static void Reflect(engine::TypeBuilder<FTUEShowOnce>& t);

protected:
    void Awake() override;
};
