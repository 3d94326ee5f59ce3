#pragma once
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// Metadata attached to a type or field (editor attributes and the like): values of any type,
// found again by their type.
class Attributes {
public:
    template <class A> void Add(A attribute) {
        m_Items.push_back({std::type_index(typeid(A)), std::make_shared<const A>(std::move(attribute))});
    }

    template <class A> const A* Get() const {
        for (const auto& item : m_Items) {
            if (item.type == std::type_index(typeid(A))) {
                return static_cast<const A*>(item.value.get());
            }
        }
        return nullptr;
    }

    template <class A> bool Has() const { return Get<A>() != nullptr; }

    std::size_t size() const { return m_Items.size(); }

private:
    struct Item {
        std::type_index type;
        std::shared_ptr<const void> value;
    };
    std::vector<Item> m_Items;
};

} // namespace engine
