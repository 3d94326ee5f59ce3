#pragma once
#include "engine/base/Enum.h"
#include <cstdint>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/HierarchyHooks.h"
#include "engine/object/Ref.h"
#include "engine/ui/RaycastNode.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
ZR_ENUM(RenderMode, "engine::RenderMode", ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

// Extra vertex data a canvas passes to shaders (flags, combinable).
enum class AdditionalCanvasShaderChannels : uint32_t {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16,
};
inline AdditionalCanvasShaderChannels operator|(AdditionalCanvasShaderChannels a,
                                                AdditionalCanvasShaderChannels b) {
    return static_cast<AdditionalCanvasShaderChannels>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// The root of a UI tree. A root canvas in a screen-space mode covers the screen: its rectangle is
// the screen size divided by the scale factor, scaled by the scale factor and centred on the screen,
// so its world space is screen pixels. A nested canvas draws within its root's order unless it
// overrides sorting. The canvas makes its object's transform a RectTransform when it wakes.
class Canvas : public Behaviour, public IRaycastNode {
public:
    static void Reflect(TypeBuilder<Canvas>& t);
    Canvas* AsCanvas() override { return this; }
    RenderMode renderMode() const { return m_RenderMode; }
    // A root canvas turned to world space in code keeps the size and scale the screen gave it, and
    // takes its size from code from then on.
    void renderMode(RenderMode m);
    int sortingOrder() const { return m_SortingOrder; }
    void sortingOrder(int order) { m_SortingOrder = order; }
    bool overrideSorting() const { return m_OverrideSorting; }
    void overrideSorting(bool v) { m_OverrideSorting = v; }
    float scaleFactor() const { return m_ScaleFactor; }
    void scaleFactor(float f) { m_ScaleFactor = f > 0.0f ? f : 1.0f; }
    AdditionalCanvasShaderChannels additionalShaderChannels() const { return m_Channels; }
    void additionalShaderChannels(AdditionalCanvasShaderChannels c) { m_Channels = c; }
    Ref<Camera> worldCamera() const { return m_WorldCamera; }
    void worldCamera(Ref<Camera> c) { m_WorldCamera = std::move(c); }
    float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }

    bool isRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas& rootCanvas();
    // The order this canvas draws in: its own when root or overriding, else its parent canvas's.
    int EffectiveSortingOrder() const;
    RectTransform* rectTransform() const { return detail::ComponentCast<RectTransform>(&transform()); }

    // Sizes root canvases to the screen and rebuilds every layout under active canvases.
    static void ForceUpdateCanvases();
    // The frame's update: sizes root canvases to the screen and rebuilds the layouts marked since the
    // last one (see LayoutRebuilder).
    static void UpdateCanvases();
    // Active and enabled canvases, in no particular order.
    static const std::vector<Canvas*>& all() { return s_All; }
    // Puts a root screen-space canvas over the screen.
    void FitToScreen();

    ~Canvas() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    float m_ScaleFactor = 1.0f;
    float m_ReferencePixelsPerUnit = 100.0f;
    AdditionalCanvasShaderChannels m_Channels = AdditionalCanvasShaderChannels::None;
    Ref<Camera> m_WorldCamera;
    // The nearest canvas on an active object above this one (null for a root canvas), as found while the
    // scene's content stayed at m_NestingVersion: every frame asks, the hierarchy seldom changes.
    // Its rect transform is looked up with it.
    const Canvas* ParentCanvas() const {
        if (m_NestingVersion == detail::SceneContentVersion()) return m_ParentCanvas;
        return FindParentCanvas();
    }
    const Canvas* FindParentCanvas() const;
    mutable std::uint64_t m_NestingVersion = ~std::uint64_t{0};
    mutable const Canvas* m_ParentCanvas = nullptr;
    mutable RectTransform* m_Rect = nullptr;
    // rootCanvas() as found while this canvas was live and the content stayed at m_RootVersion (on a
    // live canvas every canvas above is awake, so switching one on or off moves the content on).
    std::uint64_t m_RootVersion = ~std::uint64_t{0};
    Canvas* m_Root = nullptr;
    // The last fit to the screen: the rectangle it placed, what it read (the content, the screen size,
    // the scale factor) and the rectangle's versions right after it.
    struct Fitted {
        const RectTransform* rect = nullptr;
        std::uint64_t content = ~std::uint64_t{0};
        int width = 0, height = 0;
        float scaleFactor = 0.0f;
        std::uint64_t local = 0, shape = 0;
    };
    Fitted m_Fitted;
    static inline std::vector<Canvas*> s_All;
};

// Scales a root canvas with the screen: against a reference resolution, matching width (0),
// height (1) or between, in log space.
class CanvasScaler : public Behaviour {
public:
    static void Reflect(TypeBuilder<CanvasScaler>& t);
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

private:
    // The factor last computed and what it was computed from (every frame asks; the screen seldom changes).
    struct Computed {
        float width = -1.0f, height = -1.0f;
        ScaleMode mode = ScaleMode::ConstantPixelSize;
        float scaleFactor = 0.0f;
        Vector2 referenceResolution;
        float matchWidthOrHeight = 0.0f;
        float factor = 1.0f;
    };
    Computed m_Computed;
    // The canvas on this object, looked up again when the scene's content moves on.
    Canvas* m_Canvas = nullptr;
    std::uint64_t m_CanvasVersion = ~std::uint64_t{0};
};
ZR_ENUM(CanvasScaler::ScaleMode, "engine::CanvasScaler::ScaleMode", ConstantPixelSize, ScaleWithScreenSize)

} // namespace engine
