#pragma once
#include "engine/object/Behaviour.h"
#include "engine/ui/RaycastNode.h"

namespace engine {

class Transform;

// Alpha and input switches for a UI subtree. Groups combine up the hierarchy (alphas multiply,
// any group that is not interactable or does not block raycasts turns that off below it) until a
// group that ignores its parents. Only enabled groups on active objects count.
class CanvasGroup : public Behaviour, public IRaycastNode {
public:
    CanvasGroup* AsCanvasGroup() override { return this; }
    float alpha() const { return alpha_; }
    void alpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    bool interactable() const { return interactable_; }
    void interactable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void blocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void ignoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // The combined values for an object's transform.
    static float EffectiveAlpha(const Transform& t);
    static bool EffectiveInteractable(const Transform& t);
    static bool EffectiveBlocksRaycasts(const Transform& t);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
