/*
 * Shows a finite row of items as an endless one by padding both ends with copies and shifting the
 * content by one whole cycle when it leaves the range from -cycle to 0. InitializeInfiniteScroll
 * must run first, since Update does nothing until it has. From then on each Update wraps before it
 * handles snapping, so a snap starts from the wrapped position. Positions are worked out from the
 * first item's width plus the layout spacing, which means the items are taken to be equally wide.
 */
#include "ui/scroll/UnendingScroll.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"

#include <cmath>

void UnendingScroll::Reflect(engine::TypeBuilder<UnendingScroll>& t) {
    t.Base<engine::Behaviour>();
    t.Field("scrollRect", &UnendingScroll::scrollRect);
    t.Field("customScrollRect", &UnendingScroll::customScrollRect);
    t.Field("viewportTransform", &UnendingScroll::viewportTransform);
    t.Field("contentTransform", &UnendingScroll::contentTransform);
    t.Field("hlg", &UnendingScroll::hlg);
    t.Field("snapSpeed", &UnendingScroll::snapSpeed);
    t.Field("snapThreshold", &UnendingScroll::snapThreshold);
}

float UnendingScroll::FirstItemWidth() const {
    const engine::RectTransform* first = itemList.empty() ? nullptr : itemList.front().get();
    return first == nullptr ? 0.0f : first->rect().width();
}

float UnendingScroll::Spacing() const {
    const engine::HorizontalLayoutGroup* layout = hlg.get();
    return layout == nullptr ? 0.0f : layout->spacing;
}

float UnendingScroll::GetItemWidth() const {
    return itemList.empty() ? 0.0f : FirstItemWidth() + Spacing();
}

float UnendingScroll::ContentX() const {
    const engine::RectTransform* content = contentTransform.get();
    return content == nullptr ? 0.0f : content->localPosition().x;
}

void UnendingScroll::MoveContentBy(float dx) {
    engine::RectTransform* content = contentTransform.get();
    engine::Vector3 at = content->localPosition();
    at.x += dx;
    content->localPosition(at);
}

engine::Vector2 UnendingScroll::Velocity() const {
    const engine::ScrollRect* view = scrollRect.get();
    return view == nullptr ? engine::Vector2() : view->velocity();
}

// Reads the content's current children as the items, so the content should hold only originals
// when this is called. With items 100 wide and a viewport of 250, ceil(2.5) gives 3 copies at each
// end, and the content starts at x = -300 with the first original at the left edge.
void UnendingScroll::InitializeInfiniteScroll(const CarryOver& carryOverProperties) {
    engine::RectTransform* content = contentTransform.get();
    if (content == nullptr) {
        throw engine::InvalidOperationError("UnendingScroll " + sceneObject().name() + " has no content");
    }
    itemList.clear();
    allItems.clear();
    duplicatesLookup.clear();
    for (int i = 0; i < content->childCount(); ++i) {
        if (auto* item = dynamic_cast<engine::RectTransform*>(&content->GetChild(i))) {
            // The lookup key is the item count before the push, which is the index this item is
            // about to get. Each list therefore starts with the original, and its copies follow.
            duplicatesLookup[ItemCount()].emplace_back(*item);
            itemList.emplace_back(*item);
            allItems.emplace_back(*item);
        }
    }
    m_Initialized = true;
    m_DuplicateOneEndCount = 0;
    const int n = ItemCount();
    const float width = GetItemWidth();
    // Without items, or items of no width, no number of copies fills the viewport: leave the content.
    if (n == 0 || width <= 0.0f) {
        return;
    }
    const engine::RectTransform* viewport = viewportTransform.get();
    const float viewportWidth = viewport == nullptr ? 0.0f : viewport->rect().width();
    const int count = static_cast<int>(std::ceil(viewportWidth / width));
    m_DuplicateOneEndCount = count;
    const auto copy = [&](int index, bool atFront) {
        engine::RectTransform& item = *itemList[static_cast<std::size_t>(index)].get();
        engine::RectTransform& duplicate = InstantiateIntoContent(item);
        if (atFront) {
            duplicate.SetAsFirstSibling();
        }
        allItems.emplace_back(duplicate);
        duplicatesLookup[index].emplace_back(duplicate);
        if (carryOverProperties) {
            carryOverProperties(item, duplicate);
        }
    };
    // The modulo lets few items fill a wide viewport: 2 items and 3 copies append 0, 1, 0.
    for (int i = 0; i < count; ++i) {
        copy(i % n, false);
    }
    // Each copy becomes the first sibling, so the items are taken from last to first. With 4 items
    // and 3 copies the order 3, 2, 1 ends up as 1, 2, 3 in front of item 0.
    for (int i = 0; i < count; ++i) {
        copy(n - 1 - (i % n), true);
    }
    engine::Vector3 at = content->localPosition();
    at.x = -width * static_cast<float>(count);
    content->localPosition(at);
    engine::Canvas::ForceUpdateCanvases();
}

