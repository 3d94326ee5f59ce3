/*
 * Runs the skill tree screen: it answers show and hide requests, builds one row per section on the
 * first show and refreshes the rows on later ones. Show starts CRInit once; when the rows are
 * filled, its callback starts CRPosShowAction, which a frame later marks the ready nodes, updates
 * the path fills and scrolls. Shows after the build go straight to that last step. A claim repeats
 * the marking and filling but not the scrolling. The row list and the section index run in step:
 * _sectionUIs[i] shows section i of the trees.
 */
#include "rpg/skilltree/SkillTreeSectionBasedUI.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "rpg/skilltree/SkillTreeEventCode.h"
#include "rpg/skilltree/SkillTreeNodeClaimPopup.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"
#include "rpg/skilltree/SkillTreeNodeUI.h"
#include "rpg/skilltree/SkillTreeSectionBasedPathUI.h"
#include "rpg/skilltree/SkillTreeSectionBasedSO.h"
#include "rpg/skilltree/SkillTreeSectionBasedSectionUI.h"
#include "ui/visibility/IUIVisibilityController.h"

namespace Corvane::RPG {

namespace {

using Tessarine::Events::GameEventHandler;

// Null nodes are skipped, so a section that is empty or holds only null nodes counts as fully
// claimed.
bool HasNodeNotClaimed(const SkillTreeSectionBasedSO::Section& section) {
    for (const auto& node : section.NodeSOs) {
        if (node && !node->IsClaimed()) {
            return true;
        }
    }
    return false;
}

IUIVisibilityController* ControllerOf(const engine::SceneObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    std::vector<IUIVisibilityController*> found;
    object->GetComponents(found);
    return found.empty() ? nullptr : found.front();
}

} // namespace

void SkillTreeSectionBasedUI::parts(Parts value) {
    _canvas = std::move(value.canvas);
    _skillTreeSOs = std::move(value.skillTreeSOs);
    _sectionUIPrefab = std::move(value.sectionUIPrefab);
    _firstSectionUIPrefab = std::move(value.firstSectionUIPrefab);
    _comingSoonSectionUIPrefab = std::move(value.comingSoonSectionUIPrefab);
    _sectionsContainer = std::move(value.sectionsContainer);
}

void SkillTreeSectionBasedUI::Awake() {
    // Each subscription is undone in OnDestroy with the same arguments; one left over would still
    // point at the destroyed screen.
    GameEventHandler::AddActionEvent(SkillTreeEventCode::OnRequestShow, this, &SkillTreeSectionBasedUI::Show);
    GameEventHandler::AddActionEvent(SkillTreeEventCode::OnRequestHide, this, &SkillTreeSectionBasedUI::Hide);
    SkillTreeNodeUI::OnClaimed.Add(this, &SkillTreeSectionBasedUI::HandleAnyNodeClaimed);
}

void SkillTreeSectionBasedUI::OnDestroy() {
    GameEventHandler::RemoveActionEvent(SkillTreeEventCode::OnRequestShow, this,
                                        &SkillTreeSectionBasedUI::Show);
    GameEventHandler::RemoveActionEvent(SkillTreeEventCode::OnRequestHide, this,
                                        &SkillTreeSectionBasedUI::Hide);
    SkillTreeNodeUI::OnClaimed.Remove(this, &SkillTreeSectionBasedUI::HandleAnyNodeClaimed);
}

void SkillTreeSectionBasedUI::Show() {
    if (IUIVisibilityController* controller = ControllerOf(_canvas.get())) {
        controller->Show();
    }
    // Raised before the rows exist on the first show, so a listener cannot count on them yet.
    InvokeOnShowed();
    if (_initCompleted) {
        StartPosShowAction();
    } else if (!_initStarted) {
        // A second show while the first build is still waiting must not build the rows twice.
        _initStarted = true;
        StartRoutine(CRInit([this] { StartPosShowAction(); }));
    }
}

// The rows and _initCompleted are kept, so the next show refreshes instead of building again.
void SkillTreeSectionBasedUI::Hide() {
    if (IUIVisibilityController* controller = ControllerOf(_canvas.get())) {
        controller->Hide();
    }
    InvokeOnHidden();
    SkillTreeNodeClaimPopup::CloseAll();
}

SkillTreeSectionBasedSectionUI&
SkillTreeSectionBasedUI::MakeRow(const SkillTreeSectionBasedSectionUI& prefab) {
    engine::Transform* parent = _sectionsContainer ? &_sectionsContainer->sceneObject().transform() : nullptr;
    SkillTreeSectionBasedSectionUI& row = engine::Instantiate(prefab, parent);
    row.sceneObject().SetActive(true);
    // Each new row goes above the earlier ones.
    row.sceneObject().transform().SetSiblingIndex(0);
    return row;
}

// The number of sections in the first tree decides the number of rows; further sections in other
// trees are not shown. The callback is taken by value because it has to live in the coroutine
// across the wait for the next frame.
engine::Routine SkillTreeSectionBasedUI::CRInit(Callback callback) {
    const SkillTreeSectionBasedSO* first = _skillTreeSOs.empty() ? nullptr : _skillTreeSOs.front().get();
    const std::size_t sectionCount = first != nullptr ? first->Sections().size() : 0;
    std::vector<std::vector<SkillTreeSectionBasedSO::Section>> groups;
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const SkillTreeSectionBasedSectionUI* prefab =
            i == 0 ? _firstSectionUIPrefab.get() : _sectionUIPrefab.get();
        // Stopping rather than skipping keeps row i matched to section i. Without the first-row
        // template no section rows are made at all, yet the build still completes.
        if (prefab == nullptr) {
            break;
        }
        SkillTreeSectionBasedSectionUI& row = MakeRow(*prefab);
        std::vector<SkillTreeSectionBasedSO::Section> group;
        for (const auto& tree : _skillTreeSOs) {
            // A tree with fewer sections than the first is a content error: it has no path in the row.
            if (tree && i < tree->Sections().size()) {
                group.push_back(tree->Sections()[i]);
            }
        }
        groups.push_back(std::move(group));
        _sectionUIs.emplace_back(&row);
    }
    // The rows' own first hooks run before they are filled.
    co_yield engine::NextFrame{};
    for (std::size_t i = 0; i < _sectionUIs.size(); ++i) {
        if (SkillTreeSectionBasedSectionUI* row = _sectionUIs[i].get()) {
            row->Setup(groups[i]);
        }
    }
    if (const SkillTreeSectionBasedSectionUI* comingSoon = _comingSoonSectionUIPrefab.get()) {
        // Made last to end up on top: three sections give the child order coming-soon, 2, 1, 0. It
        // is not added to _sectionUIs, gets no Setup and plays no part in the scroll sum.
        MakeRow(*comingSoon);
    }
    _initCompleted = true;
    if (callback) {
        callback();
    }
}

