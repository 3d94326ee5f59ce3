/*
 * Keeps one table from asset type to tunable fields and checks each field against the reflection
 * data before it is listed. Registration goes through FindTunableField, which throws on a bad name
 * or type, and then AddTunableField. Later FieldsOf collects the entries that apply to an asset,
 * and an entry's writer calls TunableFieldAddress to find the memory it sets. FieldsOf hands out
 * pointers into the table itself, so a list must not be kept across further registrations.
 */
#include "live/remoteconfig/RemoteConfigFieldRegistry.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeInfo.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/base/Error.h"

#include <algorithm>
#include <unordered_map>

namespace Corvane::RemoteConfigManagement {

namespace {

// Built on first use, so a registration that runs during static initialisation still finds a
// constructed map.
std::unordered_map<std::type_index, std::vector<RemoteConfigField>>& Entries() {
    static std::unordered_map<std::type_index, std::vector<RemoteConfigField>> entries;
    return entries;
}

const engine::TypeInfo& RegisteredType(std::type_index type) {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type);
    if (info == nullptr) {
        throw engine::ArgumentError(std::string("Remote tuning needs a reflected asset type, not ") +
                                    type.name());
    }
    return *info;
}

} // namespace

RemoteConfigField::RemoteConfigField(std::string name, RemoteConfigFieldType type,
                                     const engine::EnumType* enumType,
                                     std::optional<RemoteConfigParameterAttribute> parameter, Writer writer)
    : m_Name(std::move(name)), m_Type(type), m_EnumType(enumType), m_Parameter(std::move(parameter)),
      m_Writer(std::move(writer)) {}

namespace detail {

const engine::FieldInfo& FindTunableField(std::type_index assetType, std::string_view name,
                                          std::type_index fieldType) {
    const engine::TypeInfo& info = RegisteredType(assetType);
    const engine::FieldInfo* field = info.FindField(name);
    if (field == nullptr) {
        throw engine::ArgumentError(info.name() + " has no field " + std::string(name));
    }
    // The match must be exact because the writer casts the field's raw address to this type. An
    // int32_t field registered as float stops here instead of being written through the wrong
    // pointer type.
    if (field->type() != fieldType) {
        throw engine::ArgumentError(info.name() + "::" + std::string(name) + " is of another type");
    }
    if (field == info.guidField()) {
        throw engine::ArgumentError(info.name() + "::" + std::string(name) +
                                    " is the asset's identity and cannot be tuned remotely");
    }
    return *field;
}

void* TunableFieldAddress(const engine::FieldInfo& field, std::type_index assetType,
                          engine::DataAsset& asset) {
    const engine::TypeInfo& info = RegisteredType(assetType);
    void* self = info.FromObjectPtr(&asset);
    if (self == nullptr) return nullptr;
    // An inherited field belongs to a base, whose part of the object may start at another address,
    // so the pointer is moved to the owner before the accessor uses it.
    void* owner = info.CastTo(self, field.owner());
    return owner != nullptr ? field.accessor().Address(owner) : nullptr;
}

void AddTunableField(std::type_index assetType, RemoteConfigField field) {
    std::vector<RemoteConfigField>& fields = Entries()[assetType];
    const auto same = std::find_if(fields.begin(), fields.end(),
                                   [&](const RemoteConfigField& f) { return f.name() == field.name(); });
    // Replacing in place keeps the order: registering A, B and then A again leaves A, B with the
    // new A.
    if (same != fields.end()) {
        *same = std::move(field);
    } else {
        fields.push_back(std::move(field));
    }
}

} // namespace detail

std::vector<const RemoteConfigField*> RemoteConfigFieldRegistry::FieldsOf(const engine::DataAsset& asset) {
    std::vector<const RemoteConfigField*> out;
    const auto& entries = Entries();
    for (const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(std::type_index(typeid(asset)));
         type != nullptr; type = type->base()) {
        const auto found = entries.find(type->type());
        // A type without an entry does not end the walk, since its bases may still list fields.
        if (found == entries.end()) continue;
        for (const RemoteConfigField& field : found->second)
            out.push_back(&field);
    }
    return out;
}

} // namespace Corvane::RemoteConfigManagement
