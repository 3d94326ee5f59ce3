#pragma once
#include "items/IDescription.h"
#include "items/IDescriptionParamsProvider.h"
#include "items/IFormatDescription.h"
#include "items/ILocalizableFormatDescription.h"
#include "items/ItemModule.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The item's description: a composite format ("Deals {0} damage", plain or a localization term) filled
// with the values a parameter provider gives for the module's parameter keys, in key order. The text is
// built on the first read and cached until something marks it dirty (a new provider, MarkDirty), so it
// does not follow language or parameter changes by itself. A malformed format never fails the caller: it
// is logged and shown as written.
class DescriptionItemModule : public ItemModule,
                              public ILocalizableFormatDescription,
                              public IFormatDescription,
                              public IDescription {
public:
    // Plain get and set of the fields; they leave the cache as it is.
    bool Localize() const override { return _localize; }
    void Localize(bool localize) override { _localize = localize; }
    const std::string& NonLocalizedFormat() const override { return _nonLocalizedformat; }
    void NonLocalizedFormat(std::string format) override { _nonLocalizedformat = std::move(format); }
    // The term of the localized format.
    const std::string& LocalizedFormat() const override { return _localizedFormat; }
    void LocalizedFormat(std::string term) override { _localizedFormat = std::move(term); }

    // The localized format's translation when Localize (empty when the term has none), else the plain one.
    std::string Format() const override;
    // The format comes from the fields; setting it does nothing.
    void Format(std::string) override {}

    const std::vector<std::string>& ParamKeys() const noexcept { return _paramKeys; }
    std::vector<std::string>& ParamKeys() noexcept { return _paramKeys; }

    // The provider set here, else the owning item when it provides parameters and was taken as provider.
    IDescriptionParamsProvider* ParamsProvider() const;
    // Stores the provider (none clears it) and marks the cache dirty.
    void ParamsProvider(std::shared_ptr<IDescriptionParamsProvider> provider);

    // One value per parameter key, in key order: the provider's value, "" for none, "[key]" (with an
    // error log) when the provider fails for the key.
    std::vector<engine::Boxed> GetParams() override;

    // The description, rebuilt first when dirty.
    const std::string& CachedDescription();
    std::string GetDescription() override { return CachedDescription(); }
    // Marks dirty and rebuilds.
    const std::string& RefreshDescription();
    void MarkDirty() noexcept { _isDirty = true; }
    bool isDirty() const noexcept { return _isDirty; }

    // The localized format when Localize and its term translates, else the plain one; then formatted.
    std::string GetFormattedDescription();
    std::string GetFormattedDescription(std::string_view format);

    // True when a provider is present; otherwise takes the owning item as provider when it is one.
    bool TrySetupParamsProvider();

    static void Reflect(engine::TypeBuilder<DescriptionItemModule>& t);

private:
    std::string itemName() const;

    bool _localize = false;
    std::string _nonLocalizedformat;
    std::string _localizedFormat; // a term of the localization tables
    std::vector<std::string> _paramKeys;
    // Runtime: the provider, or the owning item standing as provider (held by its reference, never owned).
    std::shared_ptr<IDescriptionParamsProvider> _paramsProvider;
    bool _itemIsProvider = false;
    std::string _cachedDescription;
    bool _isDirty = true;
};
