/*
 * Builds the skill tree screen once, refreshes it after shows and claims, and leads a new player
 * through three claims. Rows are created in one frame and filled in the next; row i holds section
 * i of each tree that has one. The tutorial passes between two other behaviours: the tab
 * highlights itself, its press raises a static event, and the first section then highlights a
 * node, its popup's buy button and the next node in turn. FTUEHelper keys hold the progress and
 * decide which step comes next.
 */
#include "levels/skilltree/SkillTreeUI.h"

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefIntVariable.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "levels/FTUEHelper.h"
#include "levels/FTUEManager.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/DesignEvent.h"
#include "levels/chapters/Requirement_PPrefIndex.h"
#include "levels/skilltree/SkillTreeWidgets.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"
#include "services/loading/LoadingCanvas.h"
#include "ui/navigation/QuindleDockerEventCode.h"
#include "ui/visibility/CustomCanvasGroupVisibility.h"

#include <limits>

using Corvane::RPG::SkillTreeNodeClaimPopup;
using Corvane::RPG::SkillTreeNodeUI;
using Corvane::RPG::SkillTreeSectionBasedPathUI;
using Corvane::RPG::SkillTreeSectionBasedSO;
using Tessarine::Events::GameEventHandler;

namespace {

// Null entries are ignored, so a section that is empty or holds only nulls counts as fully
// claimed.
bool HasNodeNotClaimed(const SkillTreeSectionBasedSO::Section& section) {
    for (const auto& node : section.NodeSOs) {
        if (node && !node->IsClaimed()) return true;
    }
    return false;
}

bool AnySkillTreeStepPending() {
    return !FTUEHelper::IsCompleted(FTUESaveKey::ForceUpgradeSkillTree_1) ||
           !FTUEHelper::IsCompleted(FTUESaveKey::ForceUpgradeSkillTree_2) ||
           !FTUEHelper::IsCompleted(FTUESaveKey::ForceUpgradeSkillTree_3);
}

void Highlight(engine::Image* image, engine::Vector2 handOffset) {
    FTUEManager* overlay = FTUEManager::Instance();
    if (overlay != nullptr && image != nullptr) overlay->ShowForceScreen(*image, handOffset, true, true);
}

void HideOverlay() {
    if (FTUEManager* overlay = FTUEManager::Instance()) overlay->Hide();
}

} // namespace

void SkillTreeUI::Awake() {
    if (CustomCanvasGroupVisibility* visibility = visibilityController.get()) {
        visibility->GetOnStartShowEvent().Subscribe(this, &SkillTreeUI::Show);
        visibility->GetOnStartHideEvent().Subscribe(this, &SkillTreeUI::Hide);
    }
    // A static event shared by all node widgets, so this one subscription also hears claims from
    // rows that are built later, and OnDestroy has to remove it.
    SkillTreeNodeUI::OnClaimed.Add(this, &SkillTreeUI::HandleAnyNodeClaimed);
    if (engine::ScrollRect* scroll = _scrollView.get())
        scroll->onValueChanged().AddListener(this, &SkillTreeUI::HandleScrollValueChanged);
}

void SkillTreeUI::OnDestroy() {
    if (CustomCanvasGroupVisibility* visibility = visibilityController.get()) {
        visibility->GetOnStartShowEvent().Unsubscribe(this, &SkillTreeUI::Show);
        visibility->GetOnStartHideEvent().Unsubscribe(this, &SkillTreeUI::Hide);
    }
    SkillTreeNodeUI::OnClaimed.Remove(this, &SkillTreeUI::HandleAnyNodeClaimed);
    if (engine::ScrollRect* scroll = _scrollView.get()) {
        scroll->onValueChanged().RemoveListener(
            engine::WiredEvent<engine::Vector2>::Listener(this, &SkillTreeUI::HandleScrollValueChanged));
    }
}

void SkillTreeUI::Start() {
    if (_initCompleted) return;
    if (LoadingCanvas* loading = LoadingCanvas::Instance()) {
        engine::Ref<SkillTreeUI> self(this);
        // The predicate holds a ref instead of this and also reports true once the screen is gone,
        // as _initCompleted could then no longer become true.
        loading->AddPostProcessingCallback([self] {
            const SkillTreeUI* screen = self.get();
            return screen == nullptr || screen->_initCompleted;
        });
    }
    BeginInit();
}