void SkillTreeSectionBasedUI::StartPosShowAction() {
    StartRoutine(CRPosShowAction());
}

engine::Routine SkillTreeSectionBasedUI::CRPosShowAction() {
    co_yield engine::NextFrame{};
    UpdateView();
    AutoSnapScrollView();
}

void SkillTreeSectionBasedUI::UpdateView() {
    SetFirstNotClaimedNodeEachTreeReady();
    UpdateFillAllPaths();
}

// Leaves the scroll position alone, so the view does not jump after a claim.
void SkillTreeSectionBasedUI::HandleAnyNodeClaimed(SkillTreeNodeUI& /*node*/) {
    UpdateView();
}

// Both public setters share this and _readyNodeUIs, so the marks of the last call replace the
// earlier ones, with at most one new mark per tree. A tree whose node has no widget gets none.
template <class Find> void SkillTreeSectionBasedUI::MarkFirstNodeEachTreeReady(Find find) {
    for (const auto& widget : _readyNodeUIs) {
        if (widget) {
            widget->SetReady(false);
        }
    }
    _readyNodeUIs.clear();
    for (const auto& tree : _skillTreeSOs) {
        const SkillTreeNodeSO* node = tree ? find(*tree) : nullptr;
        SkillTreeNodeUI* widget = SkillTreeNodeUI::GetNodeUIBySO(node);
        if (widget == nullptr) {
            continue;
        }
        widget->SetReady(true);
        _readyNodeUIs.emplace_back(widget);
    }
}

