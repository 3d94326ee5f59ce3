/*
 * Binds the generic dictionary to currency types and asset references, so storage and lookup come
 * from the base.
 */
#pragma once
#include "core/variables/DictionaryVariable.h"
#include "engine/object/Ref.h"
#include "items/CurrencySO.h"
#include "items/CurrencyType.h"

// Every currency asset under its type.
class CurrencyDictionarySO : public DictionaryVariable<CurrencyType, engine::Ref<CurrencySO>> {
public:
    static void Reflect(engine::TypeBuilder<CurrencyDictionarySO>& t);
};
