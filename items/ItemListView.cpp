/*
 * Builds cells for a catalogue's items and runs the selection among them. A tap arrives in
 * OnItemSelected through the cell's click event, passes to SelectItem and then leads to UseItem or
 * PreviewItem, depending on the item's lock. The catalogue hears of a selection or use before the
 * view's own listeners do. m_ItemCells doubles as the "generated" flag: while it is none,
 * GenerateView may build, and lookups, UpdateView and ClearAll have nothing to work on. The
 * current and the last owned cell differ after a locked item is previewed.
 */
#include "items/ItemListView.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/log/Log.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "items/ItemManagerSO.h"
#include "items/ItemSO.h"
#include "items/ItemSOExtensions.h"

#include <algorithm>

ItemSO* ItemListView::BaseEventData::itemSO() const {
    const ItemCell* cell = itemCell.get();
    return cell != nullptr ? cell->item() : nullptr;
}

ItemManagerSO<void>* ItemListView::itemManagerSO() const {
    return m_ItemManagerSO.get();
}

// The new catalogue is stored before ClearAll, so listeners to its dataset event already see it.
// GenerateView builds only when no cells exist, which is why the old ones go first.
void ItemListView::itemManagerSO(ItemManagerSO<void>* manager) {
    m_ItemManagerSO = engine::Ref<ItemManagerSO<void>>(manager);
    ClearAll();
    if (manager != nullptr) {
        GenerateView(m_SelectDefaultItemAtStart);
    }
}

void ItemListView::Start() {
    // If assigning a catalogue has already built the cells, this only repeats the default
    // selection, which does nothing when the item in use is already selected.
    GenerateView(m_SelectDefaultItemAtStart);
}

void ItemListView::OnDestroy() {
    ResetToLastOwnedSelectedItem();
}

void ItemListView::GenerateView(bool selectDefaultItem) {
    ItemManagerSO<void>* manager = m_ItemManagerSO.get();
    if (manager == nullptr) {
        return;
    }
    if (m_ItemCells) {
        if (selectDefaultItem) {
            SelectDefaultItem();
        }
        return;
    }
    // Checked before m_ItemCells is filled, so the view still counts as not generated and a later
    // call can build once a template is set.
    if (!m_ItemCellPrefab) {
        engine::Log::Error("ItemListView on \"" + name() + "\" has no cell template");
        return;
    }
    auto& cells = m_ItemCells.emplace();
    for (const engine::Ref<ItemSO>& item : manager->items()) {
        // A cell that could not be made is skipped, so cell indexes match catalogue indexes only
        // while no item was skipped.
        if (ItemCell* cell = MakeCell(item.get(), *manager)) {
            cells.emplace_back(cell);
        }
    }
    // Done before the default selection, so its handlers run with the container already fitted to
    // the new cells.
    ForceContainerLayout();
    if (selectDefaultItem) {
        SelectDefaultItem();
    }
    // On a first build listeners therefore get the default item's selection before the dataset
    // event.
    NotifyDatasetChanged();
}

// Makes one cell under the container. The click handler is hooked before Initialize, and a null
// item still gives a cell, though one that Initialize leaves blank.
ItemCell* ItemListView::MakeCell(ItemSO* item, ItemManagerSO<void>& manager) {
    engine::SceneObject& object = engine::Instantiate(*m_ItemCellPrefab, m_ItemCellContainer.get());
    object.transform().localScale(engine::Vector3::one());
    ItemCell* cell = object.GetComponent<ItemCell>();
    if (cell == nullptr) {
        engine::Log::Error("ItemListView on \"" + name() + "\": the cell template has no ItemCell");
        // The instance already exists at this point, so it is destroyed rather than left in the
        // container without an owner.
        engine::Destroy(&object);
        return nullptr;
    }
    // OnItemSelected is overloaded; the cast picks the version taking the click data. ClearAll
    // must name the same one to remove it.
    cell->onItemClicked.Add(
        this, static_cast<void (ItemListView::*)(ItemCell::ClickedEventData)>(&ItemListView::OnItemSelected));
    cell->Initialize(item, &manager);
    return cell;
}

void ItemListView::ForceContainerLayout() const {
    const engine::Transform* container = m_ItemCellContainer.get();
    if (container == nullptr) {
        return;
    }
    if (auto* fitter = container->sceneObject().GetComponent<engine::ContentSizeFitter>()) {
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
    }
}

