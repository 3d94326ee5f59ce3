#pragma once
// Checks that a layer's types are registered under the names content uses.
#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "engine/assets/TypeInfo.h"
#include "engine/assets/TypeRegistry.h"

namespace engine::testing {

struct NamedType {
    const char* name;
    std::type_index type;
};

inline void ExpectRegisteredUnder(const std::vector<NamedType>& table) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    for (const auto& [name, type] : table) {
        const TypeInfo* byName = registry.Find(name);
        ASSERT_NE(byName, nullptr) << name;
        EXPECT_EQ(byName->type(), type) << name;
        EXPECT_EQ(byName->name(), name);
    }
}

} // namespace engine::testing
