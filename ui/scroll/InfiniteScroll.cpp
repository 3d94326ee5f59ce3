/*
 * Shows a grid of items through a small set of recycled cells. Dragging or ForcusTo sets
 * _scrollValue, which counts rows; MoveItemParent shifts the parent to match, and UpdateScroll
 * makes the cells cover the rows in view. _items holds the shown cells in item order from
 * _startRow to _endRow, while cells that scroll out wait inactive in _reserved. UpdateScroll
 * relies on the grid size, so both of its callers run UpdateGridSize first.
 */
#include "ui/scroll/InfiniteScroll.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>

void InfiniteScroll::Reflect(engine::TypeBuilder<InfiniteScroll>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_scrollItemTpl", &InfiniteScroll::_scrollItemTpl).Private();
    t.Field("_viewport", &InfiniteScroll::_viewport).Private();
    t.Field("_itemParent", &InfiniteScroll::_itemParent).Private();
    t.Field("_itemSize", &InfiniteScroll::_itemSize).Private();
    t.Field("_scrollSpeed", &InfiniteScroll::_scrollSpeed).Private();
}

void InfiniteScroll::UpdateGridSize() {
    const engine::RectTransform* view = _viewport.get();
    if (_itemSize.x <= 1.0f || _itemSize.y <= 1.0f || view == nullptr) {
        return;
    }
    const engine::Vector2 size = view->rectSize();
    _itemPerRow = static_cast<int>(std::floor(size.x / _itemSize.x));
    // Two extra rows cover the partly visible ones at the edges: a height of 450 with items 100
    // high gives 4 + 2 = 6, enough for rows 0 to 5 at scroll value 0.7.
    _itemPerCollumn = static_cast<int>(std::floor(size.y / _itemSize.y)) + 2;
}

void InfiniteScroll::MoveItemParent() {
    if (engine::RectTransform* parent = _itemParent.get()) {
        const engine::Vector2 at = parent->anchoredPosition();
        parent->anchoredPosition(engine::Vector2(at.x, _scrollValue * _itemSize.y));
    }
}

void InfiniteScroll::OnDrag(engine::PointerEventData& e) {
    _scrollValue = std::max(0.0f, _scrollValue + engine::Time::deltaTime() * e.delta.y * _scrollSpeed);
    MoveItemParent();
    UpdateGridSize();
    UpdateScroll();
}

void InfiniteScroll::ForcusTo(int itemIndex) {
    UpdateGridSize();
    const int row = _itemPerRow == 0 ? 0 : itemIndex / _itemPerRow;
    // Leaves half of the whole visible rows above the item. With 5 per row and 6 rows, item 25 is
    // in row 5 and the value becomes 5 - (6 - 2) / 2 = 3; near the top it stops at 0.
    _scrollValue = static_cast<float>(std::max(0, row - std::max(0, (_itemPerCollumn - 2) / 2)));
    MoveItemParent();
    UpdateScroll();
}

void InfiniteScroll::Reserve(const engine::Ref<InfiniteScrollItem>& cell) {
    if (InfiniteScrollItem* item = cell.get()) {
        item->sceneObject().SetActive(false);
        _reserved.push_back(cell);
    }
}

void InfiniteScroll::UpdateScroll() {
    const int first = static_cast<int>(std::floor(_scrollValue));
    const int last = first + _itemPerCollumn - 1;
    // A grid that needs more cells than before is rebuilt whole; the old cells go to the reserve
    // first because the buffer holding them is replaced.
    if (_itemNeedCount < _itemPerRow * _itemPerCollumn) {
        _itemNeedCount = _itemPerRow * _itemPerCollumn;
        while (!_items.empty()) {
            Reserve(_items.PopFront());
        }
        _items = RingBuffer<engine::Ref<InfiniteScrollItem>>(static_cast<std::size_t>(_itemNeedCount));
        for (int row = first; row <= last; ++row) {
            AddRow(row, true);
        }
        _startRow = first;
        _endRow = last;
        return;
    }
    // Rows that left the range are returned before others are added, so their cells can be reused.
    // Going from rows 0-5 to 2-7 returns rows 0 and 1, then adds 6 and 7.
    while (!_items.empty() && first > _startRow) {
        RemoveRow(false);
        ++_startRow;
    }
    while (!_items.empty() && last < _endRow) {
        RemoveRow(true);
        --_endRow;
    }
    const auto within = [this](int row) { return row >= _startRow && row <= _endRow; };
    // A jump past everything shown has emptied the buffer and left _startRow above _endRow, so
    // neither end is within and the whole range is added.
    if (!within(first) && !within(last)) {
        for (int row = first; row <= last; ++row) {
            AddRow(row, true);
        }
    } else {
        for (int row = _startRow - 1; row >= first; --row) {
            AddRow(row, false);
        }
        for (int row = _endRow + 1; row <= last; ++row) {
            AddRow(row, true);
        }
    }
    _startRow = first;
    _endRow = last;
}

