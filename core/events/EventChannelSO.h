#pragma once
#include "core/events/EventCode.h"
#include "core/events/ParamEvent.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/WiredEvent.h"

#include <string>

// Connects one bus key to two editor-wired events while the asset is enabled: each raise fires the
// parameterless event, then the one with the payload.
class EventChannelSO : public engine::DataAsset {
public:
    engine::WiredEvent<>& onEventTriggered() noexcept { return m_OnEventTriggered; }
    engine::WiredEvent<const Tessarine::Events::Payload&>& onEventTriggeredWithParams() noexcept {
        return m_OnEventTriggeredWithParams;
    }

    void Notify();
    void NotifyWithParams(const Tessarine::Events::Payload& parameters);

    Tessarine::Events::EventCode& eventCode() noexcept { return m_EventCode; }

    static void Reflect(engine::TypeBuilder<EventChannelSO>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_Description;
    Tessarine::Events::EventCode m_EventCode;
    engine::WiredEvent<> m_OnEventTriggered;
    engine::WiredEvent<const Tessarine::Events::Payload&> m_OnEventTriggeredWithParams;
};
