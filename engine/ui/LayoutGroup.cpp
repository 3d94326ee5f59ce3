/*
 * Measures and places UI children. Sizes flow up: each group turns its children's min, preferred
 * and flexible sizes into its own totals, which its parent's group then reads as for any other
 * layout element. Placements flow down: fitters and groups set rectangles from the root towards
 * the leaves. The arithmetic is left to LinearLayout and GridLayout; the code here collects their
 * input and writes back their result. Changes queue a layout root in one process-wide list, which
 * RebuildMarked empties.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The highest priority with an opinion wins, and equal priorities take the larger value. With a
// LayoutElement of priority 1 and min 50 beside a group of priority 0 and min 80, the result is
// 50, not 80. With no opinion at all, best stays -1 and the outer max returns 0.
float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return std::max(0.0f, [&] {
        float best = -1.0f;
        int priority = -1 << 30;
        for (auto* e : rect.GetComponents<ILayoutElement>()) {
            // An element that is no Behaviour has no enabled state, so it counts regardless.
            if (auto* b = dynamic_cast<Behaviour*>(e); b && !b->isActiveAndEnabled()) continue;
            const float v = axis == 0 ? e->minWidth() : e->minHeight();
            // Skipped before the priorities are compared, so a high-priority element that leaves
            // this value at -1 doesn't hide a lower one that sets it.
            if (v < 0.0f) continue;
            if (e->layoutPriority() > priority) {
                priority = e->layoutPriority();
                best = v;
            } else if (e->layoutPriority() == priority) {
                best = std::max(best, v);
            }
        }
        return best;
    }());
}

namespace {

// Applies the selection rule of GetMinSize to the preferred sizes, or to the flexible ones when
// preferred is false.
float Pick(const RectTransform& rect, int axis, bool preferred) {
    float best = -1.0f;
    int priority = -1 << 30;
    for (auto* e : rect.GetComponents<ILayoutElement>()) {
        if (auto* b = dynamic_cast<Behaviour*>(e); b && !b->isActiveAndEnabled()) continue;
        const float v = preferred ? (axis == 0 ? e->preferredWidth() : e->preferredHeight())
                                  : (axis == 0 ? e->flexibleWidth() : e->flexibleHeight());
        if (v < 0.0f) continue;
        if (e->layoutPriority() > priority) {
            priority = e->layoutPriority();
            best = v;
        } else if (e->layoutPriority() == priority) {
            best = std::max(best, v);
        }
    }
    return std::max(0.0f, best);
}

} // namespace

// Preferred never falls below min: with min 100 and preferred 60 the answer is 100.
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return std::max(GetMinSize(rect, axis), Pick(rect, axis, true));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Pick(rect, axis, false);
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
    if (!rect.sceneObject().activeInHierarchy()) return false;
    // A disabled LayoutElement doesn't take its object out of layout, whatever its ignoreLayout
    // says.
    for (auto* le : rect.GetComponents<LayoutElement>())
        if (le->isActiveAndEnabled() && le->ignoreLayout()) return false;
    return true;
}

// Keeps the order of the transform's children and skips those without a RectTransform. Collect and
// Arrange match children to placements by index in this list.
std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children())
        if (auto* rt = dynamic_cast<RectTransform*>(child); rt && LayoutUtility::TakesPartInLayout(*rt))
            out.push_back(rt);
    return out;
}

Vector2 LayoutGroup::ownSize() const {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    return rt ? rt->rectSize() : Vector2::zero();
}

// Takes a snapshot of each child for the layout arithmetic. The returned children point into
// placements, so the caller must keep that vector alive and must not resize it while they are in
// use.
std::vector<LayoutChild> LayoutGroup::Collect(std::vector<RectPlacement>& placements) const {
    const auto kids = rectChildren();
    placements.resize(kids.size());
    std::vector<LayoutChild> out(kids.size());
    for (size_t i = 0; i < kids.size(); ++i) {
        const RectTransform& k = *kids[i];
        LayoutChild& c = out[i];
        c.min = {LayoutUtility::GetMinSize(k, 0), LayoutUtility::GetMinSize(k, 1)};
        c.preferred = {LayoutUtility::GetPreferredSize(k, 0), LayoutUtility::GetPreferredSize(k, 1)};
        c.flexible = {LayoutUtility::GetFlexibleSize(k, 0), LayoutUtility::GetFlexibleSize(k, 1)};
        c.currentSize = k.rectSize();
        c.scale = {k.localScale().x, k.localScale().y};
        // Starts from the child's present placement, so whatever Place leaves untouched is written
        // back as it was.
        placements[i] = k.placement();
        c.placement = &placements[i];
    }
    return out;
}

// Only measures: the collected placements are dropped, and the totals are kept for whoever asks
// this group for its sizes next.
void LayoutGroup::Gather(int axis) {
    std::vector<RectPlacement> placements;
    const auto children = Collect(placements);
    m_Totals[axis] = ComputeTotals(children, axis);
}

void LayoutGroup::Arrange(int axis) {
    std::vector<RectPlacement> placements;
    auto children = Collect(placements);
    Place(children, axis);
    // The list is built a second time, so placements[i] belongs to kids[i] only if Place changes
    // neither which children take part nor their order.
    const auto kids = rectChildren();
    for (size_t i = 0; i < kids.size(); ++i)
        kids[i]->placement(placements[i]);
}

// Copied afresh for each pass, so a changed field counts from the next pass on. A setting added to
// LinearLayoutSettings has to be copied here too, or the group's value won't reach the arithmetic.
LinearLayoutSettings HorizontalOrVerticalLayoutGroup::Settings() const {
    LinearLayoutSettings s;
    s.padding = padding;
    s.spacing = spacing;
    s.childAlignment = childAlignment;
    s.reverseArrangement = reverseArrangement;
    s.childControlWidth = childControlWidth;
    s.childControlHeight = childControlHeight;
    s.childScaleWidth = childScaleWidth;
    s.childScaleHeight = childScaleHeight;
    s.childForceExpandWidth = childForceExpandWidth;
    s.childForceExpandHeight = childForceExpandHeight;
    return s;
}

LayoutTotals HorizontalOrVerticalLayoutGroup::ComputeTotals(const std::vector<LayoutChild>& children,
                                                            int axis) {
    return LinearLayout::Totals(Settings(), children, axis, m_Vertical);
}

void HorizontalOrVerticalLayoutGroup::Place(std::vector<LayoutChild>& children, int axis) {
    LinearLayout::Arrange(Settings(), children, axis, m_Vertical, ownSize());
}

GridLayoutSettings GridLayoutGroup::Settings() const {
    GridLayoutSettings s;
    s.padding = padding;
    s.cellSize = cellSize;
    s.spacing = spacing;
    s.startCorner = startCorner;
    s.startAxis = startAxis;
    s.childAlignment = childAlignment;
    s.constraint = constraint;
    s.constraintCount = constraintCount;
    return s;
}

// Passes the group's own size because the number of rows, and so the height, can depend on the
// width set by the horizontal pass.
LayoutTotals GridLayoutGroup::ComputeTotals(const std::vector<LayoutChild>& children, int axis) {
    return GridLayout::Totals(Settings(), static_cast<int>(children.size()), axis, ownSize());
}

void GridLayoutGroup::Place(std::vector<LayoutChild>& children, int axis) {
    // The grid places both axes at once; the vertical pass repeats it with final sizes.
    (void)axis;
    GridLayout::Arrange(Settings(), children, ownSize());
}

// Reads the sizes of its own object, usually the totals of a group beside it, so those must have
// been gathered for this axis first.
void ContentSizeFitter::SetLayoutHorizontal() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt || horizontalFit == FitMode::Unconstrained) return;
    const float size = horizontalFit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, 0)
                                                         : LayoutUtility::GetPreferredSize(*rt, 0);
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, size);
}

void ContentSizeFitter::SetLayoutVertical() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt || verticalFit == FitMode::Unconstrained) return;
    const float size = verticalFit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, 1)
                                                       : LayoutUtility::GetPreferredSize(*rt, 1);
    rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, size);
}

namespace {

// Children go before their parent, because a group's totals are computed from sizes its children
// have already worked out. An inactive object ends the walk for its whole subtree.
void PostOrder(Transform& t, int axis) {
    if (!t.sceneObject().activeInHierarchy()) return;
    for (Transform* child : t.children())
        PostOrder(*child, axis);
    for (auto* e : t.GetComponents<ILayoutElement>()) {
        if (auto* b = dynamic_cast<Behaviour*>(e); b && !b->isActiveAndEnabled()) continue;
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

// A parent goes before its children, since a child group divides up the rectangle its parent has
// just given it.
void PreOrder(Transform& t, int axis) {
    if (!t.sceneObject().activeInHierarchy()) return;
    // Fitters run before the groups on the same object, because a group places its children within
    // ownSize, which a fitter may change.
    for (auto* f : t.GetComponents<ContentSizeFitter>()) {
        if (!f->isActiveAndEnabled()) continue;
        if (axis == 0)
            f->SetLayoutHorizontal();
        else
            f->SetLayoutVertical();
    }
    for (auto* g : t.GetComponents<LayoutGroup>()) {
        if (!g->isActiveAndEnabled()) continue;
        if (axis == 0)
            g->SetLayoutHorizontal();
        else
            g->SetLayoutVertical();
    }
    for (Transform* child : t.children())
        PreOrder(*child, axis);
}

} // namespace

// The horizontal axis is finished for the whole subtree before the vertical one is measured, as
// heights may depend on final widths: a flexible grid 320 wide needs fewer rows than one 100 wide.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        PostOrder(root, axis);
        PreOrder(root, axis);
    }
}

namespace {

struct MarkedLayouts {
    std::vector<Ref<RectTransform>> roots; // may repeat; sorted out when rebuilt
    std::vector<RectTransform*> due;       // scratch of the rebuild, kept for its storage
    bool rebuilding = false;               // layout's own writes mark nothing
    int rebuilt = 0;
};

MarkedLayouts& Marked() {
    static MarkedLayouts marked;
    return marked;
}

// A disabled group doesn't count, so it also ends the upward climb in MarkLayoutForRebuild.
bool HasActiveGroup(const Transform& t) {
    const SceneObject& object = t.sceneObject();
    for (int i = 0; i < object.componentCount(); ++i) {
        if (auto* g = detail::ComponentCast<LayoutGroup>(&object.GetComponentAt(i));
            g != nullptr && g->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Begins at the rectangle itself, so a canvas on the same object is enough.
bool UnderActiveCanvas(const RectTransform& rect) {
    for (const Transform* t = &rect; t != nullptr; t = t->parent()) {
        if (auto* c = t->GetComponent<Canvas>(); c != nullptr && c->isActiveAndEnabled()) return true;
    }
    return false;
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    MarkedLayouts& marked = Marked();
    if (marked.rebuilding || !rect.IsAlive()) return;
    // A change inside a layout group changes the group's input, and so on up while the parent groups.
    RectTransform* root = &rect;
    // Stops at the first parent without an enabled group. If A and C have groups and B doesn't, in
    // A > B > C > D, a change in D marks C and leaves A alone.
    for (Transform* p = rect.parent(); p != nullptr; p = p->parent()) {
        auto* parentRect = detail::ComponentCast<RectTransform>(p);
        if (parentRect == nullptr || !HasActiveGroup(*parentRect)) break;
        root = parentRect;
    }
    // Compares with the last entry only, which cheaply absorbs a run of changes in one layout.
    // Marks for A, B, A still leave three entries.
    if (!marked.roots.empty() && marked.roots.back().get() == root) return;
    marked.roots.emplace_back(root);
}

// Moves the marks into due, drops roots that are gone and repeats, then rebuilds the outermost
// ones. The call returns 0 while a rebuild is running, because due is still being walked.
int LayoutRebuilder::RebuildMarked() {
    MarkedLayouts& marked = Marked();
    if (marked.roots.empty() || marked.rebuilding) return 0;
    std::vector<RectTransform*>& due = marked.due;
    due.clear();
    for (const Ref<RectTransform>& root : marked.roots) {
        if (RectTransform* rect = root.get()) due.push_back(rect);
    }
    marked.roots.clear();
    // Sorted by address for unique and for the binary search in isDue, not by depth. The loop must
    // therefore leave due unchanged.
    std::sort(due.begin(), due.end());
    due.erase(std::unique(due.begin(), due.end()), due.end());
    auto isDue = [&due](const Transform* t) {
        auto* rect = detail::ComponentCast<RectTransform>(const_cast<Transform*>(t));
        return rect != nullptr && std::binary_search(due.begin(), due.end(), rect);
    };
    int count = 0;
    marked.rebuilding = true;
    try {
        for (RectTransform* root : due) {
            bool covered = false; // an ancestor's rebuild lays this one out too
            for (const Transform* p = root->parent(); p != nullptr && !covered; p = p->parent())
                covered = isDue(p);
            // A root skipped here has lost its mark already and waits for a new one.
            if (covered || !root->sceneObject().activeInHierarchy() || !UnderActiveCanvas(*root)) continue;
            ForceRebuildLayoutImmediate(*root);
            ++count;
        }
    } catch (...) {
        marked.rebuilding = false;
        throw;
    }
    marked.rebuilding = false;
    marked.rebuilt += count;
    return count;
}

// Direct calls of ForceRebuildLayoutImmediate don't add to this, nor does a RebuildMarked that
// ended in an exception.
int LayoutRebuilder::rebuiltCount() {
    return Marked().rebuilt;
}

void LayoutElement::MarkLayout() {
    // Lets the setters run on an element not yet attached to an object: the value is stored and
    // nothing is marked.
    if (!isAttached()) return;
    if (auto* rect = detail::ComponentCast<RectTransform>(&transform()))
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

} // namespace engine
