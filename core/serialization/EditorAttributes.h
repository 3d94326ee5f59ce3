#pragma once
// Metadata for the editor: attached to types and fields through the type registry
// (TypeBuilder::Attribute / FieldBuilder::Attribute) and read back with attributes().Get<A>(). None of
// them does anything at run time.
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Enum.h"

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

// The name under which the editor lists a type.
class CustomInspectorName {
public:
    explicit CustomInspectorName(std::string name) : displayName(std::move(name)) {}
    std::string displayName;
};

// Draw the field only while the named parameterless bool method of the field's class returns true.
class DrawIfAttribute {
public:
    explicit DrawIfAttribute(std::string comparisonMethodName)
        : m_ComparisonMethodName(std::move(comparisonMethodName)) {}
    const std::string& comparisonMethodName() const noexcept { return m_ComparisonMethodName; }
    void comparisonMethodName(std::string value) { m_ComparisonMethodName = std::move(value); }

private:
    std::string m_ComparisonMethodName;
};

// Marks an enum whose values authors may pick as event-bus keys.
class EventCodeAttribute {};

// Names a type and a method of it that offers the choices of a string field.
class StringSelectorAttribute {
public:
    StringSelectorAttribute(std::string optionsGetterMethodName, std::type_index classType)
        : m_ClassType(classType), m_OptionsGetterMethodName(std::move(optionsGetterMethodName)) {}
    std::type_index classType() const noexcept { return m_ClassType; }
    void classType(std::type_index value) { m_ClassType = value; }
    const std::string& optionsGetterMethodName() const noexcept { return m_OptionsGetterMethodName; }
    void optionsGetterMethodName(std::string value) { m_OptionsGetterMethodName = std::move(value); }

private:
    std::type_index m_ClassType;
    std::string m_OptionsGetterMethodName;
};

// Lists the assets of a data-asset type under a menu entry of an editor window.
class WindowMenuItemAttribute {
public:
    enum class Mode { Single = 0, Multiple = 1 };

    explicit WindowMenuItemAttribute(std::string menuItemPath, std::string menuName = "",
                                     std::string assetFolderPath = "Assets", Mode mode = Mode::Single,
                                     bool includeSubDirectories = true, bool flattenSubDirectories = false,
                                     bool sortByName = false, int order = 0)
        : m_Mode(mode), m_MenuName(std::move(menuName)), m_MenuItemPath(std::move(menuItemPath)),
          m_AssetFolderPath(std::move(assetFolderPath)), m_IncludeSubDirectories(includeSubDirectories),
          m_FlattenSubDirectories(flattenSubDirectories), m_SortByName(sortByName), m_Order(order) {}

    Mode mode() const noexcept { return m_Mode; }
    void mode(Mode value) noexcept { m_Mode = value; }
    const std::string& menuName() const noexcept { return m_MenuName; }
    void menuName(std::string value) { m_MenuName = std::move(value); }
    const std::string& menuItemPath() const noexcept { return m_MenuItemPath; }
    void menuItemPath(std::string value) { m_MenuItemPath = std::move(value); }
    const std::string& assetFolderPath() const noexcept { return m_AssetFolderPath; }
    void assetFolderPath(std::string value) { m_AssetFolderPath = std::move(value); }
    bool includeSubDirectories() const noexcept { return m_IncludeSubDirectories; }
    void includeSubDirectories(bool value) noexcept { m_IncludeSubDirectories = value; }
    bool flattenSubDirectories() const noexcept { return m_FlattenSubDirectories; }
    void flattenSubDirectories(bool value) noexcept { m_FlattenSubDirectories = value; }
    bool sortByName() const noexcept { return m_SortByName; }
    void sortByName(bool value) noexcept { m_SortByName = value; }
    int order() const noexcept { return m_Order; }
    void order(int value) noexcept { m_Order = value; }

private:
    Mode m_Mode;
    std::string m_MenuName;
    std::string m_MenuItemPath;
    std::string m_AssetFolderPath;
    bool m_IncludeSubDirectories;
    bool m_FlattenSubDirectories;
    bool m_SortByName;
    int m_Order;
};
ZR_ENUM(WindowMenuItemAttribute::Mode, "WindowMenuItemAttribute::Mode", Single, Multiple)

namespace core {

// Registers an event-code enum (type registry and enum registry) and marks it with EventCodeAttribute,
// so editor pickers offer it. Idempotent.
template <class E>
requires engine::DeclaredEnum<E>
const engine::TypeInfo& RegisterEventCodeEnum() {
    const engine::TypeInfo& info = engine::Register<E>();
    if (!info.attributes().Has<EventCodeAttribute>()) {
        // Enums have no Reflect of their own to attach metadata in, so it is added right after
        // registration, still at start-up.
        engine::TypeBuilder<E>(const_cast<engine::TypeInfo&>(info)).Attribute(EventCodeAttribute{});
    }
    return info;
}

} // namespace core
