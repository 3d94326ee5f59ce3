#pragma once
#include "items/ItemModule.h"

#include <string>
#include <string_view>

// The item's names: the display name shown as written (no translation), the asset's own name, and the
// name analytics reports.
class NameItemModule : public ItemModule {
public:
    const std::string& displayName() const noexcept { return m_DisplayName; }
    void displayName(std::string name) { m_DisplayName = std::move(name); }

    // The item asset's name; empty without an item.
    std::string internalName() const;
    // The asset name without spaces; when what follows the first space (the whole name without one)
    // reads as the integer 0, every "0" of it then reads "Default": "Frame 0" is "FrameDefault".
    std::string analyticsName() const;

    // The analytics form of any asset name.
    static std::string AnalyticsNameOf(std::string_view assetName);

    static void Reflect(engine::TypeBuilder<NameItemModule>& t);

protected:
    std::string m_DisplayName;
};
