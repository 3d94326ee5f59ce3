#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/WiredEvent.h"
#include "engine/object/Ref.h"
#include "items/ItemCell.h"
#include "ui/visibility/ComposeCanvasElementVisibilityController.h"

#include <optional>
#include <vector>

class ItemSO;
template <class T> class ItemManagerSO;
namespace engine {
class ObjectTemplate;
class Transform;
} // namespace engine

// Every item of one catalogue as a cell. One cell is selected at a time; opening selects the item in use.
// A tap selects, then uses an owned item (with auto-use) or previews a locked one; leaving after a
// preview selects the last owned item again.
class ItemListView : public Corvane::ComposeCanvasElementVisibilityController {
public:
    struct BaseEventData {
        engine::Ref<ItemCell> itemCell;
        engine::Ref<ItemListView> itemListView;

        // The cell's item; none without a cell.
        ItemSO* itemSO() const;
    };
    struct SelectedEventData : BaseEventData {};
    struct UsedEventData : BaseEventData {};
    struct PreviewedEventData : BaseEventData {};

    engine::WiredEvent<> onDatasetChanged;
    engine::WiredEvent<UsedEventData> onItemUsed;
    engine::WiredEvent<SelectedEventData> onItemSelected;
    engine::WiredEvent<PreviewedEventData> onItemPreviewed;

    ItemManagerSO<void>* itemManagerSO() const;
    // Replaces the catalogue: the cells go, and a catalogue gets new ones.
    void itemManagerSO(ItemManagerSO<void>* manager);
    ItemCell* currentSelectedCell() const { return m_CurrentSelectedCell.get(); }
    ItemCell* lastOwnedSelectedCell() const { return m_LastOwnedSelectedCell.get(); }
    // None until the view is generated.
    const std::optional<std::vector<engine::Ref<ItemCell>>>& itemCells() const noexcept {
        return m_ItemCells;
    }

    virtual void SelectDefaultItem();
    virtual void OnItemSelected(ItemCell::ClickedEventData data);
    virtual void OnItemSelected(ItemCell* cell, bool isForceSelect);
    virtual void NotifyItemSelectedEvent(ItemCell* cell);
    virtual void NotifyItemUsedEvent(ItemCell* cell);
    virtual void NotifyItemPreviewedEvent(ItemCell* cell);
    virtual void SelectItem(ItemCell* cell, bool isForceSelect);
    virtual void UseItem(ItemCell* cell);
    virtual void PreviewItem(ItemCell* cell);
    virtual void GenerateView(bool selectDefaultItem);
    virtual void UpdateView();
    virtual void ResetCurrentItemCell();
    virtual void ResetToLastOwnedSelectedItem();
    virtual void ClearAll();
    // Index in the cell list, -1 when absent (or none, or before the view is generated).
    virtual int FindIndexOf(const ItemSO* item) const;
    virtual int FindIndexOf(const ItemCell* cell) const;
    virtual void NotifyDatasetChanged();
    // Throws IndexOutOfRangeError outside the cell list.
    virtual ItemCell* operator[](int index) const;
    virtual void Set(int index, engine::Ref<ItemCell> cell);

    void SetItemCellPrefab(engine::Ref<engine::ObjectTemplate> prefab) {
        m_ItemCellPrefab = std::move(prefab);
    }
    void SetItemCellContainer(engine::Ref<engine::Transform> container) {
        m_ItemCellContainer = std::move(container);
    }
    void SetItemManager(engine::Ref<ItemManagerSO<void>> manager) { m_ItemManagerSO = std::move(manager); }
    void SetAutoUseWhenSelect(bool value) noexcept { m_AutoUseWhenSelect = value; }
    void SetSelectDefaultItemAtStart(bool value) noexcept { m_SelectDefaultItemAtStart = value; }

    static void Reflect(engine::TypeBuilder<ItemListView>& t);

protected:
    void Start() override;
    void OnDestroy() override;

    bool m_AutoUseWhenSelect = true;
    bool m_SelectDefaultItemAtStart = true;
    engine::Ref<engine::ObjectTemplate> m_ItemCellPrefab;
    engine::Ref<engine::Transform> m_ItemCellContainer;
    engine::Ref<ItemManagerSO<void>> m_ItemManagerSO;
    engine::Ref<ItemCell> m_CurrentSelectedCell;
    engine::Ref<ItemCell> m_LastOwnedSelectedCell;
    std::optional<std::vector<engine::Ref<ItemCell>>> m_ItemCells;

private:
    template <class Data> Data EventData(ItemCell* cell);
    ItemCell* MakeCell(ItemSO* item, ItemManagerSO<void>& manager);
    void ForceContainerLayout() const;
};
