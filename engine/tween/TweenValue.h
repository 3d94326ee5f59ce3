#pragma once
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace engine {

// How a tween interpolates and measures a value type. The default works for any type with
// + - and * float (floats, vectors, colours); ints round half to even; other types specialise it.
template <class T> struct TweenValue {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Offset(const T& a, const T& b, int loops) { return (b - a) * static_cast<float>(loops); }
    static T Add(const T& a, const T& b) { return a + b; }
    static float Distance(const T& a, const T& b) {
        if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<float>(std::fabs(static_cast<double>(b) - static_cast<double>(a)));
        } else {
            return (b - a).magnitude();
        }
    }
};

template <> struct TweenValue<int32_t> {
    static int32_t Lerp(int32_t a, int32_t b, float t) {
        const double v = static_cast<double>(a) + (static_cast<double>(b) - a) * static_cast<double>(t);
        return static_cast<int32_t>(std::nearbyint(v));
    }
    static int32_t Offset(int32_t a, int32_t b, int loops) { return (b - a) * loops; }
    static int32_t Add(int32_t a, int32_t b) { return a + b; }
    static float Distance(int32_t a, int32_t b) {
        return std::fabs(static_cast<float>(b) - static_cast<float>(a));
    }
};

template <> struct TweenValue<double> {
    static double Lerp(double a, double b, float t) { return a + (b - a) * static_cast<double>(t); }
    static double Offset(double a, double b, int loops) { return (b - a) * loops; }
    static double Add(double a, double b) { return a + b; }
    static float Distance(double a, double b) { return static_cast<float>(std::fabs(b - a)); }
};

} // namespace engine
