#pragma once
#include "engine/assets/TypeBuilderFwd.h"

namespace Corvane {

// The contract's four operations, wireable from content (a button's click showing a panel).
template <class T> void ReflectVisibilityMethods(engine::TypeBuilder<T>& t) {
    t.Method("Show", &T::Show);
    t.Method("Hide", &T::Hide);
    t.Method("ShowImmediately", &T::ShowImmediately);
    t.Method("HideImmediately", &T::HideImmediately);
}

} // namespace Corvane
