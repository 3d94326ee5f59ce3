#pragma once
#include "core/variables/ValueDataChanged.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Image;
template <class T> class TypeBuilder;
} // namespace engine
class NationalFlagManagerSO;
class PPrefStringVariable;

// Shows the local player's national flag and follows changes of the stored country code; a code
// outside the table shows the "US" flag.
class NationalFlagUI : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<NationalFlagUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCountryCodeChanged(const Tessarine::Events::ValueDataChanged<std::string>& change);
    void ApplyFlag();

    engine::Ref<NationalFlagManagerSO> m_NationalFlagManagerSO;
    engine::Ref<engine::Image> m_NationalFlagImage;
    engine::Ref<PPrefStringVariable> m_Subscribed; // run time: the variable followed
};