// One build per screen: a show during the build is served by the build's own callback.
void SkillTreeUI::BeginInit() {
    if (_initStarted) return;
    // Set before the routine starts, unlike _initCompleted, which is set at its end; between the
    // two a build is under way and further calls return above.
    _initStarted = true;
    StartRoutine(CRInit([this] { StartPosShowAction(); }));
}

SkillTreeUI::SectionUI& SkillTreeUI::MakeRow(const SectionUI& prefab) {
    engine::Transform* parent =
        _sectionsContainer ? &_sectionsContainer->sceneObject().transform() : &transform();
    SectionUI& row = engine::Instantiate(prefab, parent);
    row.sceneObject().SetActive(true);
    // Each new row takes the first place, so sibling order is the reverse of creation order:
    // section 0 ends up last, and the coming-soon row, made after the others, ahead of them.
    row.transform().SetAsFirstSibling();
    return row;
}

engine::Routine SkillTreeUI::CRInit(Callback callback) {
    const SkillTreeSectionBasedSO* first = _skillTreeSOs.empty() ? nullptr : _skillTreeSOs.front().get();
    const std::size_t sectionCount = first != nullptr ? first->Sections().size() : 0;
    std::vector<std::function<void()>> setups;
    // The first tree sets the number of rows. With trees of 3, 2 and 4 sections there are 3 rows;
    // the last one groups sections from the first and third tree, and the fourth section of the
    // third tree gets no row.
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const SectionUI* prefab = i == 0 ? _firstSectionUIPrefab.get() : _sectionUIPrefab.get();
        // Stopping, rather than skipping, keeps the position in _sectionUIs equal to the section
        // index, which the scroll snap and the lock background rely on.
        if (prefab == nullptr) break;
        SectionUI& row = MakeRow(*prefab);
        std::vector<Section> group;
        for (const auto& tree : _skillTreeSOs) {
            if (tree && i < tree->Sections().size()) group.push_back(tree->Sections()[i]);
        }
        // A row may be destroyed while the routine waits, so the queued setup keeps a ref and
        // checks it before use.
        engine::Ref<SectionUI> rowRef(&row);
        setups.emplace_back([rowRef, group = std::move(group)] {
            if (SectionUI* queued = rowRef.get()) queued->Setup(group);
        });
        _sectionUIs.push_back(rowRef);
    }
    // The rows' own first hooks run before they are filled.
    co_yield engine::NextFrame{};
    for (const auto& setup : setups)
        setup();
    if (const SectionUI* comingSoon = _comingSoonSectionUIPrefab.get())
        _comingSoonSectionUI = engine::Ref<SectionUI>(&MakeRow(*comingSoon));
    // Comes after the last MakeRow, since each of those calls would take the first place again.
    if (engine::RectTransform* background = lockBG.get()) background->SetAsFirstSibling();
    UpdateLockBGHeight();
    _initCompleted = true;
    if (callback) callback();
}

void SkillTreeUI::StartPosShowAction() {
    StartRoutine(CRPosShowAction());
}

engine::Routine SkillTreeUI::CRPosShowAction() {
    co_yield engine::NextFrame{};
    UpdateView();
    AutoSnapScrollView();
}

void SkillTreeUI::Show() {
    InvokeOnShowed();
    if (_initCompleted) {
        StartPosShowAction();
    } else {
        BeginInit();
    }
}

void SkillTreeUI::Hide() {
    InvokeOnHidden();
    SkillTreeNodeClaimPopup::CloseAll();
}

void SkillTreeUI::InvokeOnShowed() {
    OnShowed.Invoke();
}

void SkillTreeUI::InvokeOnHidden() {
    OnHidden.Invoke();
}

// The whole view is refreshed, not just the claimed widget, since a claim can move the tree's
// ready marker on to another node and change the paths. Analytics gets chapter 0 when no variable
// is wired.
void SkillTreeUI::HandleAnyNodeClaimed(SkillTreeNodeUI&) {
    if (Corvane::Analytics::AnalyticsManager* analytics = Corvane::Analytics::AnalyticsManager::Instance()) {
        const PPrefIntVariable* chapter = _currentChapterIndex.get();
        DesignEvent::Design_SkillTreeUpgrade(*analytics, chapter != nullptr ? chapter->value() : 0);
    }
    UpdateView();
}

