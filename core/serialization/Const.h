#pragma once
#include "engine/math/Color.h"

#include <string_view>

// Constants shared across the game. "{value}" is also the placeholder that text templates replace
// with a number.
class Const {
public:
    struct Float {
        static constexpr float Invalid = -1.0f;
        static constexpr float Zero = 0.0f;
        static constexpr float Half = 0.5f;
        static constexpr float One = 1.0f;
    };
    struct Int {
        static constexpr int Invalid = -1;
        static constexpr int Zero = 0;
        static constexpr int One = 1;
    };
    struct String {
        static constexpr std::string_view NonAvailable = "N/A";
        static constexpr std::string_view PlaceholderValue = "{value}";
    };
    struct Color {
        static inline const engine::Color DefaultHSVColor{0.5f, 0.25f, 0.25f, 0.5f};
    };
};
