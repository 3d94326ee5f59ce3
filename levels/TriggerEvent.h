#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"

#include <string>
#include <vector>

// A trigger volume that tells who came in and who left; objects whose tag is not among `tagFilters`
// (when there are any) are not seen.
class TriggerEvent : public engine::Behaviour {
public:
    engine::Event<engine::Collider&> OnTriggerEnteredEvent;
    engine::Event<engine::Collider&> OnTriggerExitedEvent;

    const std::vector<engine::Ref<engine::Collider>>& enteredObjects() const noexcept {
        return m_EnteredObjects;
    }
    const std::vector<std::string>& tagFilters() const noexcept { return m_TagFilters; }
    void tagFilters(std::vector<std::string> value) { m_TagFilters = std::move(value); }

    static void Reflect(engine::TypeBuilder<TriggerEvent>& t);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool Passes(const engine::Collider& other) const;

    std::vector<std::string> m_TagFilters;
    std::vector<engine::Ref<engine::Collider>> m_EnteredObjects;
};
