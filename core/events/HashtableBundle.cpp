/*
 * Keeps boxed values in an unordered map by text key; lookups hand out pointers into the map.
 */
#include "core/events/HashtableBundle.h"

namespace Tessarine::Events {

// Adding an existing key replaces its value, so the count stays the same.
void HashtableBundle::AddBoxed(const std::string& key, engine::Boxed data) {
    m_HashTableEventData.insert_or_assign(key, std::move(data));
}

void HashtableBundle::Remove(const std::string& key) {
    m_HashTableEventData.erase(key);
}

bool HashtableBundle::Contains(const std::string& key) const {
    return m_HashTableEventData.contains(key);
}

void HashtableBundle::ClearAll() {
    m_HashTableEventData.clear();
}

// The pointer is null for a missing key.
const engine::Boxed* HashtableBundle::Find(const std::string& key) const {
    const auto found = m_HashTableEventData.find(key);
    return found == m_HashTableEventData.end() ? nullptr : &found->second;
}

} // namespace Tessarine::Events
