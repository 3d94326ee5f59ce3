#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/ItemListView.h"

namespace engine {
class RectTransform;
} // namespace engine

// Follows the selected cell of the list view above it: on every selection it moves under that cell,
// at the cell's origin.
class ItemCursor : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<ItemCursor>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Ref<ItemListView> m_ItemListView;

private:
    void OnItemSelected(ItemListView::SelectedEventData data);
};
