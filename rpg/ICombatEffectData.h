#pragma once

namespace engine { template <class T> class TypeBuilder; }

namespace Corvane::RPG {

// A serialisable combat-effect record (the kinds of effects derive their data records from it).
class ICombatEffectData {
public:
    virtual ~ICombatEffectData() = default;

    static void Reflect(engine::TypeBuilder<ICombatEffectData>& t);
};

} // namespace Corvane::RPG
