#pragma once
#include "core/persistence/PPrefVariable.h"
#include "engine/object/Ref.h"
#include "items/ItemListSO.h"
#include "items/ItemVariables.h"

#include <string>

// An item kept in the preference store as its guid ("" for none), resolved against m_ItemSOList. The
// runtime value caches the resolved item until the next write, Clear or unload.
class PPrefItemSOVariable : public PPrefVariable<ItemSOVariable> {
public:
    // Stores the guid without reading the store first; the event's old value is the cached item,
    // which is none until the variable has been read.
    void value(engine::Ref<ItemSO> v) override;
    using PPrefVariable<ItemSOVariable>::value;

    static void Reflect(engine::TypeBuilder<PPrefItemSOVariable>& t);

protected:
    engine::Ref<ItemSO> ReadStored() const override;
    void WriteStored(const engine::Ref<ItemSO>& v) override;

    engine::Ref<ItemListSO> m_ItemSOList;

private:
    std::string InitialGuid() const;
};
