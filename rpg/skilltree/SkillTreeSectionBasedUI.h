#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

#include <functional>
#include <vector>

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

namespace Corvane::RPG {

class SkillTreeNodeUI;
class SkillTreeSectionBasedSO;
class SkillTreeSectionBasedSectionUI;

// Several section-based trees side by side in a vertical scroll: row i holds section i of every tree,
// row 0 at the bottom, a coming-soon row on top. Built on the first show; every show marks the next
// node of each tree ready, fills the paths and scrolls the lowest row with an unclaimed node to the
// bottom.
class SkillTreeSectionBasedUI : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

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

    static inline engine::Event<> OnShowed = engine::Event<>::WithEmptyHandler();
    static inline engine::Event<> OnHidden = engine::Event<>::WithEmptyHandler();

    const std::vector<engine::Ref<SkillTreeSectionBasedSectionUI>>& sectionUIs() const noexcept {
        return _sectionUIs;
    }
    const std::vector<engine::Ref<SkillTreeNodeUI>>& readyNodeUIs() const noexcept { return _readyNodeUIs; }
    bool initCompleted() const noexcept { return _initCompleted; }

    // Editor wiring, for screens built in code (set before the screen wakes).
    struct Parts {
        engine::Ref<engine::SceneObject> canvas;
        std::vector<engine::Ref<SkillTreeSectionBasedSO>> skillTreeSOs;
        engine::Ref<SkillTreeSectionBasedSectionUI> sectionUIPrefab, firstSectionUIPrefab,
            comingSoonSectionUIPrefab;
        engine::Ref<engine::RectTransform> sectionsContainer;
    };
    void parts(Parts value);

    static void Reflect(engine::TypeBuilder<SkillTreeSectionBasedUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual engine::Routine CRInit(Callback callback);
    virtual void HandleAnyNodeClaimed(SkillTreeNodeUI& node);
    virtual engine::Routine CRPosShowAction();

private:
    SkillTreeSectionBasedSectionUI& MakeRow(const SkillTreeSectionBasedSectionUI& prefab);
    template <class Find> void MarkFirstNodeEachTreeReady(Find find);

    engine::Ref<engine::SceneObject> _canvas;
    std::vector<engine::Ref<SkillTreeSectionBasedSO>> _skillTreeSOs;
    engine::Ref<SkillTreeSectionBasedSectionUI> _sectionUIPrefab;
    engine::Ref<SkillTreeSectionBasedSectionUI> _firstSectionUIPrefab;
    engine::Ref<SkillTreeSectionBasedSectionUI> _comingSoonSectionUIPrefab;
    engine::Ref<engine::RectTransform> _sectionsContainer;

    std::vector<engine::Ref<SkillTreeSectionBasedSectionUI>> _sectionUIs;
    std::vector<engine::Ref<SkillTreeNodeUI>> _readyNodeUIs;
    bool _initCompleted = false;
    bool _initStarted = false;
};

} // namespace Corvane::RPG
