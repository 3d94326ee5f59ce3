/*
 * Reflects the settings each saved-data asset shares: file name, key and encryption type. The
 * record itself is not a reflected field.
 */
#include "core/persistence/SavedDataSO.h"

#include "engine/assets/TypeBuilder.h"

void SavedDataSO<void>::Reflect(engine::TypeBuilder<SavedDataSO<void>>& t) {
    t.Name("SavedDataSO");
    t.Base<SerializableDataAsset>();
    t.Field("m_SaveFileName", &SavedDataSO::m_SaveFileName).Protected();
    t.Field("m_Key", &SavedDataSO::m_Key).Protected();
    t.Field("m_EncryptionType", &SavedDataSO::m_EncryptionType).Protected();
}
