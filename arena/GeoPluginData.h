#pragma once
#include <cstdint>
#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

// The reply of the IP-geolocation service, read from its JSON text by field name: fields the reply
// lacks keep these defaults, fields it adds are ignored. Only the status and the country code are used.
class GeoPluginData {
public:
    std::string geoplugin_request;
    int32_t geoplugin_status = 0;
    std::string geoplugin_city;
    std::string geoplugin_region;
    std::string geoplugin_regionCode;
    std::string geoplugin_regionName;
    std::string geoplugin_countryCode;
    std::string geoplugin_countryName;

    // The reply's text as a record; throws engine::ContentError when the text is not a JSON object of
    // these fields (malformed, or a field of the wrong type).
    static GeoPluginData FromJson(const std::string& text);

    static void Reflect(engine::TypeBuilder<GeoPluginData>& t);
};
