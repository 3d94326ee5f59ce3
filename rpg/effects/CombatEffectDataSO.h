#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/IDescriptionParamsProvider.h"
#include "items/ItemSO.h"
#include "rpg/ICombatEffectData.h"

#include <memory>

namespace Corvane::RPG {

// An item holding one effect record; it describes itself. Description parameters come from the
// record's own table when it has one, else from this asset's table ("name", "guid").
class CombatEffectDataSO : public ItemSO, public IDescriptionParamsProvider {
public:
    engine::Boxed GetParamValue(std::string_view key) override;
    bool TryGetParamValue(std::string_view key, engine::Boxed& value) override;

    virtual const std::shared_ptr<ICombatEffectData>& Data() const noexcept { return _data; }
    virtual void Data(std::shared_ptr<ICombatEffectData> value) { _data = std::move(value); }

    static void Reflect(engine::TypeBuilder<CombatEffectDataSO>& t);

protected:
    // The asset's own parameters.
    virtual engine::Boxed GetOwnParamValue(std::string_view key) const;

    std::shared_ptr<ICombatEffectData> _data;
};

} // namespace Corvane::RPG
