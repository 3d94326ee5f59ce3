/*
 * Turns terms into display texts: an enum term becomes its name, and each name becomes a key for
 * the localization library. Both the Translate and the Try lookups go through TermKey, so they
 * agree on the key.
 */
#include "core/helpers/LocalizationHelper.h"

#include "engine/base/Error.h"
#include "engine/localization/Localization.h"

#include <algorithm>

std::string LocalizationHelper::TermKey(std::string_view term) {
    std::string key(term);
    std::replace(key.begin(), key.end(), '_', '-');
    return key;
}

std::string LocalizationHelper::TermKey(LocalizationTerm term) {
    return TermKey(engine::EnumText(term));
}

std::string LocalizationHelper::TranslateTerm(LocalizationTerm term) {
    return TranslateTerm(engine::EnumText(term));
}

std::string LocalizationHelper::TranslateTerm(std::string_view term) {
    return engine::Localization::GetTranslation(TermKey(term));
}

std::string LocalizationHelper::TranslateTerm(const char* term) {
    // Building a string_view from a null pointer is undefined, so the check has to come first.
    if (term == nullptr) throw engine::ArgumentNullError("term");
    return TranslateTerm(std::string_view(term));
}

std::optional<std::string> LocalizationHelper::TryTranslateTerm(LocalizationTerm term) {
    return TryTranslateTerm(engine::EnumText(term));
}

std::optional<std::string> LocalizationHelper::TryTranslateTerm(std::string_view term) {
    return engine::Localization::TryGetTranslation(TermKey(term));
}
