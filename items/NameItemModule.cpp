/*
 * Supplies an item's internal name from its asset and derives the analytics name from that by
 * dropping spaces and spelling out a zero index. The static form does the same for a name without
 * a module.
 */
#include "items/NameItemModule.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/NumberText.h"
#include "items/ItemSO.h"

#include <algorithm>

std::string NameItemModule::internalName() const {
    return itemSO() ? itemSO()->name() : std::string();
}

std::string NameItemModule::analyticsName() const {
    return AnalyticsNameOf(internalName());
}

std::string NameItemModule::AnalyticsNameOf(std::string_view assetName) {
    std::string joined(assetName);
    joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
    const auto space = assetName.find(' ');
    // The suffix comes from the untouched name, since the joined copy has lost the space that
    // marks it. "Frame 10" has suffix "10", which is not 0, so it stays "Frame10" and its zero is
    // kept.
    const std::string_view suffix = space == std::string_view::npos ? assetName : assetName.substr(space + 1);
    const auto number = engine::TryParseInt(suffix);
    if (!number || *number != 0) return joined;
    std::string result;
    result.reserve(joined.size());
    for (const char c : joined) {
        if (c == '0')
            result += "Default";
        else
            result += c;
    }
    return result;
}

void NameItemModule::Reflect(engine::TypeBuilder<NameItemModule>& t) {
    t.Base<ItemModule>();
    t.Attribute(CustomInspectorName("NameModule"));
    t.Field("m_DisplayName", &NameItemModule::m_DisplayName).Protected();
}
