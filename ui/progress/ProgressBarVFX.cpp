/*
 * Lays an effect image over a slider's fill. Setup finds the fill image, puts a copy of it under
 * the fill, gives the copy its own material and masks it by the fill. The overlay and the material
 * are kept, so calling Setup again refreshes them instead of creating more.
 */
#include "ui/progress/ProgressBarVFX.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

void ProgressBarVFX::Reflect(engine::TypeBuilder<ProgressBarVFX>& t) {
    t.Base<engine::Behaviour>();
    t.Field("imageInstance", &ProgressBarVFX::imageInstance);
}

void ProgressBarVFX::Setup() {
    engine::Slider* slider = GetComponent<engine::Slider>();
    engine::RectTransform* fillRect = slider != nullptr ? slider->fillRect.get() : nullptr;
    engine::Image* fillImage = fillRect != nullptr ? fillRect->GetComponent<engine::Image>() : nullptr;
    auto* fillArea = fillImage != nullptr
                         ? dynamic_cast<engine::RectTransform*>(fillImage->transform().parent())
                         : nullptr;
    // Checked before anything is created, so a failed setup leaves the slider as it was. An
    // existing material instance is enough without a source material.
    if (fillImage == nullptr || fillArea == nullptr || (!materialInstance && !progressBarMaterial)) {
        engine::Log::Error(
            TypeName() + " on \"" + name() +
            "\" needs a slider whose fill has an image inside a fill area, and an overlay material");
        return;
    }
    if (!imageInstance) {
        // Copied before the mask is added below, so the copy does not pick up that mask.
        engine::SceneObject& copy = engine::Instantiate(fillImage->sceneObject(), &fillImage->transform());
        imageInstance = copy.GetComponent<engine::Image>();
        if (!imageInstance) {
            engine::Log::Error(TypeName() + " on \"" + name() + "\" could not copy the fill image");
            return;
        }
    }
    if (!materialInstance) {
        // A copy of the source material, so the width set below stays with this bar.
        materialInstance = std::make_shared<engine::Material>(*progressBarMaterial);
    }
    materialInstance->SetFloat(k_WidthProperty, fillArea->sizeDelta().x);
    engine::Image& overlay = *imageInstance;
    overlay.material(materialInstance);
    overlay.sprite(engine::Ref<engine::Sprite>{});
    if (engine::RectTransform* rect = overlay.rectTransform()) {
        rect->anchoredPosition(fillImage->rectTransform()->anchoredPosition());
        // Anchors at opposite corners tie the overlay's edges to the fill, so it resizes as the
        // fill does.
        rect->anchorMin(engine::Vector2(0.0f, 0.0f));
        rect->anchorMax(engine::Vector2(1.0f, 1.0f));
        rect->pivot(engine::Vector2(0.5f, 0.5f));
    }
    // The mask clips the overlay to the fill's shape; the test keeps a repeated Setup from adding
    // a second one.
    if (fillImage->GetComponent<engine::Mask>() == nullptr) {
        fillImage->sceneObject().AddComponent<engine::Mask>();
    }
}
