#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutElementInterface.h"
#include "engine/ui/RaycastNode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Canvas;

// Something the UI draws in a rectangle. Its drawn colour is `color` times the cross-fade tint
// (CrossFadeColor / CrossFadeAlpha tween the tint, which starts white). With raycastTarget it takes
// pointer hits inside its rectangle (shrunk by raycastPadding: left, bottom, right, top).
class Graphic : public Behaviour, public ILayoutElement, public IRaycastNode {
public:
    Graphic* AsGraphic() override { return this; }
    ~Graphic() override;

    const Color& color() const { return color_; }
    virtual void color(const Color& c);
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool v) { raycastTarget_ = v; }
    const Vector4& raycastPadding() const { return raycastPadding_; }
    void raycastPadding(const Vector4& p) { raycastPadding_ = p; }
    const std::shared_ptr<Material>& material() const { return material_; }
    void material(std::shared_ptr<Material> m) { material_ = std::move(m); }
    const Color& crossFadeColor() const { return tint_; }
    // The colour it is drawn with: color x cross-fade tint.
    Color drawnColor() const;

    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
    Canvas* canvas() const;
    // Hit test of a screen point (already in the canvas's world space, which is screen pixels).
    virtual bool Raycast(const Vector2& screenPoint) const;
    // The same test for a point already in this graphic's local space.
    virtual bool RaycastLocal(const Vector3& local) const;
    void SetAllDirty() { ++dirtyCount_; }
    void SetVerticesDirty() { ++dirtyCount_; }
    int dirtyCount() const { return dirtyCount_; }

protected:
    void Awake() override;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    Vector4 raycastPadding_;
    std::shared_ptr<Material> material_;
    TweenPtr fade_;
    int dirtyCount_ = 0;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite in a rectangle. Filled images show fillAmount (0..1) of the sprite by fillMethod from
// fillOrigin (an edge or corner index of that method). Its preferred size is the sprite's size.
class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void sprite(std::shared_ptr<const Sprite> s) {
        sprite_ = std::move(s);
        SetAllDirty();
    }
    ImageType type() const { return type_; }
    void type(ImageType t) { type_ = t; }
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float f);
    FillMethod fillMethod() const { return fillMethod_; }
    void fillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void fillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void fillClockwise(bool v) { fillClockwise_ = v; }
    bool fillCenter() const { return fillCenter_; }
    void fillCenter(bool v) { fillCenter_ = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void preserveAspect(bool v) { preserveAspect_ = v; }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void pixelsPerUnitMultiplier(float v) { pixelsPerUnitMultiplier_ = v; }
    bool hasBorder() const;
    // Sets the rectangle's size to the sprite's.
    void SetNativeSize();

    float preferredWidth() const override { return sprite_ ? sprite_->size.x : 0.0f; }
    float preferredHeight() const override { return sprite_ ? sprite_->size.y : 0.0f; }
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

private:
    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Text drawn in a rectangle. Headless, text is measured with a fixed-advance font: each character
// is fontSize x 0.5 wide and each line fontSize x 1.2 high (markup tags of rich text take no room).
class TextBase : public Graphic {
public:
    const std::string& text() const { return text_; }
    virtual void text(std::string t);
    float fontSize() const { return fontSize_; }
    void fontSize(float s) {
        fontSize_ = s;
        SetVerticesDirty();
    }
    TextAlignment alignment() const { return alignment_; }
    void alignment(TextAlignment a) { alignment_ = a; }

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    // Text with markup tags removed (plain text returns itself).
    virtual std::string VisibleText() const { return text_; }

    static constexpr float kAdvance = 0.5f;
    static constexpr float kLineHeight = 1.2f;

protected:
    virtual void OnTextChanged() {}

private:
    std::string text_;
    float fontSize_ = 14.0f;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
};

// The engine's built-in text.
class Text : public TextBase {};

// Text with markup (<b>, <color=...>, <size=...>, <sprite ...>, ...): tags are kept in text() and
// take no room. Every change of text raises the global textChanged event with the component.
class RichText : public TextBase {
public:
    static Event<Object*>& textChanged();
    std::string VisibleText() const override;
    // Rebuilds the text's geometry now (headless: counts the rebuilds).
    void ForceMeshUpdate() { ++meshUpdates_; }
    int meshUpdateCount() const { return meshUpdates_; }
    bool enableAutoSizing = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;

protected:
    void OnTextChanged() override;

private:
    int meshUpdates_ = 0;
};

}  // namespace engine