void SkillTreeSectionBasedUI::SetFirstNotClaimedNodeEachTreeReady() {
    MarkFirstNodeEachTreeReady(
        [](const SkillTreeSectionBasedSO& tree) { return tree.GetFirstNotClaimedNode(); });
}

void SkillTreeSectionBasedUI::SetFirstClaimableNodeEachTreeReady() {
    MarkFirstNodeEachTreeReady(
        [](const SkillTreeSectionBasedSO& tree) { return tree.GetFirstClaimableNode(); });
}

// Each tree is walked from the bottom section up. Fully claimed sections and the first one with an
// unclaimed node work out their own fill; those above it are set to 0. With a path for each of
// three sections of 3 nodes, and 3, 1 and 0 of them claimed, the first two get UpdateFill and the
// third gets height 0.
void SkillTreeSectionBasedUI::UpdateFillAllPaths() {
    for (const auto& tree : _skillTreeSOs) {
        if (!tree) {
            continue;
        }
        bool foundNotClaimed = false;
        for (const auto& section : tree->Sections()) {
            SkillTreeSectionBasedPathUI* path = SkillTreeSectionBasedPathUI::GetPathUIBySection(section);
            if (path == nullptr) {
                continue;
            }
            if (foundNotClaimed) {
                path->SetFillHeight(0.0f);
                continue;
            }
            foundNotClaimed = HasNodeNotClaimed(section);
            path->UpdateFill(false);
        }
    }
}

void SkillTreeSectionBasedUI::AutoSnapScrollView() {
    const SkillTreeSectionBasedSO* first = _skillTreeSOs.empty() ? nullptr : _skillTreeSOs.front().get();
    const std::size_t sectionCount = first != nullptr ? first->Sections().size() : 0;
    // sectionCount stands for none found; the outer loop runs on while the value is unchanged, as
    // the break below leaves only the loop over the trees.
    std::size_t lowest = sectionCount;
    for (std::size_t i = 0; i < sectionCount && lowest == sectionCount; ++i) {
        for (const auto& tree : _skillTreeSOs) {
            if (tree && i < tree->Sections().size() && HasNodeNotClaimed(tree->Sections()[i])) {
                lowest = i;
                break;
            }
        }
    }
    // With everything claimed the scroll stays where it is. The row list can be shorter than the
    // section count when a template was missing.
    if (lowest == sectionCount || lowest >= _sectionUIs.size() || !_sectionsContainer) {
        return;
    }
    // Row heights alone are summed, with no gap between rows: heights 300, 400 and 500 with row 2
    // as the lowest unclaimed one give 700, so y becomes -700. For row 0 the sum is 0.
    float below = 0.0f;
    for (std::size_t i = 0; i < lowest; ++i) {
        if (const SkillTreeSectionBasedSectionUI* row = _sectionUIs[i].get()) {
            below += row->SectionHeight();
        }
    }
    const engine::Vector2 current = _sectionsContainer->anchoredPosition();
    _sectionsContainer->anchoredPosition(engine::Vector2(current.x, -below));
}

void SkillTreeSectionBasedUI::InvokeOnShowed() {
    OnShowed.Invoke();
}

void SkillTreeSectionBasedUI::InvokeOnHidden() {
    OnHidden.Invoke();
}

void SkillTreeSectionBasedUI::Reflect(engine::TypeBuilder<SkillTreeSectionBasedUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_canvas", &SkillTreeSectionBasedUI::_canvas).Private();
    t.Field("_skillTreeSOs", &SkillTreeSectionBasedUI::_skillTreeSOs).Private();
    t.Field("_sectionUIPrefab", &SkillTreeSectionBasedUI::_sectionUIPrefab).Private();
    t.Field("_firstSectionUIPrefab", &SkillTreeSectionBasedUI::_firstSectionUIPrefab).Private();
    t.Field("_comingSoonSectionUIPrefab", &SkillTreeSectionBasedUI::_comingSoonSectionUIPrefab).Private();
    t.Field("_sectionsContainer", &SkillTreeSectionBasedUI::_sectionsContainer).Private();
    t.Method("Show", &SkillTreeSectionBasedUI::Show);
    t.Method("Hide", &SkillTreeSectionBasedUI::Hide);
}

} // namespace Corvane::RPG
