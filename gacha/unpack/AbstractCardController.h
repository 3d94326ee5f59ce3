#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"

namespace GachaSystem::Core {
struct DuplicateGachaCardsGroup;
} // namespace GachaSystem::Core

namespace Corvane::UnpackAnimation {

// A card view: shows one stack of equal cards (in the pack opening, its summary, or a reward preview).
// The opening's states wait for IsAnimationEnded before they accept a tap.
class AbstractCardController : public engine::Behaviour {
public:
    bool IsAnimationEnded() const noexcept { return m_IsAnimationEnded; }
    void IsAnimationEnded(bool value) noexcept { m_IsAnimationEnded = value; }

    virtual void Setup(const GachaSystem::Core::DuplicateGachaCardsGroup& cardInfo, bool isInSummary) = 0;
    virtual void ToggleTitleVisibility(bool isVisible) = 0;

    static void Reflect(engine::TypeBuilder<AbstractCardController>& t);

protected:
    AbstractCardController() = default;

private:
    bool m_IsAnimationEnded = false;
};

} // namespace Corvane::UnpackAnimation