// A tap is an ordinary selection, not a forced one; the default selection and the reset pass true
// instead.
void ItemListView::OnItemSelected(ItemCell::ClickedEventData data) {
    OnItemSelected(data.itemCell.get(), false);
}

void ItemListView::OnItemSelected(ItemCell* cell, bool isForceSelect) {
    // Tapping the selected cell again stops here, so the item is neither used nor previewed twice
    // in a row.
    if (cell == nullptr || cell == m_CurrentSelectedCell.get()) {
        return;
    }
    SelectItem(cell, isForceSelect);
    const ItemSO* item = cell->item();
    // A cell without an item is treated like an owned one. The lock is read after SelectItem, so
    // an unlock made by a selection listener counts.
    if (item == nullptr || ItemSOExtensions::IsUnlocked(*item)) {
        m_LastOwnedSelectedCell = engine::Ref<ItemCell>(cell);
        if (m_AutoUseWhenSelect) {
            UseItem(cell);
        }
    } else {
        PreviewItem(cell);
    }
}

void ItemListView::SelectItem(ItemCell* cell, bool isForceSelect) {
    // Kept before m_CurrentSelectedCell is overwritten, because the catalogue is told the previous
    // item as well. On a first selection it is null, and so is the previous item.
    ItemCell* previous = m_CurrentSelectedCell.get();
    if (previous != nullptr) {
        previous->Deselect();
    }
    m_CurrentSelectedCell = engine::Ref<ItemCell>(cell);
    cell->Select(isForceSelect);
    cell->UpdateView();
    if (ItemManagerSO<void>* manager = m_ItemManagerSO.get()) {
        manager->Select(engine::Ref<ItemSO>(cell->item()),
                        engine::Ref<ItemSO>(previous != nullptr ? previous->item() : nullptr));
    }
    NotifyItemSelectedEvent(cell);
}

void ItemListView::UseItem(ItemCell* cell) {
    if (ItemManagerSO<void>* manager = m_ItemManagerSO.get()) {
        manager->Use(engine::Ref<ItemSO>(cell->item()));
    }
    NotifyItemUsedEvent(cell);
}

void ItemListView::PreviewItem(ItemCell* cell) {
    NotifyItemPreviewedEvent(cell);
}

// Fills the base fields that the three event types share, so one body serves them all.
template <class Data> Data ItemListView::EventData(ItemCell* cell) {
    Data data;
    data.itemCell = engine::Ref<ItemCell>(cell);
    data.itemListView = engine::Ref<ItemListView>(this);
    return data;
}

void ItemListView::NotifyItemSelectedEvent(ItemCell* cell) {
    onItemSelected.Invoke(EventData<SelectedEventData>(cell));
}

void ItemListView::NotifyItemUsedEvent(ItemCell* cell) {
    onItemUsed.Invoke(EventData<UsedEventData>(cell));
}

void ItemListView::NotifyItemPreviewedEvent(ItemCell* cell) {
    onItemPreviewed.Invoke(EventData<PreviewedEventData>(cell));
}

void ItemListView::SelectDefaultItem() {
    const ItemManagerSO<void>* manager = m_ItemManagerSO.get();
    if (!m_ItemCells || manager == nullptr) {
        return;
    }
    const ItemSO* inUse = manager->currentItemInUse().get();
    const ItemCell* current = m_CurrentSelectedCell.get();
    // Nothing to do when no item is in use or its cell is already current. Otherwise the choice
    // goes through OnItemSelected, so with auto-use the item in use is used once more and its
    // event raised again.
    if (inUse == nullptr || (current != nullptr && current->item() == inUse)) {
        return;
    }
    for (const engine::Ref<ItemCell>& cell : *m_ItemCells) {
        if (cell && cell->item() == inUse) {
            OnItemSelected(cell.get(), true);
            return;
        }
    }
}

// Takes back a preview. If owned A was selected and then locked B, the last owned cell is A and
// the current one B, so A is selected again and, with auto-use, used. If A is still current,
// nothing happens.
void ItemListView::ResetToLastOwnedSelectedItem() {
    ItemCell* lastOwned = m_LastOwnedSelectedCell.get();
    if (m_ItemCells && lastOwned != nullptr && lastOwned != m_CurrentSelectedCell.get()) {
        OnItemSelected(lastOwned, true);
    }
}

// Drops the selection without telling the catalogue or raising an event. The last owned cell is
// kept.
void ItemListView::ResetCurrentItemCell() {
    if (ItemCell* current = m_CurrentSelectedCell.get()) {
        current->Deselect();
    }
    m_CurrentSelectedCell.reset();
}

