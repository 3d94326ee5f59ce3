#pragma once
#include "engine/object/Behaviour.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane {

class IRemoteConfigService;

// A component that provides a service of the older remote-config singleton.
class RemoteConfigServiceComponent : public engine::Behaviour {
public:
    virtual IRemoteConfigService* GetService() = 0;

    static void Reflect(engine::TypeBuilder<RemoteConfigServiceComponent>& t);
};

} // namespace Corvane
