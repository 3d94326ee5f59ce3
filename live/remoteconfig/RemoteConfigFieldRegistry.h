#pragma once
#include "engine/base/Enum.h"
#include "live/remoteconfig/RemoteConfigParameterAttribute.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

namespace engine {
class DataAsset;
class FieldInfo;
} // namespace engine

namespace Corvane::RemoteConfigManagement {

// The kinds of field a remote value can set.
enum class RemoteConfigFieldType { Bool, Int, Float, Enum, String, IntList, FloatList, StringList, BoolList };

// A converted remote value, in the alternative of its field's kind (an enum as its number).
using RemoteConfigValue = std::variant<bool, int32_t, float, int64_t, std::string, std::vector<int32_t>,
                                       std::vector<float>, std::vector<std::string>, std::vector<bool>>;

// One remotely tunable field of a data-asset type: its name, kind, optional override key, and how a
// converted value is written into an asset.
class RemoteConfigField {
public:
    using Writer = std::function<void(engine::DataAsset& asset, const RemoteConfigValue& value)>;

    RemoteConfigField(std::string name, RemoteConfigFieldType type, const engine::EnumType* enumType,
                      std::optional<RemoteConfigParameterAttribute> parameter, Writer writer);

    const std::string& name() const noexcept { return m_Name; }
    RemoteConfigFieldType type() const noexcept { return m_Type; }
    // The enum of an Enum field, else nullptr.
    const engine::EnumType* enumType() const noexcept { return m_EnumType; }
    const std::optional<RemoteConfigParameterAttribute>& parameter() const noexcept { return m_Parameter; }
    // The value must be of the field's kind.
    void Write(engine::DataAsset& asset, const RemoteConfigValue& value) const { m_Writer(asset, value); }

private:
    std::string m_Name;
    RemoteConfigFieldType m_Type;
    const engine::EnumType* m_EnumType;
    std::optional<RemoteConfigParameterAttribute> m_Parameter;
    Writer m_Writer;
};

namespace detail {

template <class M> struct RemoteFieldKind;
template <> struct RemoteFieldKind<bool> { static constexpr auto k_Type = RemoteConfigFieldType::Bool; };
template <> struct RemoteFieldKind<int32_t> { static constexpr auto k_Type = RemoteConfigFieldType::Int; };
template <> struct RemoteFieldKind<float> { static constexpr auto k_Type = RemoteConfigFieldType::Float; };
template <> struct RemoteFieldKind<std::string> {
    static constexpr auto k_Type = RemoteConfigFieldType::String;
};
template <> struct RemoteFieldKind<std::vector<int32_t>> {
    static constexpr auto k_Type = RemoteConfigFieldType::IntList;
};
template <> struct RemoteFieldKind<std::vector<float>> {
    static constexpr auto k_Type = RemoteConfigFieldType::FloatList;
};
template <> struct RemoteFieldKind<std::vector<std::string>> {
    static constexpr auto k_Type = RemoteConfigFieldType::StringList;
};
template <> struct RemoteFieldKind<std::vector<bool>> {
    static constexpr auto k_Type = RemoteConfigFieldType::BoolList;
};

// The reflected field `name` of `assetType`, checked to be of `fieldType` and not the asset's guid;
// ArgumentError otherwise.
const engine::FieldInfo& FindTunableField(std::type_index assetType, std::string_view name,
                                          std::type_index fieldType);
// The address of the field inside `asset`, which must be of `assetType` or derive from it.
void* TunableFieldAddress(const engine::FieldInfo& field, std::type_index assetType,
                          engine::DataAsset& asset);
void AddTunableField(std::type_index assetType, RemoteConfigField field);

} // namespace detail

// The explicit list of what a remote configuration may change: per data-asset type, its tuning
// fields in declaration order. Identity and storage fields (guids, preference keys, save-file names
// and their encryption) and asset references are never listed, so no remote value can redirect saved
// progress; an asset whose type (and bases) list nothing is left alone. A field is named as the
// asset's reflection names it and must be one of the nine supported kinds: bool, int, float, an enum,
// a text, or a list of int, float, text or bool. Registration is idempotent (a field named again is
// replaced); the registry lasts for the process. Main thread only.
class RemoteConfigFieldRegistry {
public:
    template <class TAsset> class TypeEntry {
    public:
        template <class M>
        TypeEntry& Field(std::string_view name,
                         std::optional<RemoteConfigParameterAttribute> parameter = std::nullopt) {
            const std::type_index assetType(typeid(TAsset));
            const engine::FieldInfo& field = detail::FindTunableField(assetType, name, typeid(M));
            RemoteConfigFieldType type;
            const engine::EnumType* enumType = nullptr;
            if constexpr (std::is_enum_v<M>) {
                type = RemoteConfigFieldType::Enum;
                enumType = &engine::EnumType::Of<M>();
            } else {
                type = detail::RemoteFieldKind<M>::k_Type;
            }
            auto writer = [&field, assetType](engine::DataAsset& asset, const RemoteConfigValue& value) {
                auto* target = static_cast<M*>(detail::TunableFieldAddress(field, assetType, asset));
                if (target == nullptr) return;
                if constexpr (std::is_enum_v<M>) {
                    *target = static_cast<M>(std::get<int64_t>(value));
                } else {
                    *target = std::get<M>(value);
                }
            };
            detail::AddTunableField(assetType, RemoteConfigField(std::string(name), type, enumType,
                                                                 std::move(parameter), std::move(writer)));
            return *this;
        }
    };

    // Starts (or continues) the entry of a data-asset type that the type registry knows.
    template <class TAsset> static TypeEntry<TAsset> Register() { return {}; }

    // The fields listed for the asset's run-time type, then those of its bases, each type's in
    // registration order.
    static std::vector<const RemoteConfigField*> FieldsOf(const engine::DataAsset& asset);
};

} // namespace Corvane::RemoteConfigManagement
