/*
 * Holds the shared behaviour of drawn UI elements, plus the image and text parts built on it. A
 * graphic keeps its own colour apart from a tint; fades move only the tint, and the drawn colour
 * is the product of both. Text changes mark the element dirty and then notify. Preferred text
 * sizes are estimated from character and line counts, not from glyph shapes.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/tween/TweenMath.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystems.h"

namespace engine {

Graphic::~Graphic() {
    // The fade's getter and setter hold a raw pointer to this graphic, so it must not outlive it.
    if (m_Fade) m_Fade->Kill();
}

void Graphic::Awake() {
    EnsureUiSystems();
}

void Graphic::SetLayoutDirty() {
    if (!isAttached()) return;
    if (auto* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::color(const Color& c) {
    m_Color = c;
    SetVerticesDirty();
}

Color Graphic::drawnColor() const {
    return m_Color * m_Tint;
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
    // Stops the running fade first, so two tweens never write the tint together; this happens even
    // when no channel is selected.
    if (m_Fade) m_Fade->Kill();
    m_Fade.reset();
    if (!useRGB && !useAlpha) return;
    Color end = target;
    // Channels left out keep their current tint as the end value, so the tween leaves them where
    // they are.
    if (!useRGB) end = Color(m_Tint.r, m_Tint.g, m_Tint.b, target.a);
    if (!useAlpha) end.a = m_Tint.a;
    if (duration <= 0.0f) {
        m_Tint = end;
        return;
    }
    auto life = LifeToken();
    auto t = Tweens::To([this] { return m_Tint; }, [this](const Color& c) { m_Tint = c; }, end, duration);
    t->SetEase(Ease::Linear).SetUpdate(ignoreTimeScale);
    // The check captures the token and not this graphic, so it can be asked after the graphic is
    // destroyed.
    t->SetTarget(TweenTarget{&m_Tint, [life] { return !life.expired(); }});
    m_Fade = t;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color(m_Tint.r, m_Tint.g, m_Tint.b, alpha), duration, ignoreTimeScale, true, false);
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    return RaycastLocal(rt->InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f}));
}

bool Graphic::RaycastLocal(const Vector3& local) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    const Vector2 mn = rt->rectMin();
    const Vector2 size = rt->rectSize();
    const Vector4& p = m_RaycastPadding;
    // Padding is left, bottom, right, top, and positive values shrink the area: 10 on each side of
    // a 100 by 50 rectangle at the origin accepts x from 10 to 90 and y from 10 to 40. Edges count
    // as hits.
    return local.x >= mn.x + p.x && local.y >= mn.y + p.y && local.x <= mn.x + size.x - p.z &&
           local.y <= mn.y + size.y - p.w;
}

void Image::fillAmount(float f) {
    m_FillAmount = std::clamp(f, 0.0f, 1.0f);
    SetVerticesDirty();
}

bool Image::hasBorder() const {
    if (!m_Sprite) return false;
    const Vector4& b = m_Sprite->border;
    return b.x > 0.0f || b.y > 0.0f || b.z > 0.0f || b.w > 0.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !m_Sprite) return;
    // The anchors are brought together first, so that the size delta is the whole size and not an
    // addition to a stretched span.
    rt->anchorMax(rt->anchorMin());
    rt->sizeDelta(m_Sprite->size);
}

void TextBase::text(std::string t) {
    if (t == m_Text) return;
    m_Text = std::move(t);
    // The new text is already stored here, so listeners told below read the new value.
    SetAllDirty();
    OnTextChanged();
}

namespace {

// Lines of visible text and the widest line's character count.
void Measure(const std::string& visible, int& lines, size_t& widest) {
    // Counting starts at one line: "ab", a newline and "cde" give 2 lines and a widest of 3.
    lines = 1;
    widest = 0;
    size_t current = 0;
    for (size_t i = 0; i < visible.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(visible[i]);
        if (c == '\n') {
            ++lines;
            widest = std::max(widest, current);
            current = 0;
        } else if ((c & 0xC0) != 0x80) { // count code points, not UTF-8 continuation bytes
            ++current;
        }
    }
    widest = std::max(widest, current);
}

} // namespace

float TextBase::preferredWidth() const {
    int lines;
    size_t widest;
    Measure(VisibleText(), lines, widest);
    return static_cast<float>(widest) * m_FontSize * k_Advance;
}

float TextBase::preferredHeight() const {
    // Without this, empty text would be one line tall, as Measure reports at least one line.
    if (m_Text.empty()) return 0.0f;
    int lines;
    size_t widest;
    Measure(VisibleText(), lines, widest);
    return static_cast<float>(lines) * m_FontSize * k_LineHeight;
}

Event<Object*>& RichText::textChanged() {
    // One event serves every rich text, so the argument tells listeners which one changed.
    static Event<Object*> event;
    return event;
}

void RichText::OnTextChanged() {
    textChanged().Invoke(this);
}

std::string RichText::VisibleText() const {
    std::string out;
    const std::string& s = text();
    out.reserve(s.size());
    // "<b>Hi</b>" becomes "Hi". A ">" outside a tag is kept, while an unclosed "<" hides
    // everything after it.
    bool inTag = false;
    for (char c : s) {
        if (c == '<')
            inTag = true;
        else if (c == '>' && inTag)
            inTag = false;
        else if (!inTag)
            out.push_back(c);
    }
    return out;
}

} // namespace engine