engine::RectTransform& UnendingScroll::InstantiateIntoContent(const engine::RectTransform& original) {
    return engine::Instantiate(original, contentTransform.get());
}

void UnendingScroll::Update() {
    if (!m_Initialized || !contentTransform) {
        return;
    }
    Wrap();
    ControlSnap();
}

void UnendingScroll::Wrap() {
    engine::ScrollRect* view = scrollRect.get();
    // The velocity captured at a jump is written back on the following Update, so the glide keeps
    // its speed whatever the view made of the sudden shift.
    if (scrolledBack) {
        if (view != nullptr) {
            view->velocity(preVelocity);
        }
        scrolledBack = false;
    }
    const float cycle = GetItemWidth() * static_cast<float>(ItemCount());
    // A cycle of no width cannot be wrapped (nothing to jump over).
    if (cycle <= 0.0f) {
        return;
    }
    // Content shifted by exactly one cycle shows the same items in the same places. With a cycle
    // of 400, x = 30 becomes -370, which cannot also trigger the second test below.
    const auto jump = [&](float dx) {
        engine::Canvas::ForceUpdateCanvases();
        MoveContentBy(dx);
        preVelocity = Velocity();
        scrolledBack = true;
    };
    if (ContentX() > 0.0f) {
        jump(-cycle);
    }
    if (ContentX() < -cycle) {
        jump(cycle);
    }
}

void UnendingScroll::ControlSnap() {
    const CustomScrollRect* custom = customScrollRect.get();
    // A drag cancels a running snap, so the content is not pulled away from the player's finger.
    if (custom != nullptr && custom->isDragging) {
        m_IsSnapping = false;
        return;
    }
    // The flag keeps a target that is already set, such as one from SnapToItem, from being
    // replaced by the nearest item. Once a snap has ended at rest, the next one aims at the same
    // spot.
    if (Velocity().magnitude() < snapThreshold && !m_IsSnapping) {
        BeginSnap();
    }
    if (m_IsSnapping) {
        ContinueSnap();
    }
}

// Needs a content transform, which the callers have checked. The view's velocity is cleared so
// that leftover glide does not work against the snap.
void UnendingScroll::StartSnapTo(float x) {
    const engine::Vector3 at = contentTransform->localPosition();
    m_TargetPosition = engine::Vector3(x, at.y, at.z);
    m_IsSnapping = true;
    if (engine::ScrollRect* view = scrollRect.get()) {
        view->velocity(engine::Vector2());
    }
}

