/*
 * Raises chosen scene objects above an overlay so that they stand out, and later puts them back.
 * ForceClick shows the overlay image, disables the player and lifts each entry, noting its former
 * canvas state in the entry itself. DisableForceClick uses the kept copy of those entries to undo
 * the changes. Only one such request is active at a time.
 */
#include "ui/tutorial/ForceClickUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/widgets/CanvasSortOrderUpdater.h"

namespace Corvane::UI {

namespace {
// Texture coordinates 1 to 3, normal and tangent.
constexpr auto k_AllChannels = static_cast<engine::AdditionalCanvasShaderChannels>(31);
} // namespace

void ForceClickUI::Reflect(engine::TypeBuilder<ForceClickUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("forceClickHand", &ForceClickUI::forceClickHand);
    t.Field("player", &ForceClickUI::player);
}

void ForceClickUI::Awake() {
    canvas = GetComponent<engine::Canvas>();
    if (canvas) {
        canvas->overrideSorting(true);
        canvas->sortingOrder(k_OverlaySortingOrder);
    }
    image = GetComponent<engine::Image>();
}

void ForceClickUI::ForceClick(std::vector<Data>& data,
                              const std::optional<ForceClickHandData>& forceClickHandData, bool isPauseGame) {
    // A request made while another is active is dropped, which protects the recorded defaults from
    // being overwritten with lifted values.
    if (IsActive() || !image) {
        return;
    }
    image->enabled(true);
    if (player) {
        player->enabled(false);
    }
    const std::int32_t base = canvas ? canvas->sortingOrder() : k_OverlaySortingOrder;
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Orders start one above the overlay and rise with the list: over a base of 100, the
        // entries get 101, 102 and so on.
        Lift(data[i], base + static_cast<std::int32_t>(i + 1));
    }
    if (forceClickHandData && forceClickHand) {
        forceClickHand->anchoredPosition(
            engine::Vector2(forceClickHandData->position.x, forceClickHandData->position.y));
        if (forceClickHandData->isFlip) {
            forceClickHand->transform().localEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
        }
    }
    if (isPauseGame) {
        wasPaused = true;
    }
    // Copied only after lifting, because Lift writes into the entries the defaults that Restore
    // needs.
    currentForce = data;
}

void ForceClickUI::Lift(Data& entry, std::int32_t sortingOrder) {
    engine::SceneObject* object = entry.gameObject.get();
    if (object == nullptr) {
        return;
    }
    engine::Canvas* lifted = object->GetComponent<engine::Canvas>();
    // Records the canvas settings before they are changed below. Without a canvas,
    // defaultHasCanvas is not set here, and Restore relies on it to tell an added canvas from an
    // existing one.
    if (lifted != nullptr) {
        entry.defaultHasCanvas = true;
        entry.defaultOverrideSorting = lifted->overrideSorting();
        entry.defaultSortOrderValue = lifted->sortingOrder();
        entry.defaultAdditionalCanvasShaderChannels = lifted->additionalShaderChannels();
    } else {
        lifted = object->AddComponent<engine::Canvas>();
    }
    lifted->additionalShaderChannels(k_AllChannels);
    lifted->overrideSorting(true);
    lifted->sortingOrder(sortingOrder);
    // Whether a raycaster existed is recorded for clickable entries only, so Restore has to test
    // clickable as well.
    if (entry.clickable) {
        entry.defaultHasGraphicRayCaster = object->GetComponent<engine::GraphicRaycaster>() != nullptr;
        if (!entry.defaultHasGraphicRayCaster) {
            object->AddComponent<engine::GraphicRaycaster>();
        }
    }
    // An object that is inactive in the hierarchy also carries its order in an updater component,
    // which Restore removes.
    if (!object->activeInHierarchy()) {
        object->AddComponent<CanvasSortOrderUpdater>()->SortOrder = sortingOrder;
    }
}

// Does nothing without an active request, so repeated calls are harmless.
void ForceClickUI::DisableForceClick() {
    if (!currentForce) {
        return;
    }
    if (image) {
        image->enabled(false);
    }
    if (player) {
        player->enabled(true);
    }
    for (const Data& entry : *currentForce) {
        Restore(entry);
    }
    wasPaused = false;
    if (forceClickHand) {
        forceClickHand->sceneObject().SetActive(false);
    }
    currentForce.reset();
}

// Undoes Lift for one entry, skipping objects that no longer exist. Added components are removed
// in reverse order, with the canvas last, and a canvas that was there before gets its recorded
// settings back.
void ForceClickUI::Restore(const Data& entry) {
    engine::SceneObject* object = entry.gameObject.get();
    if (object == nullptr) {
        return;
    }
    if (auto* updater = object->GetComponent<CanvasSortOrderUpdater>()) {
        engine::DestroyImmediate(*updater);
    }
    if (entry.clickable && !entry.defaultHasGraphicRayCaster) {
        if (auto* raycaster = object->GetComponent<engine::GraphicRaycaster>()) {
            engine::DestroyImmediate(*raycaster);
        }
    }
    engine::Canvas* lifted = object->GetComponent<engine::Canvas>();
    if (lifted == nullptr) {
        return;
    }
    if (entry.defaultHasCanvas) {
        lifted->overrideSorting(entry.defaultOverrideSorting);
        lifted->sortingOrder(entry.defaultSortOrderValue);
        lifted->additionalShaderChannels(entry.defaultAdditionalCanvasShaderChannels);
    } else {
        engine::DestroyImmediate(*lifted);
    }
}

} // namespace Corvane::UI
