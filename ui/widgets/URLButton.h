#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"

#include <string>

// Opens a web address set in content (a privacy policy, terms of use, a store page): one address, or
// one per phone platform.
class URLButton : public engine::Behaviour {
public:
    // Asks the system to open the address; an empty one does nothing.
    void OpenLinkByURL(const std::string& url);
    // Opens the Android address on Android and the iPhone address on an iPhone, only when both are set;
    // anywhere else nothing.
    void OpenLinkByURLByDevice();

    void iosURL(std::string url) { m_IosURL = std::move(url); }
    void androidURL(std::string url) { m_AndroidURL = std::move(url); }

    static void Reflect(engine::TypeBuilder<URLButton>& t);

private:
    std::string m_IosURL;
    std::string m_AndroidURL;
};