void UnendingScroll::BeginSnap() {
    const float first = FirstItemWidth();
    const float w = first + Spacing();
    if (itemList.empty() || w <= 0.0f) {
        return;
    }
    const engine::RectTransform* viewport = viewportTransform.get();
    const float viewportWidth = viewport == nullptr ? 0.0f : viewport->rect().width();
    // Finds the child whose centre is nearest the viewport's centre. For width 100, spacing 20,
    // viewport 300 and x = -370, 470 / 120 rounds to 4, and the target becomes -(50 + 480 - 150) =
    // -380.
    const float k = std::nearbyint((viewportWidth / 2.0f - ContentX() - first / 2.0f) / w);
    StartSnapTo(-(first / 2.0f + w * k - viewportWidth / 2.0f));
}

void UnendingScroll::ContinueSnap() {
    engine::RectTransform* content = contentTransform.get();
    const engine::Vector3 at = content->localPosition();
    // Covers a share of the remaining distance each frame: speed 10 at 0.02 s moves 20 percent of
    // it. The clamp stops a long frame from overshooting, and the last 0.1 units are jumped
    // because this easing alone would only creep closer.
    const float factor = engine::Mathf::Clamp(snapSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vector3 next = at + (m_TargetPosition - at) * factor;
    if (engine::Vector3::Distance(next, m_TargetPosition) < 0.1f) {
        content->localPosition(m_TargetPosition);
        m_IsSnapping = false;
    } else {
        content->localPosition(next);
    }
}

void UnendingScroll::SnapToItem(int index) {
    if (itemList.empty() || index < 0 || index >= ItemCount() || !contentTransform) {
        return;
    }
    const float first = FirstItemWidth();
    const engine::RectTransform* viewport = viewportTransform.get();
    const float viewportWidth = viewport == nullptr ? 0.0f : viewport->rect().width();
    // The index counts originals, so the copies in front are added to reach the child's position.
    // With 3 copies, width 100, spacing 20 and viewport 300, item 0 is child 3 and the target is
    // -260.
    StartSnapTo(-(first / 2.0f + (first + Spacing()) * static_cast<float>(index + m_DuplicateOneEndCount) -
                  viewportWidth / 2.0f));
}

int UnendingScroll::GetCurrentRawIndex() const {
    const float width = GetItemWidth();
    if (itemList.empty() || width <= 0.0f) {
        return -1;
    }
    // Counts children from the left end, front copies included, by whole item widths scrolled.
    return static_cast<int>(std::nearbyint(-ContentX() / width));
}

int UnendingScroll::GetCurrentIndex() const {
    const int n = ItemCount();
    if (n == 0 || GetItemWidth() <= 0.0f) {
        return -1;
    }
    // The remainder can be negative in C++: raw index 2 with 3 front copies and 4 items gives -1,
    // which becomes item 3.
    const int index = (GetCurrentRawIndex() - m_DuplicateOneEndCount) % n;
    return index < 0 ? index + n : index;
}

engine::RectTransform* UnendingScroll::GetCurrentItem() const {
    const int index = GetCurrentIndex();
    return index < 0 ? nullptr : itemList[static_cast<std::size_t>(index)].get();
}

const std::vector<engine::Ref<engine::RectTransform>>* UnendingScroll::GetDuplicatesOfIndex(int index) const {
    if (!m_Initialized || index < 0 || index >= ItemCount()) {
        return nullptr;
    }
    const auto it = duplicatesLookup.find(index);
    return it == duplicatesLookup.end() ? nullptr : &it->second;
}

// One call only moves the scales part of the way, so it has to be repeated every frame; Update
// does not do it. Children are compared by raw index, so a copy can be the enlarged one.
void UnendingScroll::AnimateItemScale() {
    engine::RectTransform* content = contentTransform.get();
    if (content == nullptr) {
        return;
    }
    const int current = GetCurrentRawIndex();
    const float factor = engine::Mathf::Clamp(20.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    for (int i = 0; i < content->childCount(); ++i) {
        engine::Transform& item = content->GetChild(i);
        const engine::Vector3 target =
            i == current ? engine::Vector3(1.1f, 1.1f, 1.1f) : engine::Vector3::one();
        item.localScale(engine::Vector3::Lerp(item.localScale(), target, factor));
    }
}
