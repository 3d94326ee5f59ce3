/*
 * Reflects nothing, so a record's saved fields come from its derived type.
 */
#include "core/persistence/SavedData.h"

#include "engine/assets/TypeBuilder.h"

void SavedData::Reflect(engine::TypeBuilder<SavedData>&) {}
