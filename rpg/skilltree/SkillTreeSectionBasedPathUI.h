#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "rpg/skilltree/SkillTreeSectionBasedSO.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class RectTransform;
class VerticalLayoutGroup;
} // namespace engine

namespace Corvane::RPG {

class SkillTreeNodeSO;
class SkillTreeNodeUI;

// One column of a row: the node widgets of one section, first node lowest, over a fill bar that
// reaches up to the first node not yet claimed.
class SkillTreeSectionBasedPathUI : public engine::Behaviour {
public:
    using Section = SkillTreeSectionBasedSO::Section;

    // The path last set up for the section's id (possibly destroyed since), or none.
    static SkillTreeSectionBasedPathUI* GetPathUIBySection(const Section& section);

    virtual void Setup(const Section& section);
    virtual void UpdateFill(bool withAnim);
    virtual void SetFillHeight(float height);
    virtual float CalculateFillHeight() const;
    virtual SkillTreeNodeUI* CreateNode(SkillTreeNodeSO* node);

    float NodeHeight() const noexcept { return _nodeHeight; }
    float NodesSpacing() const noexcept { return _nodesSpacing; }
    float PaddingBottom() const noexcept { return _paddingBottom; }
    const std::vector<engine::Ref<SkillTreeNodeUI>>& nodeUIs() const noexcept { return _nodeUIs; }
    const std::optional<Section>& section() const noexcept { return _section; }

    // Editor wiring, for templates built in code (set before the widget wakes).
    void nodeUIPrefab(engine::Ref<SkillTreeNodeUI> value);
    void nodesContainer(engine::Ref<engine::RectTransform> value);
    void layoutGroup(engine::Ref<engine::VerticalLayoutGroup> value);
    void fill(engine::Ref<engine::RectTransform> value);

    static void Reflect(engine::TypeBuilder<SkillTreeSectionBasedPathUI>& t);

protected:
    // Takes the measures of the node template and the layout, and follows every claim.
    void Awake() override;
    void OnDestroy() override;
    virtual engine::Routine CRUpdateFill(bool withAnim);
    virtual void HandleAnyNodeClaimed(SkillTreeNodeUI& node);

private:
    engine::Ref<SkillTreeNodeUI> _nodeUIPrefab;
    engine::Ref<engine::RectTransform> _nodesContainer;
    engine::Ref<engine::VerticalLayoutGroup> _layoutGroup;
    engine::Ref<engine::RectTransform> _fill;

    std::optional<Section> _section;
    std::vector<engine::Ref<SkillTreeNodeUI>> _nodeUIs;
    float _nodeHeight = 0.0f;
    float _nodesSpacing = 0.0f;
    float _paddingBottom = 0.0f;

    static std::unordered_map<std::string, engine::Ref<SkillTreeSectionBasedPathUI>> _sectionIdToPathUITable;
};

} // namespace Corvane::RPG
