#pragma once
#include <string>

// A description format that is either plain text or a term of the localization tables.
class ILocalizableFormatDescription {
public:
    virtual ~ILocalizableFormatDescription() = default;
    virtual bool Localize() const = 0;
    virtual void Localize(bool localize) = 0;
    virtual const std::string& NonLocalizedFormat() const = 0;
    virtual void NonLocalizedFormat(std::string format) = 0;
    virtual const std::string& LocalizedFormat() const = 0;
    virtual void LocalizedFormat(std::string term) = 0;
};
