#pragma once
#include <memory>

namespace Corvane::RPG {

class StatModifier;

// A target whose stats an effect can change for as long as it is attached.
class IStatModifiableTarget {
public:
    virtual ~IStatModifiableTarget() = default;
    virtual void AddStatModifier(const std::shared_ptr<StatModifier>& modifier) = 0;
    virtual void RemoveStatModifier(const std::shared_ptr<StatModifier>& modifier) = 0;
};

} // namespace Corvane::RPG
