#include "core/serialization/SerializableDataAsset.h"

#include "engine/assets/TypeBuilder.h"

void SerializableDataAsset::Reflect(engine::TypeBuilder<SerializableDataAsset>& t) {
    t.Base<engine::DataAsset>();
    t.GuidField("m_guid", &SerializableDataAsset::m_guid).Private();
}
