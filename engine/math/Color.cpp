/*
 * Converts colours between RGB and HSV and provides component access, comparison and text.
 * RGBToHSV picks the dominant component and leaves the arithmetic to ToHSV; HSVToRGB reverses this
 * by cutting the hue circle into six sectors.
 */
#include "engine/math/Color.h"

#include "engine/base/Error.h"
#include "engine/math/MathText.h"

namespace engine {

namespace {

// dominant is the largest component; c1 and c2 follow it in RGB order (wrapping), offset is the
// dominant's sector (0 red, 2 green, 4 blue).
void ToHSV(float offset, float dominant, float c1, float c2, float& h, float& s, float& v) {
    v = dominant;
    // Black has no hue or saturation, and dividing by v below would fail.
    if (v == 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    const float smallest = Mathf::Min(c1, c2);
    const float diff = v - smallest;
    // Without a difference the colour is grey: saturation is 0 and the division by diff must be
    // avoided.
    if (diff != 0.0f) {
        s = diff / v;
        h = offset + (c1 - c2) / diff;
    } else {
        s = 0.0f;
        h = offset + (c1 - c2);
    }
    // h counts sectors until here. Red leaning to blue comes out negative: (1, 0, 0.5) gives -0.5,
    // then -0.083, and one full turn makes it 0.917.
    h /= 6.0f;
    if (h < 0.0f) h += 1.0f;
}

} // namespace

float Color::operator[](int index) const {
    // One bounds-checked table of components, shared with the writable form.
    return const_cast<Color&>(*this)[index];
}

float& Color::operator[](int index) {
    switch (index) {
    case 0:
        return r;
    case 1:
        return g;
    case 2:
        return b;
    case 3:
        return a;
    default:
        throw IndexOutOfRangeError("Invalid Color index!");
    }
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    // Blue must beat both others strictly and green must beat red, so ties fall through: grey is
    // handled as red and gets hue 0, while cyan goes to green and gets (2 + 1) / 6 = 0.5.
    if (rgb.b > rgb.g && rgb.b > rgb.r) {
        ToHSV(4.0f, rgb.b, rgb.r, rgb.g, h, s, v);
    } else if (rgb.g > rgb.r) {
        ToHSV(2.0f, rgb.g, rgb.b, rgb.r, h, s, v);
    } else {
        ToHSV(0.0f, rgb.r, rgb.g, rgb.b, h, s, v);
    }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    // A NaN hue would select the default case below and stay NaN through Repeat, so the recursion
    // would not end.
    if (!std::isfinite(h)) h = 0.0f;
    Color result = white();
    if (s == 0.0f) {
        result.r = result.g = result.b = v;
    } else if (v == 0.0f) {
        result.r = result.g = result.b = 0.0f;
    } else {
        const float sector = h * 6.0f;
        const float whole = std::floor(sector);
        const float t = sector - whole;
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * t);
        const float u = v * (1.0f - s * (1.0f - t));
        // Cases -1 and 6 repeat 5 and 0 for hues just outside the range; h = 1 lands in 6. With h
        // = 0.5, s = 1, v = 1 the sector is 3, t is 0, p is 0 and q is 1, giving cyan (0, 1, 1).
        switch (Mathf::TruncateToInt(whole)) {
        case -1:
            result = {v, p, q};
            break;
        case 0:
            result = {v, u, p};
            break;
        case 1:
            result = {q, v, p};
            break;
        case 2:
            result = {p, v, u};
            break;
        case 3:
            result = {p, q, v};
            break;
        case 4:
            result = {u, p, v};
            break;
        case 5:
            result = {v, p, q};
            break;
        case 6:
            result = {v, u, p};
            break;
        default: {
            // Hue far outside [0, 1]: wrap it.
            return HSVToRGB(Mathf::Repeat(h, 1.0f), s, v, hdr);
        }
        }
        if (!hdr) {
            result.r = Mathf::Clamp01(result.r);
            result.g = Mathf::Clamp01(result.g);
            result.b = Mathf::Clamp01(result.b);
        }
    }
    // The clamp above covers only the sector branch, so grey from an HDR value is clamped here.
    if (!hdr && s == 0.0f) result.r = result.g = result.b = Mathf::Clamp01(v);
    result.a = 1.0f;
    return result;
}

bool Color::Approximately(const Color& x, const Color& y) {
    return Mathf::Approximately(x.r, y.r) && Mathf::Approximately(x.g, y.g) &&
           Mathf::Approximately(x.b, y.b) && Mathf::Approximately(x.a, y.a);
}

std::string Color::ToString() const {
    return "RGBA(" + FormatFixed(r, 3) + ", " + FormatFixed(g, 3) + ", " + FormatFixed(b, 3) + ", " +
           FormatFixed(a, 3) + ")";
}

} // namespace engine
