/*
 * Registers the currency dictionary under its base, with no fields of its own.
 */
#include "items/CurrencyDictionarySO.h"

#include "engine/assets/TypeBuilder.h"

void CurrencyDictionarySO::Reflect(engine::TypeBuilder<CurrencyDictionarySO>& t) {
    t.Base<DictionaryVariable<CurrencyType, engine::Ref<CurrencySO>>>();
}
