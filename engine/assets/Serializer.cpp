/*
 * Moves the fields of reflected types between objects and JSON, and from one object to another.
 * The Serializer functions walk a type's fields and leave each value to its field's accessor,
 * while the detail functions handle floats, enums and values whose real type is named by "$type".
 * Those polymorphic functions create the object and then call back into the Serializer, so nested
 * records recurse through both halves. Read errors throw with the path tracked by the context, and
 * fields read before the error stay set.
 */
#include "engine/assets/JsonCodec.h"
#include "engine/assets/TypeRegistry.h"

#include "engine/base/Error.h"
#include "engine/base/TypeName.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace detail {

const char* JsonTypeName(const Json& json) {
    switch (json.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a number";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    default:
        return "a value";
    }
}

// Does not return, since Fail throws. FloatFromJson relies on this to end without a return value.
void FailType(const Json& json, const char* expected, JsonPathTracker& ctx) {
    ctx.Fail(std::string("expected ") + expected + ", found " + JsonTypeName(json));
}

Json FloatToJson(double value, bool single) {
    // JSON has no number for NaN or the infinities, so they become texts that FloatFromJson knows.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (!single) {
        return value;
    }
    // The shortest text that reads back as the same float, so files show 0.1 rather than the
    // double nearest to the float.
    char buffer[32];
    // to_chars adds no terminating zero, so the text is cut at result.ptr and copied into a string
    // before strtod reads it.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

double FloatFromJson(const Json& json, ReadContext& ctx, bool single) {
    const bool strict = !ctx.options().allowNonFinite;
    if (json.is_number()) {
        // With strict reading, 1e308 fails for a float but passes for a double. Otherwise the
        // double is returned as it is, and narrowing it is left to the caller.
        const double value = json.get<double>();
        // Past the largest float by more than half a step, a float field would read infinity.
        if (strict && single && !std::isfinite(static_cast<float>(value))) {
            ctx.Fail(json.dump() + " is beyond the range of a float");
        }
        return value;
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        const bool nonFinite = text == "NaN" || text == "Infinity" || text == "-Infinity";
        if (nonFinite && strict) {
            ctx.Fail("expected a finite number, found the string \"" + text + "\"");
        }
        if (text == "NaN") {
            return std::nan("");
        }
        if (text == "Infinity") {
            return HUGE_VAL;
        }
        if (text == "-Infinity") {
            return -HUGE_VAL;
        }
        // Any other text ends here, even "1.5": a number in quotes is not accepted.
        ctx.Fail("expected a number, found the string \"" + text + "\"");
    }
    FailType(json, "a number", ctx);
}

std::int64_t EnumFromJson(const Json& json, const EnumType& type, ReadContext& ctx) {
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        // The range check reuses TryParse on the decimal text of the number; the number itself is
        // returned.
        if (!type.TryParse(std::to_string(value))) {
            ctx.Fail(std::to_string(value) + " is out of the range of " + type.qualifiedName());
        }
        return value;
    }
    if (!json.is_string()) {
        FailType(json, "an enum value name", ctx);
    }
    const auto& name = json.get_ref<const std::string&>();
    if (const auto value = type.TryParse(name)) {
        return *value;
    }
    ctx.Fail("'" + name + "' is not a value of " + type.qualifiedName());
}

Json EnumToJson(std::int64_t value, const EnumType& type) {
    if (const auto name = type.NameOf(value)) {
        return std::string(*name);
    }
    // A value without a name is written as a number, a form EnumFromJson also takes.
    return value;
}

// The returned pointer owns the whole created object, while asDeclared receives its address as the
// declared type. The two may differ when the declared type is a base. Without "$type", the
// declared type itself is created.
std::shared_ptr<void> ReadPolymorphic(const Json& j, const TypeInfo& declared, ReadContext& ctx,
                                      void*& asDeclared) {
    if (!j.is_object()) {
        FailType(j, "an object", ctx);
    }
    const TypeInfo* type = &declared;
    if (const auto it = j.find("$type"); it != j.end()) {
        auto scope = ctx.Push("$type");
        if (!it->is_string()) {
            FailType(*it, "a type name", ctx);
        }
        type = TypeRegistry::Instance().Find(it->get_ref<const std::string&>());
        if (type == nullptr) {
            ctx.Fail("unknown type '" + it->get<std::string>() + "'");
        }
        // Must hold before the object is made, because CastTo below converts it to the declared
        // type.
        if (!type->IsA(declared)) {
            ctx.Fail("type '" + type->name() + "' is not a " + declared.name());
        }
    }
    if (type->kind() != TypeKind::Record) {
        ctx.Fail("type '" + type->name() + "' is not a record");
    }
    auto created = type->Create();
    if (!created) {
        ctx.Fail("type '" + type->name() + "' is abstract");
    }
    // The same JSON object holds "$type" and the fields; ReadFields passes over "$type" because it
    // starts with '$'.
    Serializer::ReadFields(*type, created.get(), j, ctx);
    asDeclared = type->CastTo(created.get(), declared);
    return created;
}

