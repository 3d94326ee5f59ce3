#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "items/requirements/Requirement.h"

#include <cstdint>
#include <memory>

class IResourceLocationProvider;
class PPrefIntVariable;

// Met once a stored index (a preference-backed int, such as the current chapter) reaches a threshold;
// executing it does nothing. Without a variable the index reads 0.
class Requirement_PPrefIndex : public Requirement {
public:
    int32_t requiredAmountOfPPrefIndex() const noexcept { return m_RequiredAmountOfPPrefIndex; }
    void requiredAmountOfPPrefIndex(int32_t amount) noexcept { m_RequiredAmountOfPPrefIndex = amount; }
    int32_t currentAmountOfPPrefIndex() const;
    const engine::Ref<PPrefIntVariable>& pPrefIndex() const noexcept { return m_PPrefIndex; }
    void pPrefIndex(engine::Ref<PPrefIntVariable> variable) { m_PPrefIndex = std::move(variable); }
    // Kept for the screens that show where a requirement leads; the requirement does not use it.
    const std::shared_ptr<IResourceLocationProvider>& resourceLocationProvider() const noexcept {
        return m_ResourceLocationProvider;
    }
    void resourceLocationProvider(std::shared_ptr<IResourceLocationProvider> provider) {
        m_ResourceLocationProvider = std::move(provider);
    }

    bool IsMeetRequirement() const override;
    void ExecuteRequirement() override {}

    static void Reflect(engine::TypeBuilder<Requirement_PPrefIndex>& t);

private:
    int32_t m_RequiredAmountOfPPrefIndex = 0;
    engine::Ref<PPrefIntVariable> m_PPrefIndex;
    std::shared_ptr<IResourceLocationProvider> m_ResourceLocationProvider; // runtime only
};
