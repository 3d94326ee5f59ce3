#pragma once
#include "core/helpers/FloatExtensions.h"
#include "core/helpers/IRandomizable.h"

#include "engine/base/Error.h"
#include "engine/runtime/Random.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

// Helpers over lists and arrays: any indexable collection with a size (std::vector, std::array, spans,
// built-in arrays). "Reference" elements are raw pointers and pointer-like handles (shared_ptr, Ref):
// a weighted pick over a null element throws NullReferenceError. Random draws use the engine's
// generator.
namespace ArrayExtensionsDetail {

template <class C> using Element = std::remove_cvref_t<decltype(std::declval<C&>()[0])>;

template <class T> struct Pointee { using type = void; };
template <class T> struct Pointee<T*> { using type = T; };
template <class T>
requires requires(const T& p) {
    p.operator->();
}
struct Pointee<T> {
    using type = std::remove_pointer_t<decltype(std::declval<const T&>().operator->())>;
};

template <class T>
concept WeightedValue = std::derived_from<T, IRandomizable>;
template <class T>
concept WeightedReference = std::derived_from<std::remove_cv_t<typename Pointee<T>::type>, IRandomizable>;
template <class T>
concept Weighted = WeightedValue<T> || WeightedReference<T>;

template <Weighted T> float WeightOf(const T& element) {
    if constexpr (WeightedValue<T>) {
        return element.Probability();
    } else {
        if (!element) throw engine::NullReferenceError("An element of a weighted pick is none");
        return element.operator->()->Probability();
    }
}
template <Weighted T>
requires std::is_pointer_v<T>
float WeightOf(const T& element) {
    if (element == nullptr) throw engine::NullReferenceError("An element of a weighted pick is none");
    return element->Probability();
}

template <class C>
concept Growable = requires(C& c) {
    c.push_back(std::declval<Element<C>>());
};

template <class C> int32_t Count(const C& c) {
    return static_cast<int32_t>(std::size(c));
}

template <class C> void CheckIndex(const C& c, int32_t index) {
    if (index >= 0 && index < Count(c)) return;
    const std::string message = "Index " + std::to_string(index) + " is outside a collection of " +
                                std::to_string(Count(c)) + " elements";
    if constexpr (Growable<C>)
        throw engine::ArgumentOutOfRangeError(message);
    else
        throw engine::IndexOutOfRangeError(message);
}

} // namespace ArrayExtensionsDetail

class ArrayExtensions {
public:
    // Every element set to value; a collection of collections is filled element by element, outer
    // dimension first. Returns the collection.
    template <class C, class V> static C& FillAll(C& collection, const V& value) {
        for (auto& element : collection) {
            if constexpr (std::is_assignable_v<decltype(element), const V&>)
                element = value;
            else
                FillAll(element, value);
        }
        return collection;
    }

    template <class C, class F> static void ForEach(const C& collection, F&& action) {
        for (const auto& element : collection)
            action(element);
    }

    // Exchanges two elements; an index outside the collection throws ArgumentOutOfRangeError for a list
    // and IndexOutOfRangeError for a fixed array.
    template <class C> static void Swap(C& collection, int32_t currentIndex, int32_t newIndex) {
        ArrayExtensionsDetail::CheckIndex(collection, currentIndex);
        ArrayExtensionsDetail::CheckIndex(collection, newIndex);
        using std::swap;
        swap(collection[currentIndex], collection[newIndex]);
    }

    template <class C> static bool IsValidIndex(const C& collection, int32_t index) {
        return index >= 0 && index < ArrayExtensionsDetail::Count(collection);
    }

    // Forward Fisher-Yates: for each i, j is drawn in [i, count) and elements i and j are exchanged.
    template <class C> static void Shuffle(C& collection) {
        const int32_t count = ArrayExtensionsDetail::Count(collection);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t j = engine::Random::Range(i, count);
            using std::swap;
            swap(collection[i], collection[j]);
        }
    }

    // A random element: weighted by Probability (not rescaled) when the elements are IRandomizable, the
    // first element whose running sum reaches the roll and whose own weight is above 0; otherwise, or
    // when no element is reached, a uniform pick. The default value for an empty collection.
    template <class C> static ArrayExtensionsDetail::Element<C> GetRandom(const C& collection) {
        using T = ArrayExtensionsDetail::Element<C>;
        const int32_t count = ArrayExtensionsDetail::Count(collection);
        if (count == 0) return T{};
        if constexpr (ArrayExtensionsDetail::Weighted<T>) {
            const float roll = engine::Random::value();
            float sum = 0.0f;
            for (int32_t i = 0; i < count; ++i) {
                const float weight = ArrayExtensionsDetail::WeightOf(collection[i]);
                sum += weight;
                if (roll <= sum && weight > 0.0f) return collection[i];
            }
        }
        return collection[engine::Random::Range(0, count)];
    }
    // A missing collection gives the default value.
    template <class C> static ArrayExtensionsDetail::Element<C> GetRandom(const C* collection) {
        if (collection == nullptr) return ArrayExtensionsDetail::Element<C>{};
        return GetRandom(*collection);
    }

    // A weighted pick with the weights rescaled to sum 1: the first element whose running share reaches
    // the roll, zero weights included; the default value when none does.
    template <class C>
    requires ArrayExtensionsDetail::Weighted<ArrayExtensionsDetail::Element<C>>
    static ArrayExtensionsDetail::Element<C> GetRandomRedistribute(const C& collection) {
        const float roll = engine::Random::value();
        const int32_t count = ArrayExtensionsDetail::Count(collection);
        float total = 0.0f;
        for (int32_t i = 0; i < count; ++i)
            total += ArrayExtensionsDetail::WeightOf(collection[i]);
        float share = 0.0f;
        for (int32_t i = 0; i < count; ++i) {
            share += FloatExtensions::Remap(ArrayExtensionsDetail::WeightOf(collection[i]), 0.0f, total, 0.0f,
                                            1.0f);
            if (roll <= share) return collection[i];
        }
        return ArrayExtensionsDetail::Element<C>{};
    }
    // The collection must be given: none throws NullReferenceError.
    template <class C> static ArrayExtensionsDetail::Element<C> GetRandomRedistribute(const C* collection) {
        if (collection == nullptr)
            throw engine::NullReferenceError("GetRandomRedistribute needs a collection");
        return GetRandomRedistribute(*collection);
    }
};
