/*
 * Ties one item to its widgets and turns button taps into an event. Initialize stores the item and
 * catalogue, hooks the button and calls UpdateView, which reads the stored item back. Select and
 * Deselect leave the widgets alone and go out to the cached selection responses.
 */
#include "items/ItemCell.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "items/ItemManagerSO.h"
#include "items/ItemSO.h"
#include "items/ItemSOExtensions.h"
#include "ui/responses/ISelectionResponse.h"

// The event carries the cell itself, so one handler can serve many cells and tell which was
// tapped.
void ItemCell::NotifyItemClickedEvent() {
    onItemClicked.Invoke(ClickedEventData{engine::Ref<ItemCell>(this)});
}

void ItemCell::OnItemClicked() {
    NotifyItemClickedEvent();
}

void ItemCell::Select(bool isForceSelect) {
    for (const auto& response : selectionResponses()) {
        // The cached references may have lost their targets since they were collected, so each is
        // checked before the call.
        if (ISelectionResponse* live = response.get()) {
            live->Select(isForceSelect);
        }
    }
}

void ItemCell::Deselect() {
    for (const auto& response : selectionResponses()) {
        if (ISelectionResponse* live = response.get()) {
            live->Deselect();
        }
    }
}

void ItemCell::Initialize(ItemSO* item, ItemManagerSO<void>* manager) {
    if (item == nullptr) {
        return;
    }
    sceneObject().name(ItemSOExtensions::GetDisplayName(*item));
    m_ItemSO = engine::Ref<ItemSO>(item);
    m_ItemManagerSO = engine::Ref<ItemManagerSO<void>>(manager);
    if (engine::Button* button = m_Button.get()) {
        // Removed first so that a cell initialised again still listens once.
        button->onClick().RemoveListener(this, &ItemCell::OnItemClicked);
        button->onClick().AddListener(this, &ItemCell::OnItemClicked);
    }
    // Must come after m_ItemSO is set, since UpdateView returns early without an item.
    UpdateView();
}

void ItemCell::UpdateView() {
    const ItemSO* shown = m_ItemSO.get();
    if (shown == nullptr) {
        return;
    }
    if (engine::Image* thumbnail = m_ThumbnailImage.get()) {
        // The builder returns the image to use from now on, so the result is stored and the next
        // refresh starts from it.
        m_ThumbnailImage = engine::Ref<engine::Image>(&ItemSOExtensions::CreateIconImage(*shown, *thumbnail));
    }
    if (engine::Image* lock = m_ThumbnailLock.get()) {
        lock->enabled(!ItemSOExtensions::IsUnlocked(*shown));
    }
}

ItemSO* ItemCell::item() const {
    return m_ItemSO.get();
}

ItemManagerSO<void>* ItemCell::itemManagerSO() const {
    return m_ItemManagerSO.get();
}

const std::vector<engine::Ref<ISelectionResponse>>& ItemCell::selectionResponses() {
    // The optional tells "not collected yet" from "collected, none found", so a cell without
    // responses is searched once too. Responses added to the object afterwards are not picked up.
    if (!m_SelectionResponses) {
        auto& collected = m_SelectionResponses.emplace();
        for (ISelectionResponse* response : sceneObject().GetComponents<ISelectionResponse>()) {
            collected.emplace_back(response);
        }
    }
    return *m_SelectionResponses;
}

void ItemCell::Reflect(engine::TypeBuilder<ItemCell>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_Button", &ItemCell::m_Button).Protected();
    t.Field("m_ThumbnailImage", &ItemCell::m_ThumbnailImage).Protected();
    t.Field("m_ThumbnailLock", &ItemCell::m_ThumbnailLock).Protected();
    t.Field("m_ItemSO", &ItemCell::m_ItemSO).Protected();
    t.Field("m_ItemManagerSO", &ItemCell::m_ItemManagerSO).Protected();
    t.Method("OnItemClicked", &ItemCell::OnItemClicked);
}