InfiniteScrollItem& InfiniteScroll::TakeCell() {
    // Empty references are dropped on the way; the template is copied only when no live cell is
    // left in reserve.
    while (!_reserved.empty()) {
        engine::Ref<InfiniteScrollItem> cell = _reserved.back();
        _reserved.pop_back();
        if (InfiniteScrollItem* item = cell.get()) {
            return *item;
        }
    }
    const InfiniteScrollItem* tpl = _scrollItemTpl.get();
    engine::RectTransform* parent = _itemParent.get();
    if (tpl == nullptr || parent == nullptr) {
        throw engine::InvalidOperationError("InfiniteScroll " + sceneObject().name() +
                                            " needs a cell template and an item parent");
    }
    return engine::Instantiate(*tpl, parent);
}

void InfiniteScroll::AddRow(int row, bool atBack) {
    if (_itemPerRow <= 0) {
        return;
    }
    const float centre = static_cast<float>(_itemPerRow - 1) / 2.0f;
    for (int i = 0; i < _itemPerRow; ++i) {
        // A row for the front is filled from right to left, since each PushFront lands before the
        // previous one; the buffer stays in column order.
        const int column = atBack ? i : _itemPerRow - 1 - i;
        InfiniteScrollItem& cell = TakeCell();
        cell.sceneObject().SetActive(true);
        // Columns are centred on x = 0: 3 per row give a centre of 1 and offsets of -1, 0 and 1
        // item widths.
        const engine::Vector3 at(_itemSize.x * (static_cast<float>(column) - centre),
                                 -(static_cast<float>(row) + 0.5f) * _itemSize.y, 0.0f);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&cell.transform())) {
            rect->anchoredPosition(engine::Vector2(at.x, at.y));
        } else {
            cell.transform().localPosition(at);
        }
        if (atBack) {
            _items.PushBack(engine::Ref<InfiniteScrollItem>(cell));
        } else {
            _items.PushFront(engine::Ref<InfiniteScrollItem>(cell));
        }
        cell.InitItem(row * _itemPerRow + column);
    }
}

void InfiniteScroll::RemoveRow(bool atBack) {
    for (int i = 0; i < _itemPerRow && !_items.empty(); ++i) {
        Reserve(atBack ? _items.PopBack() : _items.PopFront());
    }
}

void InfiniteScroll::UpdateItem(int itemIndex) {
    const int from = _startRow * _itemPerRow;
    const int to = (_endRow + 1) * _itemPerRow - 1;
    if (itemIndex < from || itemIndex > to) {
        return;
    }
    // With 3 per row and _startRow 2, item 10 is at position 10 - 6 = 4.
    const auto position = static_cast<std::size_t>(itemIndex - from);
    if (position < _items.size()) {
        if (InfiniteScrollItem* cell = _items[position].get()) {
            cell->InitItem(itemIndex);
        }
    }
}

void InfiniteScroll::UpdateAllItem() {
    for (std::size_t k = 0; k < _items.size(); ++k) {
        if (InfiniteScrollItem* cell = _items[k].get()) {
            cell->InitItem(_startRow * _itemPerRow + static_cast<int>(k));
        }
    }
}

std::vector<InfiniteScrollItem*> InfiniteScroll::ShownItems() const {
    std::vector<InfiniteScrollItem*> shown;
    for (std::size_t k = 0; k < _items.size(); ++k) {
        // An empty reference yields a null entry, so indices still match the buffer positions.
        shown.push_back(_items[k].get());
    }
    return shown;
}
