#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/RaycastNode.h"

namespace engine {

class Transform;

// Alpha and input switches for a UI subtree. Groups combine up the hierarchy (alphas multiply,
// any group that is not interactable or does not block raycasts turns that off below it) until a
// group that ignores its parents. Only enabled groups on active objects count.
class CanvasGroup : public Behaviour, public IRaycastNode {
public:
    static void Reflect(TypeBuilder<CanvasGroup>& t);
    CanvasGroup* AsCanvasGroup() override { return this; }
    float alpha() const { return m_Alpha; }
    void alpha(float a) { m_Alpha = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    bool interactable() const { return m_Interactable; }
    void interactable(bool v) {
        if (m_Interactable == v) return;
        m_Interactable = v;
        detail::UiSwitchesChanged();
    }
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void blocksRaycasts(bool v) {
        if (m_BlocksRaycasts == v) return;
        m_BlocksRaycasts = v;
        detail::UiSwitchesChanged();
    }
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void ignoreParentGroups(bool v) {
        if (m_IgnoreParentGroups == v) return;
        m_IgnoreParentGroups = v;
        detail::UiSwitchesChanged();
    }

    // The combined values for an object's transform.
    static float EffectiveAlpha(const Transform& t);
    static bool EffectiveInteractable(const Transform& t);
    static bool EffectiveBlocksRaycasts(const Transform& t);

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace engine
