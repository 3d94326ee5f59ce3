/*
 * Passes a web address to the system, either the caller's own or one of two stored fields chosen
 * by the running platform.
 */
#include "ui/widgets/URLButton.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/player/Application.h"

// Uses just the argument; the two stored addresses play no part.
void URLButton::OpenLinkByURL(const std::string& url) {
    if (!url.empty()) {
        engine::Application::OpenURL(url);
    }
}

void URLButton::OpenLinkByURLByDevice() {
    // Both addresses are asked for, so a half-configured button shows up on every phone alike.
    if (m_IosURL.empty() || m_AndroidURL.empty()) {
        // With the iPhone address set and the Android one empty, an iPhone opens nothing either.
        return;
    }
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
        engine::Application::OpenURL(m_AndroidURL);
        break;
    case engine::RuntimePlatform::IPhonePlayer:
        engine::Application::OpenURL(m_IosURL);
        break;
    default:
        break;
    }
}

void URLButton::Reflect(engine::TypeBuilder<URLButton>& t) {
    t.Base<engine::Behaviour>();
    // The registered names drop the m_ prefix, so they differ from the members they bind.
    t.Field("iosURL", &URLButton::m_IosURL).Private();
    t.Field("androidURL", &URLButton::m_AndroidURL).Private();
    t.Method("OpenLinkByURL", &URLButton::OpenLinkByURL);
    t.Method("OpenLinkByURLByDevice", &URLButton::OpenLinkByURLByDevice);
}