// The type name and the fields share one flat object, the form ReadPolymorphic takes. The pointer
// must be to an object of exactly the dynamic type, since its layout is used to reach the fields.
Json WritePolymorphic(const TypeInfo& dynamic, const void* mostDerived, WriteContext& ctx) {
    Json out = Json::object();
    out["$type"] = dynamic.name();
    Json fields = Serializer::WriteFields(dynamic, mostDerived, ctx);
    for (auto& [key, value] : fields.items()) {
        out[key] = std::move(value);
    }
    return out;
}

std::shared_ptr<void> CopyPolymorphic(const TypeInfo& dynamic, const void* mostDerived,
                                      const TypeInfo& declared, CopyContext& ctx, void*& asDeclared) {
    auto created = dynamic.Create();
    if (!created) {
        // A copy has no file or JSON path to report, so this is not a ContentError.
        throw InvalidOperationError("cannot copy a value of abstract type '" + dynamic.name() + "'");
    }
    Serializer::CopyFields(dynamic, mostDerived, created.get(), ctx);
    asDeclared = dynamic.CastTo(created.get(), declared);
    return created;
}

} // namespace detail

namespace Serializer {

// Goes through the keys in the JSON rather than the type's layout, so a field missing from the
// JSON keeps the value it had.
void ReadFields(const TypeInfo& type, void* object, const Json& json, ReadContext& ctx) {
    if (!json.is_object()) {
        detail::FailType(json, "an object", ctx);
    }
    for (const auto& [key, value] : json.items()) {
        if (!key.empty() && key[0] == '$') {
            continue;
        }
        // Pushed before the lookup, so that an unknown field is named in the error path as well.
        auto scope = ctx.Push(key);
        const LayoutField* entry = type.FindLayoutField(key);
        if (entry == nullptr) {
            if (ctx.options().ignoreUnknownFields) {
                continue;
            }
            ctx.Fail("unknown field '" + key + "' of " + type.name());
        }
        // The field may belong to a base type. CastUp uses the entry's depth to turn the object's
        // address into the one this accessor needs.
        entry->field->accessor().Read(type.CastUp(object, entry->depth), value, ctx);
    }
    // Runs last so the callback sees all the fields that were read; it is not reached when one of
    // them fails.
    if (auto* receiver = type.AsReceiver(object)) {
        receiver->OnAfterDeserialize();
    }
}

Json WriteFields(const TypeInfo& type, const void* object, WriteContext& ctx) {
    // The before-write callback may refresh the serialised mirror of run-time state.
    void* mutableObject = const_cast<void*>(object);
    // Must come before the loop, or the fields would be written with their values from before the
    // callback.
    if (auto* receiver = type.AsReceiver(mutableObject)) {
        receiver->OnBeforeSerialize();
    }
    Json out = Json::object();
    // Fields are written even when they hold their default values, unlike the object keys of a
    // scene tree.
    for (const LayoutField& entry : type.layout()) {
        auto scope = ctx.Push(entry.field->name());
        out[entry.field->name()] =
            entry.field->accessor().Write(type.CastUp(mutableObject, entry.depth), ctx);
    }
    return out;
}

// Copies field by field without going through JSON. The source's callback runs before its fields
// are read and the target's after all of them are set. Both pointers must be to objects of exactly
// this type, as one layout serves both.
void CopyFields(const TypeInfo& type, const void* source, void* target, CopyContext& ctx) {
    void* mutableSource = const_cast<void*>(source);
    if (auto* receiver = type.AsReceiver(mutableSource)) {
        receiver->OnBeforeSerialize();
    }
    for (const LayoutField& entry : type.layout()) {
        entry.field->accessor().Copy(type.CastUp(mutableSource, entry.depth),
                                     type.CastUp(target, entry.depth), ctx);
    }
    if (auto* receiver = type.AsReceiver(target)) {
        receiver->OnAfterDeserialize();
    }
}

// Gives the registered type of an object's run-time type, or the fallback when that type is not
// registered.
const TypeInfo& DynamicType(const std::type_info& dynamic, const TypeInfo& fallback) {
    const TypeInfo* found = TypeRegistry::Instance().Find(std::type_index(dynamic));
    return found != nullptr ? *found : fallback;
}

} // namespace Serializer
} // namespace engine
