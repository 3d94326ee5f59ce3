#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"

#include <string>

// A data asset with a stable guid, given in the editor and never changed by code; the guid keys the
// asset's saved state.
class SerializableDataAsset : public engine::DataAsset {
public:
    const std::string& guid() const noexcept { return m_guid; }

    static void Reflect(engine::TypeBuilder<SerializableDataAsset>& t);

protected:
    SerializableDataAsset() = default;

private:
    std::string m_guid;
};
