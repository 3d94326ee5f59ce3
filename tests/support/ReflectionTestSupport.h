#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeInfo.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace reflection_test {

// Writes a reflected field that has no setter; `Declaring` is the class that declares it.
template <class Declaring, class M> void SetField(Declaring& owner, const std::string& name, M value) {
    const engine::FieldInfo* field = engine::TypeOf<Declaring>().FindField(name);
    M* slot = field != nullptr ? field->TryGet<M>(static_cast<void*>(&owner)) : nullptr;
    if (slot == nullptr) throw std::runtime_error("no field " + name);
    *slot = std::move(value);
}

} // namespace reflection_test