void SkillTreeUI::HandleScrollValueChanged(engine::Vector2) {
    SkillTreeNodePopup::OnScrollSkillTreeUI.Invoke();
}

void SkillTreeUI::UpdateView() {
    SetFirstNotClaimedNodeEachTreeReady();
    UpdateFillAllPaths();
    UpdateLockBGHeight();
}

void SkillTreeUI::SetFirstNotClaimedNodeEachTreeReady() {
    // Old markers are cleared first, so a widget that is still its tree's first unclaimed node
    // ends up ready and is not switched off again.
    for (const auto& widget : _readyNodeUIs) {
        if (widget) widget->SetReady(false);
    }
    _readyNodeUIs.clear();
    for (const auto& tree : _skillTreeSOs) {
        SkillTreeNodeUI* widget =
            SkillTreeNodeUI::GetNodeUIBySO(tree ? tree->GetFirstNotClaimedNode() : nullptr);
        if (widget == nullptr) continue;
        widget->SetReady(true);
        _readyNodeUIs.emplace_back(widget);
    }
}

// Works like the method above but asks each tree for its first claimable node. Both share
// _readyNodeUIs, so the later call replaces the other's markers.
void SkillTreeUI::SetFirstClaimableNodeEachTreeReady() {
    for (const auto& widget : _readyNodeUIs) {
        if (widget) widget->SetReady(false);
    }
    _readyNodeUIs.clear();
    for (const auto& tree : _skillTreeSOs) {
        SkillTreeNodeUI* widget =
            SkillTreeNodeUI::GetNodeUIBySO(tree ? tree->GetFirstClaimableNode() : nullptr);
        if (widget == nullptr) continue;
        widget->SetReady(true);
        _readyNodeUIs.emplace_back(widget);
    }
}

void SkillTreeUI::UpdateFillAllPaths() {
    for (const auto& tree : _skillTreeSOs) {
        if (!tree) continue;
        bool foundNotClaimed = false;
        for (const auto& section : tree->Sections()) {
            SkillTreeSectionBasedPathUI* path = SkillTreeSectionBasedPathUI::GetPathUIBySection(section);
            if (path == nullptr) continue;
            // Sections after the first one with an unclaimed node are shown empty. If A is
            // claimed, B half claimed and C untouched, A and B compute their own fill and C is set
            // to 0.
            if (foundNotClaimed) {
                path->SetFillHeight(0.0f);
                continue;
            }
            foundNotClaimed = HasNodeNotClaimed(section);
            path->UpdateFill(false);
        }
    }
}

void SkillTreeUI::AutoSnapScrollView() {
    const SkillTreeSectionBasedSO* first = _skillTreeSOs.empty() ? nullptr : _skillTreeSOs.front().get();
    const std::size_t sectionCount = first != nullptr ? first->Sections().size() : 0;
    // The value sectionCount means that nothing was found; the outer loop goes on while it holds,
    // and if no unclaimed node turns up the scroll position is left alone.
    std::size_t target = sectionCount;
    for (std::size_t k = 0; k < sectionCount && target == sectionCount; ++k) {
        for (const auto& tree : _skillTreeSOs) {
            if (tree && k < tree->Sections().size() && HasNodeNotClaimed(tree->Sections()[k])) {
                target = k;
                break;
            }
        }
    }
    if (target == sectionCount || target >= _sectionUIs.size() || !_sectionsContainer) return;
    // The content is moved by the summed height of the rows before the target: target 2 with rows
    // of 300 and 400 gives y = -700, and x is kept.
    float below = 0.0f;
    for (std::size_t i = 0; i < target; ++i) {
        if (const SectionUI* row = _sectionUIs[i].get()) below += row->SectionHeight();
    }
    const engine::Vector2 current = _sectionsContainer->anchoredPosition();
    _sectionsContainer->anchoredPosition(engine::Vector2(current.x, -below));
}

