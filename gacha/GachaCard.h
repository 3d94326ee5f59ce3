#pragma once
#include "engine/base/Boxed.h"
#include "engine/object/Ref.h"
#include "items/IReward.h"
#include "items/ItemSO.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Sprite;
template <class T> class TypeBuilder;
} // namespace engine

namespace GachaSystem::Core {

// One reward a pack or a milestone hands out. A card is an item whose data lives in its own modules (a
// reward module of its kind, and a name, image and rarity module for the screens), so every item view
// shows it. Cards handed out are run-time copies of a template (Clone): each copy owns its modules, so
// configuring it never touches the template. Nothing destroys the copies; holders drop them.
class GachaCard : public ItemSO, public IReward {
public:
    using Params = std::vector<engine::Boxed>;

    // The image module's thumbnail; none without one.
    engine::Ref<engine::Sprite> Icon() const;

    // Runs the card's reward module once; nothing without one.
    void GrantReward() override;
    // A fresh copy of this card configured by the parameters its kind reads by position; a parameter
    // of another type is ignored, so a mismatched call gives an unconfigured copy.
    virtual engine::Ref<GachaCard> Clone(const Params& _params) const;

    // Grouping compares cards with these; the base is the object's identity.
    virtual bool Equals(const GachaCard* other) const { return other == this; }
    virtual int32_t GetHashCode() const { return GetInstanceID(); }
    virtual std::string ToString() const { return engine::Object::ToString(); }

    static void Reflect(engine::TypeBuilder<GachaCard>& t);

protected:
    GachaCard() = default;
    // The engine copy of this card, unconfigured.
    engine::Ref<GachaCard> Copy() const;
};

} // namespace GachaSystem::Core
