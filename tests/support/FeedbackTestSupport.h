#pragma once
#include "tests/support/EntityTestSupport.h"

#include "core/helpers/ImageExtensions.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "rpg/feedback/HealthBar.h"
#include "rpg/feedback/HealthBarConfigSO.h"
#include "rpg/feedback/PopupText.h"
#include "rpg/feedback/PopupTextManager.h"

#include <string>

// Small scenes for the combat feedback: a main camera, the popup-text manager on a screen canvas with
// its text template, and entities carrying a health bar.
namespace FeedbackTestKit {

using namespace EntityTestKit;

// Screen points are hundreds of pixels: compared to a thousandth of one.
inline ::testing::AssertionResult ScreenNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    if ((actual - expected).magnitude() <= 1e-3f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

inline engine::Camera& MakeMainCamera(const engine::Vector3& position = engine::Vector3(0, 1, -10)) {
    engine::SceneObject& object = engine::SceneObject::Create("Main Camera");
    object.tag("MainCamera");
    object.transform().position(position);
    return *object.AddComponent<engine::Camera>();
}

inline engine::RectTransform& MakeRect(const std::string& name, engine::Transform* parent,
                                       const engine::Vector2& size) {
    engine::SceneObject& object = engine::SceneObject::Create(name, parent);
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->sizeDelta(size);
    return *rect;
}

// The manager is made during this frame; its pool exists from its first frame on.
inline PopupTextManager& MakePopupTextManager() {
    engine::SceneObject& canvasObject = engine::SceneObject::Create("PopupTextCanvas");
    canvasObject.SetActive(false);
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();
    auto* manager = canvasObject.AddComponent<PopupTextManager>();

    engine::RectTransform& templateRect = MakeRect("PopupText", &canvasObject.transform(), {100, 40});
    templateRect.sceneObject().SetActive(false);
    auto* popup = templateRect.sceneObject().AddComponent<PopupText>();
    engine::RectTransform& labelRect = MakeRect("Label", &templateRect, {100, 40});
    popup->richText(labelRect.sceneObject().AddComponent<engine::RichText>());
    manager->popupTextPrefab(popup);
    canvasObject.SetActive(true);
    return *manager;
}

struct Bar {
    HealthBar* bar = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* primary = nullptr;
    engine::Image* secondary = nullptr;
    engine::RichText* number = nullptr;

    float primaryFill() const { return ImageExtensions::GetSlicedFillAmount(*primary, true); }
    float secondaryFill() const { return ImageExtensions::GetSlicedFillAmount(*secondary, true); }
};

// A bar as its template lays it out: a moving rect holding a 200-wide track with the two fills and the
// number. Made under `parent` while that is inactive, so it wakes with its entity.
inline Bar MakeHealthBar(engine::Transform& parent, HealthBarConfigSO* config) {
    Bar made;
    engine::SceneObject& object = engine::SceneObject::Create("HealthBar", &parent);
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::Canvas>();
    made.bar = object.AddComponent<HealthBar>();
    made.bar->SetHealthBarConfigSO(config);
    made.rect = &MakeRect("Rect", &object.transform(), {200, 20});
    engine::RectTransform& track = MakeRect("Track", made.rect, {200, 20});
    made.secondary = MakeRect("Secondary", &track, {200, 20}).sceneObject().AddComponent<engine::Image>();
    made.primary = MakeRect("Primary", &track, {200, 20}).sceneObject().AddComponent<engine::Image>();
    made.number = MakeRect("Number", made.rect, {60, 20}).sceneObject().AddComponent<engine::RichText>();
    made.bar->primaryProgressImage(made.primary);
    made.bar->secondaryProgressImage(made.secondary);
    made.bar->healthText().textType(Tessarine::GUI::TextAdapter::TextType::RichText);
    made.bar->healthText().richText(made.number);
    made.bar->healthBarRectTransform(made.rect);
    ImageExtensions::SetSlicedFillAmount(*made.primary, 1.0f, true, false);
    ImageExtensions::SetSlicedFillAmount(*made.secondary, 1.0f, true, false);
    return made;
}

struct EntityWithBar {
    TestEntity* entity = nullptr;
    Bar bar;
};

// An entity of the asset with a bar child bound to its health, woken together.
inline EntityWithBar MakeEntityWithBar(EntitySO* asset, HealthBarConfigSO* config,
                                       const std::string& name = "Entity",
                                       const engine::Vector3& position = engine::Vector3::zero()) {
    EntityWithBar made;
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.SetActive(false);
    object.transform().position(position);
    made.entity = object.AddComponent<TestEntity>();
    made.entity->entitySO(asset);
    made.bar = MakeHealthBar(object.transform(), config);
    made.entity->health().healthBar(made.bar.bar);
    object.SetActive(true);
    return made;
}

} // namespace FeedbackTestKit
