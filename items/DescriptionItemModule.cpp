/*
 * Turns a format string and a list of parameter keys into the item's description.
 * CachedDescription rebuilds only when dirty: it picks the translated or plain format, makes sure
 * there is a provider, collects one value per key, converts each to a format argument and runs the
 * composite formatter. The provider is either one set from outside or the owning item itself, and
 * the first takes precedence. Missing formats, providers, values and bad formats are logged or
 * replaced by fallback text.
 */
#include "items/DescriptionItemModule.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/EnumKey.h"
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "items/ItemSO.h"

#include <cstdint>
#include <exception>
#include <optional>

namespace {

// A parameter value as a format argument: numbers keep their type (so "{0:0.##}" applies), texts and
// enum names are written as they are, anything else by its type name.
engine::FormatArg ToFormatArg(const engine::Boxed& value) {
    if (value.IsNone()) return engine::FormatArg(std::string());
    if (const auto* text = value.GetIf<std::string>()) return engine::FormatArg(*text);
    // Enums are settled here, before the number types are tried, so that they print by name.
    if (value.enumType() != nullptr) return engine::FormatArg(value.AsEnumKey().Text());
    std::optional<engine::FormatArg> arg;
    // Tries one type per call: the first match fills arg and later calls do nothing. The null
    // pointer argument only carries the type T and is never read.
    const auto take = [&]<class T>(T*) {
        if (!arg)
            if (const T* typed = value.GetIf<T>()) arg.emplace(*typed);
    };
    take(static_cast<bool*>(nullptr));
    take(static_cast<int8_t*>(nullptr));
    take(static_cast<uint8_t*>(nullptr));
    take(static_cast<int16_t*>(nullptr));
    take(static_cast<uint16_t*>(nullptr));
    take(static_cast<int32_t*>(nullptr));
    take(static_cast<uint32_t*>(nullptr));
    take(static_cast<int64_t*>(nullptr));
    take(static_cast<uint64_t*>(nullptr));
    take(static_cast<float*>(nullptr));
    take(static_cast<double*>(nullptr));
    take(static_cast<char*>(nullptr));
    take(static_cast<engine::DateTime*>(nullptr));
    take(static_cast<engine::TimeSpan*>(nullptr));
    return arg ? *arg : engine::FormatArg(value.typeName());
}

} // namespace

std::string DescriptionItemModule::Format() const {
    if (!_localize) return _nonLocalizedformat;
    // A term without a translation gives an empty string here, whereas GetFormattedDescription()
    // falls back to the plain format.
    return engine::Localization::TryGetTranslation(_localizedFormat).value_or(std::string());
}

IDescriptionParamsProvider* DescriptionItemModule::ParamsProvider() const {
    if (_paramsProvider) return _paramsProvider.get();
    // The item is looked up on each call instead of being stored, so the result is null when the
    // module has no item or the item is not a provider.
    if (_itemIsProvider) return dynamic_cast<IDescriptionParamsProvider*>(itemSO().get());
    return nullptr;
}

void DescriptionItemModule::ParamsProvider(std::shared_ptr<IDescriptionParamsProvider> provider) {
    _paramsProvider = std::move(provider);
    // Passing null therefore leaves no provider at all, until TrySetupParamsProvider takes the
    // item again during the next formatting.
    _itemIsProvider = false;
    MarkDirty();
}

bool DescriptionItemModule::TrySetupParamsProvider() {
    if (ParamsProvider() != nullptr) return true;
    if (dynamic_cast<IDescriptionParamsProvider*>(itemSO().get()) == nullptr) return false;
    _paramsProvider.reset();
    _itemIsProvider = true;
    MarkDirty();
    return true;
}

std::vector<engine::Boxed> DescriptionItemModule::GetParams() {
    std::vector<engine::Boxed> params;
    params.reserve(_paramKeys.size());
    IDescriptionParamsProvider* provider = ParamsProvider();
    for (const std::string& key : _paramKeys) {
        try {
            // Throwing sends a missing provider down the same path as a failing key. Either way
            // the list keeps one entry per key, so {1} still refers to the second key.
            if (provider == nullptr) throw engine::NullReferenceError("no parameter provider is set");
            engine::Boxed value = provider->GetParamValue(key);
            params.push_back(value.IsNone() ? engine::Boxed(std::string()) : std::move(value));
        } catch (const std::exception& e) {
            engine::Log::Error("Failed to get parameter '" + key + "' for " + itemName() + ": " + e.what());
            params.emplace_back("[" + key + "]");
        }
    }
    return params;
}

const std::string& DescriptionItemModule::CachedDescription() {
    if (_isDirty) {
        _cachedDescription = GetFormattedDescription();
        // Cleared after the build, because TrySetupParamsProvider may call MarkDirty during it;
        // clearing first would leave the fresh text dirty. If the build throws, the cache stays
        // dirty and the next read tries again.
        _isDirty = false;
    }
    return _cachedDescription;
}

const std::string& DescriptionItemModule::RefreshDescription() {
    MarkDirty();
    return CachedDescription();
}

std::string DescriptionItemModule::GetFormattedDescription() {
    if (_localize) {
        if (auto translated = engine::Localization::TryGetTranslation(_localizedFormat))
            return GetFormattedDescription(*translated);
    }
    return GetFormattedDescription(_nonLocalizedformat);
}

// Content formats only ever reach the composite formatter, never a printf-style function.
std::string DescriptionItemModule::GetFormattedDescription(std::string_view format) {
    if (format.empty()) {
        engine::Log::Warning("Format string is empty for " + itemName());
        return std::string();
    }
    // Without a provider the format is returned with its placeholders unfilled, even when there
    // are no parameter keys.
    if (!TrySetupParamsProvider()) {
        engine::Log::Warning("ParamsProvider is null for " + itemName());
        return std::string(format);
    }
    // Placeholders count by key position: with the single key "damage" and a value of 25, "Deals
    // {0} damage" becomes "Deals 25 damage".
    const std::vector<engine::Boxed> params = GetParams();
    std::vector<engine::FormatArg> args;
    args.reserve(params.size());
    for (const engine::Boxed& param : params)
        args.push_back(ToFormatArg(param));
    try {
        return engine::FormatList(format, args);
    } catch (const engine::FormatError& e) {
        engine::Log::Error("Format string error for " + itemName() + ": " + e.what());
        return std::string(format);
    }
}

std::string DescriptionItemModule::itemName() const {
    return itemSO() ? itemSO()->name() : std::string();
}

// The provider, the cached text and the dirty flag are not registered here, as they are runtime
// state.
void DescriptionItemModule::Reflect(engine::TypeBuilder<DescriptionItemModule>& t) {
    t.Base<ItemModule>();
    t.Field("_localize", &DescriptionItemModule::_localize).Private();
    t.Field("_nonLocalizedformat", &DescriptionItemModule::_nonLocalizedformat).Private();
    t.Field("_localizedFormat", &DescriptionItemModule::_localizedFormat).Private();
    t.Field("_paramKeys", &DescriptionItemModule::_paramKeys).Private();
}