// The row argument is not used; the index alone selects the group. Nullopt covers a negative
// index, no trees, and an index past the end of every tree, so a returned group has at least one
// section.
std::optional<std::vector<SkillTreeUI::Section>> SkillTreeUI::GetSectionsGroupForSectionUI(const SectionUI*,
                                                                                           int index) const {
    if (index < 0 || _skillTreeSOs.empty()) return std::nullopt;
    std::vector<Section> group;
    for (const auto& tree : _skillTreeSOs) {
        if (tree && static_cast<std::size_t>(index) < tree->Sections().size())
            group.push_back(tree->Sections()[static_cast<std::size_t>(index)]);
    }
    if (group.empty()) return std::nullopt;
    return group;
}

// Sizes the lock background to reach from the earliest locked row to the coming-soon row. Among
// locked rows with a chapter requirement the smallest number wins, and a tie goes to the lower
// index. If rows 0 and 1 are unlocked and rows 2 to 4 need 3, 5 and 7, row 2 wins and the height
// is that of rows 2 to 4 plus the coming-soon row.
void SkillTreeUI::UpdateLockBGHeight() {
    engine::RectTransform* background = lockBG.get();
    if (background == nullptr || _sectionUIs.empty()) return;
    std::size_t winner = _sectionUIs.size();
    int32_t smallest = std::numeric_limits<int32_t>::max();
    for (std::size_t i = 0; i < _sectionUIs.size(); ++i) {
        const auto* row = dynamic_cast<const SkillTreeSectionUI*>(_sectionUIs[i].get());
        if (row == nullptr) continue;
        const auto group = GetSectionsGroupForSectionUI(row, static_cast<int>(i));
        // Only the first tree that has this section decides whether the row is locked.
        if (!group || group->empty() || group->front().IsUnlocked()) continue;
        const auto* chapter =
            dynamic_cast<const Requirement_PPrefIndex*>(group->front().UnlockRequirement.get());
        if (chapter == nullptr) continue;
        if (winner == _sectionUIs.size() || chapter->requiredAmountOfPPrefIndex() < smallest) {
            winner = i;
            smallest = chapter->requiredAmountOfPPrefIndex();
        }
    }
    const SectionUI* comingSoon = _comingSoonSectionUI.get();
    float height = comingSoon != nullptr ? comingSoon->SectionHeight() : 0.0f;
    // With no winner the index equals the row count: the box is shown, the loop below adds nothing
    // and the height is that of the coming-soon row alone.
    if (engine::SceneObject* box = commingSoonBox.get()) box->SetActive(winner == _sectionUIs.size());
    for (std::size_t i = winner; i < _sectionUIs.size(); ++i) {
        if (const SectionUI* row = _sectionUIs[i].get()) height += row->SectionHeight();
    }
    background->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
}

void SkillTreeUI::Reflect(engine::TypeBuilder<SkillTreeUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("visibilityController", &SkillTreeUI::visibilityController);
    t.Field("_skillTreeSOs", &SkillTreeUI::_skillTreeSOs);
    t.Field("_sectionUIPrefab", &SkillTreeUI::_sectionUIPrefab);
    t.Field("_firstSectionUIPrefab", &SkillTreeUI::_firstSectionUIPrefab);
    t.Field("_comingSoonSectionUIPrefab", &SkillTreeUI::_comingSoonSectionUIPrefab);
    t.Field("_sectionsContainer", &SkillTreeUI::_sectionsContainer);
    t.Field("_scrollView", &SkillTreeUI::_scrollView);
    t.Field("lockBG", &SkillTreeUI::lockBG);
    t.Field("commingSoonBox", &SkillTreeUI::commingSoonBox);
    t.Field("_currentChapterIndex", &SkillTreeUI::_currentChapterIndex);
}

void UpgradeSkillTreeTab::Start() {
    StartRoutine(CR_Start());
}

void UpgradeSkillTreeTab::OnDestroy() {
    StopListening();
}

