#pragma once
#include <memory>

namespace engine {
class Image;
template <class T> class Tweener;
} // namespace engine

// Filling a sliced image by resizing it inside its parent rect: the image keeps its raycast padding
// across the fill axis as its smallest size and grows from the left (or bottom) edge, or from the
// right (or top) edge when inverse.
class ImageExtensions {
public:
    ImageExtensions() = delete;

    static void SetSlicedFillAmount(engine::Image& image, float fill, bool isHorizontal, bool isInverse);
    // 0 for a parent whose size along the axis equals the padding (a zero-size parent included).
    static float GetSlicedFillAmount(const engine::Image& image, bool isHorizontal);
    // A tween of the fill from the current one, targeted at the image; the end is clamped to [0, 1].
    static std::shared_ptr<engine::Tweener<float>> DOSlicedFillAmount(engine::Image& image, float endValue,
                                                                      float duration, bool isHorizontal,
                                                                      bool isInverse);
};