void ItemListView::UpdateView() {
    if (!m_ItemCells) {
        return;
    }
    for (const engine::Ref<ItemCell>& cell : *m_ItemCells) {
        if (ItemCell* live = cell.get()) {
            live->UpdateView();
        }
    }
}

void ItemListView::ClearAll() {
    if (!m_ItemCells) {
        return;
    }
    // Comes first, while the cells still exist, so the selected one can be deselected.
    ResetCurrentItemCell();
    for (const engine::Ref<ItemCell>& cell : *m_ItemCells) {
        if (ItemCell* live = cell.get()) {
            live->onItemClicked.Remove(this, static_cast<void (ItemListView::*)(ItemCell::ClickedEventData)>(
                                                 &ItemListView::OnItemSelected));
            engine::Destroy(&live->sceneObject());
        }
    }
    // Reset before the event, so listeners find the view without cells and a GenerateView call
    // from one of them can build anew.
    m_ItemCells.reset();
    onDatasetChanged.Invoke();
}

int ItemListView::FindIndexOf(const ItemSO* item) const {
    if (!m_ItemCells || item == nullptr) {
        return -1;
    }
    const auto& cells = *m_ItemCells;
    const auto found = std::find_if(cells.begin(), cells.end(), [item](const engine::Ref<ItemCell>& cell) {
        return cell && cell->item() == item;
    });
    // The distance from the start is the index: a match in the third cell gives 2.
    return found != cells.end() ? static_cast<int>(found - cells.begin()) : -1;
}

int ItemListView::FindIndexOf(const ItemCell* cell) const {
    if (!m_ItemCells || cell == nullptr) {
        return -1;
    }
    const auto& cells = *m_ItemCells;
    const auto found = std::find_if(cells.begin(), cells.end(),
                                    [cell](const engine::Ref<ItemCell>& each) { return each.get() == cell; });
    return found != cells.end() ? static_cast<int>(found - cells.begin()) : -1;
}

void ItemListView::NotifyDatasetChanged() {
    onDatasetChanged.Invoke();
}

// An index inside the list can still return null when the entry's cell is gone.
ItemCell* ItemListView::operator[](int index) const {
    if (!m_ItemCells || index < 0 || index >= static_cast<int>(m_ItemCells->size())) {
        throw engine::IndexOutOfRangeError("Index was outside the bounds of the cell list.");
    }
    return (*m_ItemCells)[static_cast<std::size_t>(index)].get();
}

// Only the list entry changes here; hooking the click event and initialising a cell are done in
// MakeCell.
void ItemListView::Set(int index, engine::Ref<ItemCell> cell) {
    if (!m_ItemCells || index < 0 || index >= static_cast<int>(m_ItemCells->size())) {
        throw engine::IndexOutOfRangeError("Index was outside the bounds of the cell list.");
    }
    (*m_ItemCells)[static_cast<std::size_t>(index)] = std::move(cell);
}

// The selected cells and the cell list are runtime state made by GenerateView and are not
// registered.
void ItemListView::Reflect(engine::TypeBuilder<ItemListView>& t) {
    t.Base<Corvane::ComposeCanvasElementVisibilityController>();
    t.Field("onDatasetChanged", &ItemListView::onDatasetChanged);
    t.Field("onItemUsed", &ItemListView::onItemUsed);
    t.Field("onItemSelected", &ItemListView::onItemSelected);
    t.Field("onItemPreviewed", &ItemListView::onItemPreviewed);
    t.Field("m_AutoUseWhenSelect", &ItemListView::m_AutoUseWhenSelect).Protected();
    t.Field("m_SelectDefaultItemAtStart", &ItemListView::m_SelectDefaultItemAtStart).Protected();
    t.Field("m_ItemCellPrefab", &ItemListView::m_ItemCellPrefab).Protected();
    t.Field("m_ItemCellContainer", &ItemListView::m_ItemCellContainer).Protected();
    t.Field("m_ItemManagerSO", &ItemListView::m_ItemManagerSO).Protected();
    t.Method("UpdateView", &ItemListView::UpdateView);
    t.Method("ClearAll", &ItemListView::ClearAll);
    t.Method("ResetToLastOwnedSelectedItem", &ItemListView::ResetToLastOwnedSelectedItem);
    t.Method("ResetCurrentItemCell", &ItemListView::ResetCurrentItemCell);
}
