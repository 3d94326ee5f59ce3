#pragma once
#include "engine/base/Enum.h"
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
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
    static void Reflect(TypeBuilder<Graphic>& t);
    Graphic* AsGraphic() override { return this; }
    ~Graphic() override;

    const Color& color() const { return m_Color; }
    virtual void color(const Color& c);
    bool raycastTarget() const { return m_RaycastTarget; }
    void raycastTarget(bool v) {
        if (m_RaycastTarget == v) return;
        m_RaycastTarget = v;
        detail::UiSwitchesChanged();
    }
    const Vector4& raycastPadding() const { return m_RaycastPadding; }
    void raycastPadding(const Vector4& p) { m_RaycastPadding = p; }
    const std::shared_ptr<Material>& material() const { return m_Material; }
    void material(std::shared_ptr<Material> m) { m_Material = std::move(m); }
    const Color& crossFadeColor() const { return m_Tint; }
    // The colour it is drawn with: color x cross-fade tint.
    Color drawnColor() const;

    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    RectTransform* rectTransform() const { return detail::ComponentCast<RectTransform>(&transform()); }
    Canvas* canvas() const;
    // Hit test of a screen point (already in the canvas's world space, which is screen pixels).
    virtual bool Raycast(const Vector2& screenPoint) const;
    // The same test for a point already in this graphic's local space.
    virtual bool RaycastLocal(const Vector3& local) const;
    // A change of what it draws; SetAllDirty also of its size, so its layout is marked for rebuild.
    void SetAllDirty() {
        ++m_DirtyCount;
        SetLayoutDirty();
    }
    void SetVerticesDirty() { ++m_DirtyCount; }
    void SetLayoutDirty();
    int dirtyCount() const { return m_DirtyCount; }

protected:
    void Awake() override;

private:
    Color m_Color = Color::white();
    Color m_Tint = Color::white();
    bool m_RaycastTarget = true;
    Vector4 m_RaycastPadding;
    std::shared_ptr<Material> m_Material;
    TweenPtr m_Fade;
    int m_DirtyCount = 0;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
ZR_ENUM(ImageType, "engine::ImageType", Simple, Sliced, Tiled, Filled)
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
ZR_ENUM(FillMethod, "engine::FillMethod", Horizontal, Vertical, Radial90, Radial180, Radial360)

// A sprite in a rectangle. Filled images show fillAmount (0..1) of the sprite by fillMethod from
// fillOrigin (an edge or corner index of that method). Its preferred size is the sprite's size.
class Image : public Graphic {
public:
    static void Reflect(TypeBuilder<Image>& t);
    Ref<Sprite> sprite() const { return m_Sprite; }
    void sprite(Ref<Sprite> s) {
        m_Sprite = std::move(s);
        SetAllDirty();
    }
    ImageType type() const { return m_Type; }
    void type(ImageType t) { m_Type = t; }
    float fillAmount() const { return m_FillAmount; }
    void fillAmount(float f);
    FillMethod fillMethod() const { return m_FillMethod; }
    void fillMethod(FillMethod m) { m_FillMethod = m; }
    int fillOrigin() const { return m_FillOrigin; }
    void fillOrigin(int o) { m_FillOrigin = o; }
    bool fillClockwise() const { return m_FillClockwise; }
    void fillClockwise(bool v) { m_FillClockwise = v; }
    bool fillCenter() const { return m_FillCenter; }
    void fillCenter(bool v) { m_FillCenter = v; }
    bool preserveAspect() const { return m_PreserveAspect; }
    void preserveAspect(bool v) { m_PreserveAspect = v; }
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void pixelsPerUnitMultiplier(float v) { m_PixelsPerUnitMultiplier = v; }
    bool hasBorder() const;
    // Sets the rectangle's size to the sprite's.
    void SetNativeSize();

    float preferredWidth() const override { return m_Sprite ? m_Sprite->size.x : 0.0f; }
    float preferredHeight() const override { return m_Sprite ? m_Sprite->size.y : 0.0f; }
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

private:
    Ref<Sprite> m_Sprite;
    ImageType m_Type = ImageType::Simple;
    float m_FillAmount = 1.0f;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    bool m_FillCenter = true;
    bool m_PreserveAspect = false;
    float m_PixelsPerUnitMultiplier = 1.0f;
};

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
ZR_ENUM(TextAlignment, "engine::TextAlignment", UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
        MiddleRight, LowerLeft, LowerCenter, LowerRight)

// Text drawn in a rectangle. Headless, text is measured with a fixed-advance font: each character
// is fontSize x 0.5 wide and each line fontSize x 1.2 high (markup tags of rich text take no room).
class TextBase : public Graphic {
public:
    static void Reflect(TypeBuilder<TextBase>& t);
    const std::string& text() const { return m_Text; }
    virtual void text(std::string t);
    float fontSize() const { return m_FontSize; }
    void fontSize(float s) {
        m_FontSize = s;
        SetAllDirty();
    }
    TextAlignment alignment() const { return m_Alignment; }
    void alignment(TextAlignment a) { m_Alignment = a; }

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    // Text with markup tags removed (plain text returns itself).
    virtual std::string VisibleText() const { return m_Text; }

    static constexpr float k_Advance = 0.5f;
    static constexpr float k_LineHeight = 1.2f;

protected:
    virtual void OnTextChanged() {}

private:
    std::string m_Text;
    float m_FontSize = 14.0f;
    TextAlignment m_Alignment = TextAlignment::UpperLeft;
};

// The engine's built-in text.
class Text : public TextBase {
public:
    static void Reflect(TypeBuilder<Text>& t);
};

// Text with markup (<b>, <color=...>, <size=...>, <sprite ...>, ...): tags are kept in text() and
// take no room. Every change of text raises the global textChanged event with the component.
class RichText : public TextBase {
public:
    static void Reflect(TypeBuilder<RichText>& t);
    static Event<Object*>& textChanged();
    std::string VisibleText() const override;
    // Rebuilds the text's geometry now (headless: counts the rebuilds).
    void ForceMeshUpdate() { ++m_MeshUpdates; }
    int meshUpdateCount() const { return m_MeshUpdates; }
    bool enableAutoSizing = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;

protected:
    void OnTextChanged() override;

private:
    int m_MeshUpdates = 0;
};

} // namespace engine