engine::Routine UpgradeSkillTreeTab::CR_Start() {
    co_yield engine::WaitForSeconds(k_ForceDelay);
    const bool pending = AnySkillTreeStepPending();
    // Locked only while a skill tree step is pending and the second chapter step is not done; a
    // player who has finished all three skill tree steps gets the open tab either way.
    const bool open = FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_2) || !pending;
    if (engine::Image* icon = tabIconBtnImg.get()) icon->sprite(open ? skillTreeSprite : lockSprite);
    if (engine::Button* button = tabBtn.get()) button->interactable(open);
    if (FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_2) && pending) {
        Highlight(tabBtnImg.get(), tabBtnHandOffset);
        // Records the subscription, so that StopListening removes it once and does nothing if the
        // object is destroyed during the wait.
        listening = true;
        GameEventHandler::AddActionEvent(QuindleDockerEventCode::OnBattlePassTabButtonClicked, this,
                                         &UpgradeSkillTreeTab::HandleBattlePassTabButtonClicked);
    }
}

void UpgradeSkillTreeTab::HandleBattlePassTabButtonClicked() {
    // Hiding comes before the event, because a listener of that event highlights a node at once;
    // hiding afterwards would remove that highlight.
    HideOverlay();
    OnBattlePassTabButtonClicked.Invoke();
    StopListening();
}

void UpgradeSkillTreeTab::StopListening() {
    if (!listening) return;
    listening = false;
    GameEventHandler::RemoveActionEvent(QuindleDockerEventCode::OnBattlePassTabButtonClicked, this,
                                        &UpgradeSkillTreeTab::HandleBattlePassTabButtonClicked);
}

void UpgradeSkillTreeTab::Reflect(engine::TypeBuilder<UpgradeSkillTreeTab>& t) {
    t.Base<engine::Behaviour>();
    t.Field("tabBtnImg", &UpgradeSkillTreeTab::tabBtnImg);
    t.Field("tabIconBtnImg", &UpgradeSkillTreeTab::tabIconBtnImg);
    t.Field("tabBtnHandOffset", &UpgradeSkillTreeTab::tabBtnHandOffset);
    t.Field("skillTreeSprite", &UpgradeSkillTreeTab::skillTreeSprite);
    t.Field("lockSprite", &UpgradeSkillTreeTab::lockSprite);
    t.Field("tabBtn", &UpgradeSkillTreeTab::tabBtn);
}

void FTUESkillTreeFirstSection::Start() {
    if (!FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_2) || !AnySkillTreeStepPending()) return;
    // Three levels up: the row under the content, under the viewport, under the scroll view.
    const engine::Transform* ancestor = &transform();
    for (int i = 0; i < 3 && ancestor != nullptr; ++i)
        ancestor = ancestor->parent();
    if (ancestor != nullptr)
        _scrollRect =
            engine::Ref<engine::ScrollRect>(ancestor->sceneObject().GetComponent<engine::ScrollRect>());
    UpgradeSkillTreeTab::OnBattlePassTabButtonClicked.Add(this, &FTUESkillTreeFirstSection::OnTabPressed);
    listeningToTab = true;
}

void FTUESkillTreeFirstSection::OnDestroy() {
    if (listeningToTab)
        UpgradeSkillTreeTab::OnBattlePassTabButtonClicked.Remove(this,
                                                                 &FTUESkillTreeFirstSection::OnTabPressed);
    if (listeningToPopups)
        SkillTreeNodeUI::OnShowClaimPopup.Remove(this, &FTUESkillTreeFirstSection::OnShowClaimPopup);
    if (SkillTreeNodeClaimPopup* popup = _followedPopup.get())
        popup->OnClaimed.Remove(this, &FTUESkillTreeFirstSection::OnClaimed);
}

void FTUESkillTreeFirstSection::OnTabPressed() {
    _skillTreeNodes.clear();
    if (engine::RectTransform* container = nodesContainer.get()) {
        std::vector<SkillTreeNode*> all;
        for (SkillTreeNode* node : container->sceneObject().GetComponentsInChildren<SkillTreeNode>(true))
            all.push_back(node);
        // Keeps the last three nodes in the order found: with 5 nodes, from is 2 and entries 0, 1
        // and 2 are nodes 2, 3 and 4.
        const std::size_t from = all.size() > 3 ? all.size() - 3 : 0;
        for (std::size_t i = from; i < all.size(); ++i)
            _skillTreeNodes.emplace_back(all[i]);
    }
    UpgradeSkillTreeTab::OnBattlePassTabButtonClicked.Remove(this, &FTUESkillTreeFirstSection::OnTabPressed);
    listeningToTab = false;
    Check();
}

