#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/scroll/InfiniteScrollItem.h"
#include "ui/scroll/RingBuffer.h"

#include <vector>

// A grid of equal cells, as many per row as fit the viewport, scrolling downward without end. It
// keeps the visible rows plus two in a ring buffer (in item order) and gives every cell its running
// item index; hidden cells wait in a reserve. Nothing shows before the first drag or ForcusTo.
class InfiniteScroll : public engine::Behaviour, public engine::IDragHandler {
public:
    void OnDrag(engine::PointerEventData& e) override;

    // Scrolls so that the row of the item shows about halfway down.
    void ForcusTo(int itemIndex);
    void UpdateItem(int itemIndex);
    void UpdateAllItem();

    void scrollItemTpl(InfiniteScrollItem* value) { _scrollItemTpl = engine::Ref<InfiniteScrollItem>(value); }
    void viewport(engine::RectTransform* value) { _viewport = engine::Ref<engine::RectTransform>(value); }
    void itemParent(engine::RectTransform* value) { _itemParent = engine::Ref<engine::RectTransform>(value); }
    void itemSize(const engine::Vector2& value) noexcept { _itemSize = value; }
    void scrollSpeed(float value) noexcept { _scrollSpeed = value; }
    float scrollValue() const noexcept { return _scrollValue; }
    int itemNeedCount() const noexcept { return _itemNeedCount; }
    int startRow() const noexcept { return _startRow; }
    int endRow() const noexcept { return _endRow; }
    int itemPerRow() const noexcept { return _itemPerRow; }
    int itemPerCollumn() const noexcept { return _itemPerCollumn; }
    // The shown cells in item order.
    std::vector<InfiniteScrollItem*> ShownItems() const;
    std::size_t reservedCount() const noexcept { return _reserved.size(); }

    static void Reflect(engine::TypeBuilder<InfiniteScroll>& t);

protected:
    virtual int startIndex() const { return 0; }

private:
    void UpdateGridSize();
    void UpdateScroll();
    void MoveItemParent();
    void AddRow(int row, bool atBack);
    void RemoveRow(bool atBack);
    InfiniteScrollItem& TakeCell();
    void Reserve(const engine::Ref<InfiniteScrollItem>& cell);

    engine::Ref<InfiniteScrollItem> _scrollItemTpl;
    engine::Ref<engine::RectTransform> _viewport;
    engine::Ref<engine::RectTransform> _itemParent;
    engine::Vector2 _itemSize;
    float _scrollSpeed = 0.0f;
    float _scrollValue = 0.0f;
    int _itemNeedCount = 0;
    RingBuffer<engine::Ref<InfiniteScrollItem>> _items;
    std::vector<engine::Ref<InfiniteScrollItem>> _reserved;
    int _startRow = 0;
    int _endRow = 0;
    int _itemPerRow = 0;
    int _itemPerCollumn = 0;
};
