#pragma once
#include "engine/base/Event.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "rpg/skilltree/SkillTreeSectionBasedSO.h"

#include <functional>
#include <optional>
#include <vector>

class CustomCanvasGroupVisibility;
class PPrefIntVariable;
class SkillTreeNode;

namespace Corvane::RPG {
class SkillTreeNodeClaimPopup;
class SkillTreeNodeUI;
class SkillTreeSectionBasedSectionUI;
} // namespace Corvane::RPG
namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class SceneObject;
class Sprite;
template <class T> class TypeBuilder;
} // namespace engine

// The main scene's skill-tree page: row i holds section i of every tree, the first section lowest, a
// coming-soon row on top and a lock background under the rows still closed by chapter. Built when the
// scene starts (the loading screen waits for it); each show and each claim marks the next node of every
// tree ready, fills the paths up to it and resizes the lock background. Every claim is a design event
// with the reached chapter; any scroll closes the open popups.
class SkillTreeUI : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using Section = Corvane::RPG::SkillTreeSectionBasedSO::Section;
    using SectionUI = Corvane::RPG::SkillTreeSectionBasedSectionUI;

    engine::Ref<CustomCanvasGroupVisibility> visibilityController;
    std::vector<engine::Ref<Corvane::RPG::SkillTreeSectionBasedSO>> _skillTreeSOs;
    engine::Ref<SectionUI> _sectionUIPrefab;
    engine::Ref<SectionUI> _firstSectionUIPrefab;
    engine::Ref<SectionUI> _comingSoonSectionUIPrefab;
    engine::Ref<engine::RectTransform> _sectionsContainer;
    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<engine::RectTransform> lockBG;
    engine::Ref<engine::SceneObject> commingSoonBox;
    engine::Ref<PPrefIntVariable> _currentChapterIndex;

    static inline engine::Event<> OnShowed = engine::Event<>::WithEmptyHandler();
    static inline engine::Event<> OnHidden = engine::Event<>::WithEmptyHandler();

    virtual void UpdateView();
    virtual void SetFirstClaimableNodeEachTreeReady();
    virtual void SetFirstNotClaimedNodeEachTreeReady();
    virtual void UpdateFillAllPaths();
    virtual void AutoSnapScrollView();
    virtual void StartPosShowAction();
    virtual void Show();
    virtual void Hide();
    virtual void InvokeOnShowed();
    virtual void InvokeOnHidden();
    virtual void UpdateLockBGHeight();
    // Section `index` of every tree that has it, in list order; none for a negative index, without
    // trees, or when no tree has it.
    virtual std::optional<std::vector<Section>> GetSectionsGroupForSectionUI(const SectionUI* row,
                                                                             int index) const;

    const std::vector<engine::Ref<SectionUI>>& sectionUIs() const noexcept { return _sectionUIs; }
    const std::vector<engine::Ref<Corvane::RPG::SkillTreeNodeUI>>& readyNodeUIs() const noexcept {
        return _readyNodeUIs;
    }
    SectionUI* comingSoonSectionUI() const { return _comingSoonSectionUI.get(); }
    bool initCompleted() const noexcept { return _initCompleted; }

    static void Reflect(engine::TypeBuilder<SkillTreeUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    virtual void HandleScrollValueChanged(engine::Vector2 position);
    virtual engine::Routine CRInit(Callback callback);
    virtual void HandleAnyNodeClaimed(Corvane::RPG::SkillTreeNodeUI& node);
    virtual engine::Routine CRPosShowAction();

private:
    SectionUI& MakeRow(const SectionUI& prefab);
    void BeginInit();

    std::vector<engine::Ref<SectionUI>> _sectionUIs;
    std::vector<engine::Ref<Corvane::RPG::SkillTreeNodeUI>> _readyNodeUIs;
    engine::Ref<SectionUI> _comingSoonSectionUI;
    bool _initCompleted = false;
    bool _initStarted = false;
};

// The skill-tree tab of the tab bar: locked until the second forced level is finished, then forced
// (hand, darkened cover) until the three first upgrades are claimed, then simply open. The forced
// press arrives on the bus (the tab bar's skill-tree code).
class UpgradeSkillTreeTab : public engine::Behaviour {
public:
    static constexpr float k_ForceDelay = 0.1f;

    static inline engine::Event<> OnBattlePassTabButtonClicked = engine::Event<>::WithEmptyHandler();

    engine::Ref<engine::Image> tabBtnImg;
    engine::Ref<engine::Image> tabIconBtnImg;
    engine::Vector2 tabBtnHandOffset;
    engine::Ref<engine::Sprite> skillTreeSprite;
    engine::Ref<engine::Sprite> lockSprite;
    engine::Ref<engine::Button> tabBtn;

    static void Reflect(engine::TypeBuilder<UpgradeSkillTreeTab>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CR_Start();
    void HandleBattlePassTabButtonClicked();
    void StopListening();

    bool listening = false;
};

// Inside the first section's row: after the forced tab press, walks the player through claiming the
// row's first, second and third node (overlay on the node, then on the popup's buy button), one step
// each, with vertical scrolling off until the third.
class FTUESkillTreeFirstSection : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> nodesContainer;
    engine::Vector2 nodeHandOffset;
    engine::Vector2 buyButtonHandOffset;

    engine::ScrollRect* scrollRect() const { return _scrollRect.get(); }
    const std::vector<engine::Ref<SkillTreeNode>>& skillTreeNodes() const noexcept { return _skillTreeNodes; }

    static void Reflect(engine::TypeBuilder<FTUESkillTreeFirstSection>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTabPressed();
    void Check();
    void OnShowClaimPopup(Corvane::RPG::SkillTreeNodeUI& node);
    void OnClaimed(Corvane::RPG::SkillTreeNodeClaimPopup& popup);
    void SetVerticalScrolling(bool on) const;

    engine::Ref<engine::ScrollRect> _scrollRect;
    std::vector<engine::Ref<SkillTreeNode>> _skillTreeNodes;
    engine::Ref<Corvane::RPG::SkillTreeNodeClaimPopup> _followedPopup;
    bool listeningToTab = false;
    bool listeningToPopups = false;
};