void FTUESkillTreeFirstSection::SetVerticalScrolling(bool on) const {
    if (engine::ScrollRect* scroll = _scrollRect.get()) scroll->vertical = on;
}

// Picks the first step not completed, highlights its node and waits for a claim popup. It runs
// again after the first two claims, so the entries go 2, 1, 0 as the keys are set.
void FTUESkillTreeFirstSection::Check() {
    SetVerticalScrolling(false);
    // Entry 2 is the path's first node (each new widget became the first sibling).
    std::size_t entry = 0;
    if (!FTUEHelper::IsCompleted(FTUESaveKey::ForceUpgradeSkillTree_1)) {
        entry = 2;
    } else if (!FTUEHelper::IsCompleted(FTUESaveKey::ForceUpgradeSkillTree_2)) {
        entry = 1;
    } else if (!FTUEHelper::IsCompleted(FTUESaveKey::ForceUpgradeSkillTree_3)) {
        entry = 0;
    } else {
        return;
    }
    if (entry >= _skillTreeNodes.size()) return;
    SkillTreeNode* node = _skillTreeNodes[entry].get();
    if (node == nullptr) return;
    Highlight(node->backgroundOuterImage(), nodeHandOffset);
    SkillTreeNodeUI::OnShowClaimPopup.Add(this, &FTUESkillTreeFirstSection::OnShowClaimPopup);
    listeningToPopups = true;
}

void FTUESkillTreeFirstSection::OnShowClaimPopup(SkillTreeNodeUI& node) {
    auto* popup = dynamic_cast<SkillTreeNodePopup*>(node.ClaimPopup());
    if (popup == nullptr) return;
    Highlight(popup->buyButtonImage(), buyButtonHandOffset);
    popup->OnClaimed.Add(this, &FTUESkillTreeFirstSection::OnClaimed);
    // Kept so that OnDestroy can leave this popup's event if no claim has come by then.
    _followedPopup = engine::Ref<SkillTreeNodeClaimPopup>(popup);
    SkillTreeNodeUI::OnShowClaimPopup.Remove(this, &FTUESkillTreeFirstSection::OnShowClaimPopup);
    listeningToPopups = false;
}

void FTUESkillTreeFirstSection::OnClaimed(SkillTreeNodeClaimPopup& popup) {
    popup.OnClaimed.Remove(this, &FTUESkillTreeFirstSection::OnClaimed);
    _followedPopup.reset();
    const SkillTreeNode* claimed = popup.GetComponentInParent<SkillTreeNode>(true);
    const auto is = [this, claimed](std::size_t entry) {
        return entry < _skillTreeNodes.size() && claimed != nullptr &&
               _skillTreeNodes[entry].get() == claimed;
    };
    if (is(2)) {
        // The key has to be set before Check, which would otherwise pick the same node again.
        FTUEHelper::SetCompleted(FTUESaveKey::ForceUpgradeSkillTree_1);
        Check();
    } else if (is(1)) {
        FTUEHelper::SetCompleted(FTUESaveKey::ForceUpgradeSkillTree_2);
        Check();
    } else if (is(0)) {
        FTUEHelper::SetCompleted(FTUESaveKey::ForceUpgradeSkillTree_3);
        // The last step ends the guidance: scrolling, turned off by Check, comes back and the
        // overlay goes.
        SetVerticalScrolling(true);
        HideOverlay();
    }
}

// _scrollRect and _skillTreeNodes are not registered, as they are looked up in the hierarchy at
// run time.
void FTUESkillTreeFirstSection::Reflect(engine::TypeBuilder<FTUESkillTreeFirstSection>& t) {
    t.Base<engine::Behaviour>();
    t.Field("nodesContainer", &FTUESkillTreeFirstSection::nodesContainer);
    t.Field("nodeHandOffset", &FTUESkillTreeFirstSection::nodeHandOffset);
    t.Field("buyButtonHandOffset", &FTUESkillTreeFirstSection::buyButtonHandOffset);
}
