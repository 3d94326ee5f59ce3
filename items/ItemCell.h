#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <optional>
#include <vector>

class ISelectionResponse;
class ItemSO;
template <class T> class ItemManagerSO;
namespace engine {
class Button;
class Image;
} // namespace engine

// One item of a list view: its thumbnail, a lock shown while the item is locked, and a button whose
// tap is reported through onItemClicked. Selection is passed on to the selection responses on the
// cell's own object.
class ItemCell : public engine::Behaviour {
public:
    struct ClickedEventData {
        engine::Ref<ItemCell> itemCell;
    };

    engine::Event<ClickedEventData> onItemClicked = engine::Event<ClickedEventData>::WithEmptyHandler();

    virtual void NotifyItemClickedEvent();
    virtual void OnItemClicked();
    virtual void Select(bool isForceSelect);
    virtual void Deselect();
    // Shows the item of the catalogue; a missing item leaves the cell as it is.
    virtual void Initialize(ItemSO* item, ItemManagerSO<void>* manager);
    virtual void UpdateView();

    ItemSO* item() const;
    ItemManagerSO<void>* itemManagerSO() const;
    // Collected from the cell's object on first use and kept.
    const std::vector<engine::Ref<ISelectionResponse>>& selectionResponses();

    void SetButton(engine::Ref<engine::Button> button) { m_Button = std::move(button); }
    void SetThumbnail(engine::Ref<engine::Image> image) { m_ThumbnailImage = std::move(image); }
    void SetThumbnailLock(engine::Ref<engine::Image> image) { m_ThumbnailLock = std::move(image); }
    engine::Image* thumbnail() const { return m_ThumbnailImage.get(); }
    engine::Image* thumbnailLock() const { return m_ThumbnailLock.get(); }

    static void Reflect(engine::TypeBuilder<ItemCell>& t);

protected:
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Image> m_ThumbnailImage;
    engine::Ref<engine::Image> m_ThumbnailLock;
    engine::Ref<ItemSO> m_ItemSO;
    engine::Ref<ItemManagerSO<void>> m_ItemManagerSO;
    std::optional<std::vector<engine::Ref<ISelectionResponse>>> m_SelectionResponses;
};
