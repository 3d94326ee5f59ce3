#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "levels/CustomScrollRect.h"

#include <functional>
#include <map>
#include <vector>

// A horizontal scroll view whose items repeat without end: it copies enough items to both ends of
// the content, moves the content back by one cycle when it runs past either end, and snaps the
// nearest item to the centre when the glide slows down. The content's and the viewport's left edges
// are their local origins (pivots on the left).
class UnendingScroll : public engine::Behaviour {
public:
    using CarryOver = std::function<void(engine::RectTransform& item, engine::RectTransform& copy)>;

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<CustomScrollRect> customScrollRect;
    engine::Ref<engine::RectTransform> viewportTransform;
    engine::Ref<engine::RectTransform> contentTransform;
    engine::Ref<engine::HorizontalLayoutGroup> hlg;
    float snapSpeed = 10.0f;
    // Scroll speed (canvas units per second) below which snapping starts.
    float snapThreshold = 50.0f;

    // Builds the copies; `carryOverProperties`, when given, is called once per copy with the item it copies.
    void InitializeInfiniteScroll(const CarryOver& carryOverProperties = {});

    const std::vector<engine::Ref<engine::RectTransform>>& GetItems() const noexcept { return itemList; }
    const std::vector<engine::Ref<engine::RectTransform>>& GetAllItems() const noexcept { return allItems; }
    int GetCurrentIndex() const;
    engine::RectTransform* GetCurrentItem() const;
    void SnapToItem(int index);
    // The item and its copies; nullptr for an index outside the items or before initialisation.
    const std::vector<engine::Ref<engine::RectTransform>>* GetDuplicatesOfIndex(int index) const;
    void AnimateItemScale();
    engine::RectTransform& InstantiateIntoContent(const engine::RectTransform& original);

    int duplicateOneEndCount() const noexcept { return m_DuplicateOneEndCount; }
    bool isSnapping() const noexcept { return m_IsSnapping; }
    const engine::Vector3& targetPosition() const noexcept { return m_TargetPosition; }

    static void Reflect(engine::TypeBuilder<UnendingScroll>& t);

protected:
    void Update() override;

private:
    int ItemCount() const noexcept { return static_cast<int>(itemList.size()); }
    float FirstItemWidth() const;
    float Spacing() const;
    float GetItemWidth() const;
    int GetCurrentRawIndex() const;
    float ContentX() const;
    void MoveContentBy(float dx);
    void Wrap();
    void ControlSnap();
    void BeginSnap();
    void ContinueSnap();
    void StartSnapTo(float x);
    engine::Vector2 Velocity() const;

    std::vector<engine::Ref<engine::RectTransform>> itemList;
    std::vector<engine::Ref<engine::RectTransform>> allItems;
    std::map<int, std::vector<engine::Ref<engine::RectTransform>>> duplicatesLookup;
    engine::Vector2 preVelocity;
    bool scrolledBack = false;
    int m_DuplicateOneEndCount = 0;
    bool m_IsSnapping = false;
    engine::Vector3 m_TargetPosition;
    bool m_Initialized = false;
};
