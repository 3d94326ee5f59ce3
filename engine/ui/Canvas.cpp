/*
 * Keeps root screen-space canvases fitted to the screen and answers which canvas is a parent or
 * root. Enabled canvases sit in the shared list s_All, which the frame update walks to fit each
 * root before the marked layouts are rebuilt. Hierarchy lookups and the last fit are cached
 * against the scene content version, so a still scene costs little more than comparisons. A scaler
 * on the same object works out the scale factor, stores it in the canvas and then asks for a fit.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/HierarchyHooks.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystems.h"

namespace engine {

void Canvas::Awake() {
    if (dynamic_cast<RectTransform*>(&transform()) == nullptr) sceneObject().AddComponent<RectTransform>();
    EnsureUiSystems();
}

void Canvas::OnEnable() {
    // The search keeps each canvas in the list once, however often it is enabled.
    if (std::find(s_All.begin(), s_All.end(), this) == s_All.end()) s_All.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(s_All, this);
}

Canvas::~Canvas() {
    // Erasing an absent pointer does nothing, so this may follow OnDisable; it keeps a destroyed
    // canvas from staying in the list.
    std::erase(s_All, this);
}

const Canvas* Canvas::FindParentCanvas() const {
    const Transform* p = transform().parent();
    m_ParentCanvas = p == nullptr ? nullptr : p->GetComponentInParent<Canvas>();
    // FitToScreen reads m_Rect without a lookup of its own, so it must be refreshed together with
    // the parent.
    m_Rect = rectTransform();
    m_NestingVersion = detail::SceneContentVersion();
    return m_ParentCanvas;
}

Canvas& Canvas::rootCanvas() {
    const std::uint64_t version = detail::SceneContentVersion();
    const bool live = isActiveAndEnabled();
    if (live && m_RootVersion == version) return *m_Root;
    Canvas* root = this;
    for (Transform* p = transform().parent(); p != nullptr; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c != nullptr && c->enabled()) root = c;
    if (live) {
        m_Root = root;
        m_RootVersion = version;
    }
    return *root;
}

void Canvas::renderMode(RenderMode m) {
    m_RenderMode = m;
    if (m != RenderMode::WorldSpace || !isRootCanvas()) return;
    if (auto* rt = rectTransform()) rt->ReleaseRootSize();
}

int Canvas::EffectiveSortingOrder() const {
    if (isRootCanvas() || m_OverrideSorting) return m_SortingOrder;
    const Canvas* parentCanvas = ParentCanvas();
    // Recurses until a root or an overriding canvas: a plain canvas of order 5 under a root of
    // order 2 yields 2.
    return parentCanvas ? parentCanvas->EffectiveSortingOrder() : m_SortingOrder;
}

void Canvas::FitToScreen() {
    if (!isRootCanvas() || m_RenderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = m_Rect; // looked up by isRootCanvas with the parent canvas
    if (!rt) return;
    const int screenWidth = Screen::width(), screenHeight = Screen::height();
    // Runs every frame: the fit already in place (nothing it reads or writes changed since) is kept.
    Fitted& fitted = m_Fitted;
    if (fitted.rect == rt && fitted.content == detail::SceneContentVersion() && fitted.width == screenWidth &&
        fitted.height == screenHeight && fitted.scaleFactor == m_ScaleFactor &&
        fitted.local == rt->localVersion() && fitted.shape == rt->shapeVersion())
        return;
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    // On a 1080 by 1920 screen with factor 2 the size is 540 by 960, which the scale of 2 below
    // brings back to full screen. The factor's setter keeps it above zero, so the division holds.
    rt->DriveRootSize({w / m_ScaleFactor, h / m_ScaleFactor});
    // Runs every frame: a pose already in place is left alone, so an unchanged screen moves no
    // transform version and leaves every cache keyed on the canvas's pose valid.
    const Vector3 scale{m_ScaleFactor, m_ScaleFactor, m_ScaleFactor};
    if (!(rt->localScale() == scale)) rt->localScale(scale);
    if (!(rt->localRotation() == Quaternion::identity())) rt->localRotation(Quaternion::identity());
    // Root pivot sits at the screen centre, so the canvas's world space is screen pixels.
    const Vector2 pivot = rt->pivot();
    const Vector3 position{w * pivot.x, h * pivot.y, 0.0f};
    if (!(rt->localPosition() == position)) rt->localPosition(position);
    // Taken after the writes above, since they can move the versions; earlier values would fail
    // the next comparison and refit needlessly.
    fitted = {rt,
              detail::SceneContentVersion(),
              screenWidth,
              screenHeight,
              m_ScaleFactor,
              rt->localVersion(),
              rt->shapeVersion()};
}

void Canvas::ForceUpdateCanvases() {
    const auto canvases = s_All;
    for (Canvas* c : canvases)
        if (c->isRootCanvas()) c->FitToScreen();
    // A second pass, so that every root has its screen size before a layout is computed from it.
    for (Canvas* c : canvases)
        if (c->isRootCanvas() && c->rectTransform())
            LayoutRebuilder::ForceRebuildLayoutImmediate(*c->rectTransform());
}

void Canvas::UpdateCanvases() {
    // Fitting changes no canvas list, so it is walked in place.
    for (std::size_t i = 0; i < s_All.size(); ++i)
        if (s_All[i]->isRootCanvas()) s_All[i]->FitToScreen();
    LayoutRebuilder::RebuildMarked();
}

float CanvasScaler::ComputeScaleFactor(float w, float h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // A reference side of zero or less has no usable ratio or logarithm, so the canvas stays
    // unscaled.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float lw = std::log2(w / referenceResolution.x);
    const float lh = std::log2(h / referenceResolution.y);
    // Against 1080 by 1920, a 2160 by 1920 screen gives logs 1 and 0; a match of 0.5 blends them
    // to 0.5, a factor of about 1.41.
    return std::pow(2.0f, Mathf::LerpUnclamped(lw, lh, Mathf::Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::Apply() {
    if (m_CanvasVersion != detail::SceneContentVersion()) {
        m_Canvas = GetComponent<Canvas>();
        m_CanvasVersion = detail::SceneContentVersion();
    }
    if (Canvas* canvas = m_Canvas) {
        const float w = static_cast<float>(Screen::width());
        const float h = static_cast<float>(Screen::height());
        Computed& c = m_Computed;
        // The stored width starts at -1, so the first call computes; later ones skip the
        // logarithms until an input differs.
        if (c.width != w || c.height != h || c.mode != uiScaleMode || c.scaleFactor != scaleFactor ||
            !(c.referenceResolution == referenceResolution) || c.matchWidthOrHeight != matchWidthOrHeight)
            c = {w,
                 h,
                 uiScaleMode,
                 scaleFactor,
                 referenceResolution,
                 matchWidthOrHeight,
                 ComputeScaleFactor(w, h)};
        canvas->scaleFactor(c.factor);
        canvas->FitToScreen();
    }
}

} // namespace engine
