#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/tween/TweenMath.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystems.h"

namespace engine {

Graphic::~Graphic() {
    if (fade_) fade_->Kill();
}

void Graphic::Awake() { EnsureUiSystems(); }

void Graphic::color(const Color& c) {
    color_ = c;
    SetVerticesDirty();
}

Color Graphic::drawnColor() const { return color_ * tint_; }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (fade_) fade_->Kill();
    fade_.reset();
    if (!useRGB && !useAlpha) return;
    Color end = target;
    if (!useRGB) end = Color(tint_.r, tint_.g, tint_.b, target.a);
    if (!useAlpha) end.a = tint_.a;
    if (duration <= 0.0f) {
        tint_ = end;
        return;
    }
    auto life = LifeToken();
    auto t = Tweens::To([this] { return tint_; }, [this](const Color& c) { tint_ = c; }, end, duration);
    t->SetEase(Ease::Linear).SetUpdate(ignoreTimeScale);
    t->SetTarget(TweenTarget{&tint_, [life] { return !life.expired(); }});
    fade_ = t;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color(tint_.r, tint_.g, tint_.b, alpha), duration, ignoreTimeScale, true, false);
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
    const Vector4& p = raycastPadding_;
    return local.x >= mn.x + p.x && local.y >= mn.y + p.y && local.x <= mn.x + size.x - p.z &&
           local.y <= mn.y + size.y - p.w;
}

void Image::fillAmount(float f) {
    fillAmount_ = std::clamp(f, 0.0f, 1.0f);
    SetVerticesDirty();
}

bool Image::hasBorder() const {
    if (!sprite_) return false;
    const Vector4& b = sprite_->border;
    return b.x > 0.0f || b.y > 0.0f || b.z > 0.0f || b.w > 0.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    rt->anchorMax(rt->anchorMin());
    rt->sizeDelta(sprite_->size);
}

void TextBase::text(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    SetVerticesDirty();
    OnTextChanged();
}

namespace {

// Lines of visible text and the widest line's character count.
void Measure(const std::string& visible, int& lines, size_t& widest) {
    lines = 1;
    widest = 0;
    size_t current = 0;
    for (size_t i = 0; i < visible.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(visible[i]);
        if (c == '\n') {
            ++lines;
            widest = std::max(widest, current);
            current = 0;
        } else if ((c & 0xC0) != 0x80) {  // count code points, not UTF-8 continuation bytes
            ++current;
        }
    }
    widest = std::max(widest, current);
}

}  // namespace

float TextBase::preferredWidth() const {
    int lines;
    size_t widest;
    Measure(VisibleText(), lines, widest);
    return static_cast<float>(widest) * fontSize_ * kAdvance;
}

float TextBase::preferredHeight() const {
    if (text_.empty()) return 0.0f;
    int lines;
    size_t widest;
    Measure(VisibleText(), lines, widest);
    return static_cast<float>(lines) * fontSize_ * kLineHeight;
}

Event<Object*>& RichText::textChanged() {
    static Event<Object*> event;
    return event;
}

void RichText::OnTextChanged() { textChanged().Invoke(this); }

std::string RichText::VisibleText() const {
    std::string out;
    const std::string& s = text();
    out.reserve(s.size());
    bool inTag = false;
    for (char c : s) {
        if (c == '<') inTag = true;
        else if (c == '>' && inTag) inTag = false;
        else if (!inTag) out.push_back(c);
    }
    return out;
}

}  // namespace engine
