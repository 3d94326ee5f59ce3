#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/RaycastNode.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Extra vertex data a canvas passes to shaders (flags, combinable).
enum class AdditionalCanvasShaderChannels : uint32_t {
    None = 0, TexCoord1 = 1, TexCoord2 = 2, TexCoord3 = 4, Normal = 8, Tangent = 16,
};
inline AdditionalCanvasShaderChannels operator|(AdditionalCanvasShaderChannels a, AdditionalCanvasShaderChannels b) {
    return static_cast<AdditionalCanvasShaderChannels>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// The root of a UI tree. A root canvas in a screen-space mode covers the screen: its rectangle is
// the screen size divided by the scale factor, scaled by the scale factor and centred on the screen,
// so its world space is screen pixels. A nested canvas draws within its root's order unless it
// overrides sorting. The canvas makes its object's transform a RectTransform when it wakes.
class Canvas : public Behaviour, public IRaycastNode {
public:
    Canvas* AsCanvas() override { return this; }
    RenderMode renderMode() const { return renderMode_; }
    void renderMode(RenderMode m) { renderMode_ = m; }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void overrideSorting(bool v) { overrideSorting_ = v; }
    float scaleFactor() const { return scaleFactor_; }
    void scaleFactor(float f) { scaleFactor_ = f > 0.0f ? f : 1.0f; }
    AdditionalCanvasShaderChannels additionalShaderChannels() const { return channels_; }
    void additionalShaderChannels(AdditionalCanvasShaderChannels c) { channels_ = c; }
    Ref<Camera> worldCamera() const { return worldCamera_; }
    void worldCamera(Ref<Camera> c) { worldCamera_ = std::move(c); }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // The order this canvas draws in: its own when root or overriding, else its parent canvas's.
    int EffectiveSortingOrder() const;
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

    // Sizes root canvases to the screen and rebuilds every layout under active canvases.
    static void ForceUpdateCanvases();
    // Active and enabled canvases, in no particular order.
    static const std::vector<Canvas*>& all() { return all_; }
    // Puts a root screen-space canvas over the screen.
    void FitToScreen();

    ~Canvas() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    AdditionalCanvasShaderChannels channels_ = AdditionalCanvasShaderChannels::None;
    Ref<Camera> worldCamera_;
    static inline std::vector<Canvas*> all_;
};

// Scales a root canvas with the screen: against a reference resolution, matching width (0),
// height (1) or between, in log space.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace engine
