/*
 * Keeps a marker attached to whichever cell the list view reports as selected. Awake finds the
 * view and subscribes, and OnDestroy takes the subscription back from that same stored view.
 */
#include "items/ItemCursor.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"

void ItemCursor::Awake() {
    m_RectTransform = engine::Ref<engine::RectTransform>(sceneObject().GetComponent<engine::RectTransform>());
    // Looked up once and kept, because OnItemSelected later moves this object to other parents.
    m_ItemListView = engine::Ref<ItemListView>(sceneObject().GetComponentInParent<ItemListView>(true));
    if (ItemListView* view = m_ItemListView.get()) {
        view->onItemSelected.AddListener(this, &ItemCursor::OnItemSelected);
    }
}

void ItemCursor::OnDestroy() {
    if (ItemListView* view = m_ItemListView.get()) {
        view->onItemSelected.RemoveListener(this, &ItemCursor::OnItemSelected);
    }
}

void ItemCursor::OnItemSelected(ItemListView::SelectedEventData data) {
    const ItemCell* cell = data.itemCell.get();
    // A view being destroyed re-selects its last owned item; there is nothing to follow then.
    if (cell == nullptr || cell->sceneObject().isBeingDestroyed() || sceneObject().isBeingDestroyed()) {
        return;
    }
    engine::Transform& own = transform();
    own.SetParent(&cell->transform(), true);
    // Local position is relative to the parent, so it is zeroed after SetParent; done before, it
    // would refer to the old cell.
    own.localPosition(engine::Vector3::zero());
}

void ItemCursor::Reflect(engine::TypeBuilder<ItemCursor>& t) {
    t.Base<engine::Behaviour>();
}
