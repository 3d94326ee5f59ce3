#pragma once

// The registry's builder, declared only: a header declares its type's reflection hook against it
//   static void Reflect(engine::TypeBuilder<CurrencySO>& t);
// without passing engine/assets/TypeBuilder.h (JSON and the object forms) on to its includers. The
// source that defines Reflect includes TypeBuilder.h.
namespace engine {
template <class T> class TypeBuilder;
}
