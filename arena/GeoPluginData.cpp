/*
 * Turns the geolocation reply into a record by overwriting a default one with the fields found in
 * the text.
 */
#include "arena/GeoPluginData.h"

#include "engine/assets/JsonUtility.h"
#include "engine/assets/TypeBuilder.h"

GeoPluginData GeoPluginData::FromJson(const std::string& text) {
    GeoPluginData data;
    engine::JsonUtility::FromJsonOverwrite(text, data, {.ignoreUnknownFields = true, .allowNonFinite = true});
    return data;
}

// The names are the keys of the service's JSON, so they must keep its spelling; under another name
// a field would just stay at its default.
void GeoPluginData::Reflect(engine::TypeBuilder<GeoPluginData>& t) {
    t.Field("geoplugin_request", &GeoPluginData::geoplugin_request);
    t.Field("geoplugin_status", &GeoPluginData::geoplugin_status);
    t.Field("geoplugin_city", &GeoPluginData::geoplugin_city);
    t.Field("geoplugin_region", &GeoPluginData::geoplugin_region);
    t.Field("geoplugin_regionCode", &GeoPluginData::geoplugin_regionCode);
    t.Field("geoplugin_regionName", &GeoPluginData::geoplugin_regionName);
    t.Field("geoplugin_countryCode", &GeoPluginData::geoplugin_countryCode);
    t.Field("geoplugin_countryName", &GeoPluginData::geoplugin_countryName);
}
