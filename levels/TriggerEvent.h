#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"

#include <string>
#include <vector>

// A trigger volume that tells who came in, who stays and who left, and keeps the list of who is inside.
// A collider passes when its tag is in `TagFilter` (an empty list takes every tag) and not in
// `TagFilterExclude`; a collider that does not pass is not seen at all. Entering appends (a collider
// that enters twice without leaving is listed twice), leaving removes the first entry of it, staying
// changes nothing. Entries of destroyed colliders (which never leave) go at the next exit.
class TriggerEvent : public engine::Behaviour {
public:
    engine::Event<engine::Collider&> OnTriggerEnteredEvent =
        engine::Event<engine::Collider&>::WithEmptyHandler();
    engine::Event<engine::Collider&> OnTriggerExitedEvent =
        engine::Event<engine::Collider&>::WithEmptyHandler();
    engine::Event<engine::Collider&> OnTriggerStayEvent =
        engine::Event<engine::Collider&>::WithEmptyHandler();

    // The live list.
    const std::vector<engine::Ref<engine::Collider>>& GetEnteredObjects() const noexcept {
        return m_EnteredObjects;
    }
    const std::vector<std::string>& TagFilter() const noexcept { return m_TagFilter; }
    void TagFilter(std::vector<std::string> value) { m_TagFilter = std::move(value); }
    const std::vector<std::string>& TagFilterExclude() const noexcept { return m_TagFilterExclude; }
    void TagFilterExclude(std::vector<std::string> value) { m_TagFilterExclude = std::move(value); }

    static void Reflect(engine::TypeBuilder<TriggerEvent>& t);

    // Contact hooks (the physics step calls them).
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool Passes(const engine::Collider& other) const;

    std::vector<std::string> m_TagFilter;
    std::vector<std::string> m_TagFilterExclude;
    std::vector<engine::Ref<engine::Collider>> m_EnteredObjects;
};
