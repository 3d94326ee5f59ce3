/*
 * Builds the column of node widgets for one section and sizes its fill bar to the progress made.
 * Awake() takes its measures from the node prefab and the layout group, so both must be wired
 * before it runs. Setup() keeps the section, registers this path under the section's id and
 * creates the widgets. UpdateFill() then derives the bar's height from the section's lock and the
 * widgets' claimed state, and applies it at once or a frame later.
 */
#include "rpg/skilltree/SkillTreeSectionBasedPathUI.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"
#include "rpg/skilltree/SkillTreeNodeUI.h"

namespace Corvane::RPG {

std::unordered_map<std::string, engine::Ref<SkillTreeSectionBasedPathUI>>
    SkillTreeSectionBasedPathUI::_sectionIdToPathUITable;

namespace {

float RectHeight(const engine::Component& component) {
    const auto* rect = component.sceneObject().GetComponent<engine::RectTransform>();
    // A component without a RectTransform measures 0 instead of failing.
    return rect != nullptr ? rect->rectSize().y : 0.0f;
}

} // namespace

SkillTreeSectionBasedPathUI* SkillTreeSectionBasedPathUI::GetPathUIBySection(const Section& section) {
    const auto found = _sectionIdToPathUITable.find(section.Id());
    return found != _sectionIdToPathUITable.end() ? found->second.get() : nullptr;
}

void SkillTreeSectionBasedPathUI::nodeUIPrefab(engine::Ref<SkillTreeNodeUI> value) {
    _nodeUIPrefab = std::move(value);
}

void SkillTreeSectionBasedPathUI::nodesContainer(engine::Ref<engine::RectTransform> value) {
    _nodesContainer = std::move(value);
}

void SkillTreeSectionBasedPathUI::layoutGroup(engine::Ref<engine::VerticalLayoutGroup> value) {
    // Awake() copies spacing and bottom padding once, so a group set later leaves the stored
    // measures as they were.
    _layoutGroup = std::move(value);
}

void SkillTreeSectionBasedPathUI::fill(engine::Ref<engine::RectTransform> value) {
    _fill = std::move(value);
}

void SkillTreeSectionBasedPathUI::Awake() {
    if (const SkillTreeNodeUI* prefab = _nodeUIPrefab.get()) {
        // Measured on the prefab, so the height is known before any node widget exists.
        _nodeHeight = RectHeight(*prefab);
    }
    if (const engine::VerticalLayoutGroup* layout = _layoutGroup.get()) {
        _nodesSpacing = layout->spacing;
        _paddingBottom = layout->padding.bottom;
    }
    SkillTreeNodeUI::OnClaimed.Add(this, &SkillTreeSectionBasedPathUI::HandleAnyNodeClaimed);
}

void SkillTreeSectionBasedPathUI::OnDestroy() {
    SkillTreeNodeUI::OnClaimed.Remove(this, &SkillTreeSectionBasedPathUI::HandleAnyNodeClaimed);
}

void SkillTreeSectionBasedPathUI::Setup(const Section& section) {
    // The path holds its own copy, which CalculateFillHeight() asks for the lock state long after
    // this call.
    _section = section;
    _sectionIdToPathUITable[section.Id()] = engine::Ref<SkillTreeSectionBasedPathUI>(this);
    // Widgets are only added here, so a single Setup() per path is what gives one widget per node.
    for (const auto& node : section.NodeSOs) {
        CreateNode(node.get());
    }
}

SkillTreeNodeUI* SkillTreeSectionBasedPathUI::CreateNode(SkillTreeNodeSO* node) {
    const SkillTreeNodeUI* prefab = _nodeUIPrefab.get();
    // Without a prefab no widget is made and _nodeUIs gets no entry for the node.
    if (prefab == nullptr) {
        return nullptr;
    }
    engine::Transform* parent = _nodesContainer ? &_nodesContainer->sceneObject().transform() : nullptr;
    SkillTreeNodeUI& widget = engine::Instantiate(*prefab, parent);
    // Templates may be kept inactive in the scene; their copies are shown.
    widget.sceneObject().SetActive(true);
    // Each new node goes first, so in a top-down stack the section's first node is the lowest.
    widget.sceneObject().transform().SetSiblingIndex(0);
    widget.Setup(node);
    // The list keeps the section's order while the siblings run the other way: nodes A, B, C are
    // listed as A, B, C but stand as C, B, A in the container. CalculateFillHeight() needs the
    // list order to find the first unclaimed node.
    _nodeUIs.emplace_back(&widget);
    return &widget;
}

void SkillTreeSectionBasedPathUI::UpdateFill(bool withAnim) {
    if (!withAnim) {
        SetFillHeight(CalculateFillHeight());
        return;
    }
    // The flag chooses the moment, not the motion: the height is still set in one step, a frame
    // from now.
    StartRoutine(CRUpdateFill(withAnim));
}

engine::Routine SkillTreeSectionBasedPathUI::CRUpdateFill(bool /*withAnim*/) {
    // One frame later, once the layout has placed the nodes.
    co_yield engine::NextFrame{};
    SetFillHeight(CalculateFillHeight());
}

void SkillTreeSectionBasedPathUI::SetFillHeight(float height) {
    if (engine::RectTransform* fillRect = _fill.get()) {
        fillRect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
    }
}

float SkillTreeSectionBasedPathUI::CalculateFillHeight() const {
    const float full = RectHeight(*this);
    // A locked section shows an empty bar, whatever its nodes report.
    if (_section && !_section->IsUnlocked()) {
        return 0.0f;
    }
    for (const auto& widget : _nodeUIs) {
        // A widget gone or without an unlockable module counts as not claimed.
        if (!widget || !widget->IsClaimed()) {
            const auto* rect = widget ? widget->sceneObject().GetComponent<engine::RectTransform>() : nullptr;
            // The bar ends at the anchored y of the first unclaimed widget, added to the path's
            // full height. With a height of 600 and a y of -350 it becomes 250. A widget that is
            // gone, or has no RectTransform, adds 0 and gives the full height.
            return full + (rect != nullptr ? rect->anchoredPosition().y : 0.0f);
        }
    }
    // Reached when every widget is claimed, and also when there are no widgets at all.
    return full;
}

// Does nothing at this level; the subscription made in Awake() lets a derived class react by
// overriding it. The bar itself changes only through UpdateFill() or SetFillHeight().
void SkillTreeSectionBasedPathUI::HandleAnyNodeClaimed(SkillTreeNodeUI& /*node*/) {}

void SkillTreeSectionBasedPathUI::Reflect(engine::TypeBuilder<SkillTreeSectionBasedPathUI>& t) {
    // Only the wired references are registered; the section, the widgets and the measures are
    // filled in at run time.
    t.Base<engine::Behaviour>();
    t.Field("_nodeUIPrefab", &SkillTreeSectionBasedPathUI::_nodeUIPrefab).Private();
    t.Field("_nodesContainer", &SkillTreeSectionBasedPathUI::_nodesContainer).Private();
    t.Field("_layoutGroup", &SkillTreeSectionBasedPathUI::_layoutGroup).Private();
    t.Field("_fill", &SkillTreeSectionBasedPathUI::_fill).Private();
}

} // namespace Corvane::RPG
