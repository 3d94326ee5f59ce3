/*
 * Compares a stored index with a threshold, reading the index afresh at each check.
 */
#include "levels/chapters/Requirement_PPrefIndex.h"

#include "core/persistence/PPrefIntVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "items/IResourceLocationProvider.h"

int32_t Requirement_PPrefIndex::currentAmountOfPPrefIndex() const {
    // A missing variable counts as 0, so a threshold of 0 or less is met even without one, while a
    // threshold of 1 is not.
    const PPrefIntVariable* variable = m_PPrefIndex.get();
    return variable != nullptr ? variable->value() : 0;
}

bool Requirement_PPrefIndex::IsMeetRequirement() const {
    return currentAmountOfPPrefIndex() >= m_RequiredAmountOfPPrefIndex;
}

void Requirement_PPrefIndex::Reflect(engine::TypeBuilder<Requirement_PPrefIndex>& t) {
    t.Base<Requirement>();
    t.Field("m_RequiredAmountOfPPrefIndex", &Requirement_PPrefIndex::m_RequiredAmountOfPPrefIndex).Private();
    t.Field("m_PPrefIndex", &Requirement_PPrefIndex::m_PPrefIndex).Private();
}
