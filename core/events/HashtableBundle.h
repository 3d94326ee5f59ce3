#pragma once
#include "core/events/IBundle.h"

#include <string>
#include <unordered_map>

namespace Tessarine::Events {

// The bundle over a hash table with exact, case-sensitive keys; value types are stored boxed.
class HashtableBundle : public IBundle {
public:
    HashtableBundle() = default;

    void Remove(const std::string& key) override;
    bool Contains(const std::string& key) const override;
    void ClearAll() override;
    std::size_t Count() const noexcept { return m_HashTableEventData.size(); }

protected:
    void AddBoxed(const std::string& key, engine::Boxed data) override;
    const engine::Boxed* Find(const std::string& key) const override;

private:
    std::unordered_map<std::string, engine::Boxed> m_HashTableEventData;
};

} // namespace Tessarine::Events
