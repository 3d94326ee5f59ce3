#pragma once
#include "engine/base/Boxed.h"
#include "items/IDescriptionParamsProvider.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace Corvane::RPG {

// The description parameters an effect record exposes, each under a fixed name: an explicit table per
// kind of record, never a lookup of members by name.
class CombatEffectParams : public IDescriptionParamsProvider {
public:
    using Entry = std::pair<std::string_view, engine::Boxed>;

    bool TryGetParamValue(std::string_view key, engine::Boxed& value) override {
        value = GetParamValue(key);
        return !value.IsNone();
    }

protected:
    // The value under the key, or none.
    static engine::Boxed Find(std::string_view key, std::initializer_list<Entry> table) {
        for (const Entry& entry : table) {
            if (entry.first == key) {
                return entry.second;
            }
        }
        return engine::Boxed();
    }
};

} // namespace Corvane::RPG
