/*
 * Flattens the UI hierarchy into one vertex list and a list of batches, then replays those batches
 * with GL. Build must run first: it walks the canvases through Visit, whose graphics pass through
 * Emit to Append, and puts screen batches before the ranges of the world canvases. Draw and
 * DrawWorldCanvas then replay their own ranges from one shared buffer, filled by whichever of them
 * first has something to draw. The stencil operation, level and colour switch are members that
 * Visit changes during the walk and Append copies into batches, so the order of those changes
 * decides what gets masked.
 */
#include "engine/window/UiRenderer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiParticleSystem.h"
#include "engine/window/TextRenderer.h"
#include "engine/window/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// UI geometry has v = 0 at the bottom while image rows start at the top, so v is flipped here for
// both programs. Positions arrive already in screen or world space; the matrix only projects them.
const char* const k_Vertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_Projection;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    gl_Position = u_Projection * vec4(a_Position, 1.0);
    v_Uv = vec2(a_Uv.x, 1.0 - a_Uv.y);
    v_Color = a_Color;
}
)";

// A mask's shape is where its sprite is not transparent: the rest of its quads is cut away.
const char* const k_Fragment = R"(#version 330 core
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_Texture;
uniform float u_AlphaCut;
out vec4 o_Color;
void main() {
    vec4 t = texture(u_Texture, v_Uv);
    if (t.a < u_AlphaCut) discard;
    o_Color = t * v_Color;
}
)";

// Images without a sprite draw plain white: no texture read per pixel for them.
const char* const k_PlainFragment = R"(#version 330 core
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() { o_Color = v_Color; }
)";

// A disabled clip means no limit, so the other one wins. Clips that do not meet stay enabled with
// a size of zero: x ranges 0..100 and 150..200 give a width of 0, which makes Emit draw nothing.
ScreenClip Intersect(const ScreenClip& a, const ScreenClip& b) {
    if (!a.enabled) return b;
    if (!b.enabled) return a;
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width);
    const int y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), true};
}

// The numbers of disabled clips are ignored, so leftovers in them cannot split a batch.
bool SameClip(const ScreenClip& a, const ScreenClip& b) {
    return a.enabled == b.enabled &&
           (!a.enabled || (a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height));
}

// The screen pixels a rectangle covers (its corners' bounds).
ScreenClip ClipOf(const RectTransform& rect) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // Both edges are rounded, not the width, so neighbouring rectangles meet on the same pixel:
    // 10.4 to 20.6 becomes 10 to 21, a width of 11, where rounding 10.2 would give 10.
    const int ix = static_cast<int>(std::lround(x0));
    const int iy = static_cast<int>(std::lround(y0));
    return {ix, iy, std::max(0, static_cast<int>(std::lround(x1)) - ix),
            std::max(0, static_cast<int>(std::lround(y1)) - iy), true};
}

// A rectangle mask's clip less its padding, the insets scaled to screen pixels.
ScreenClip Inset(const ScreenClip& clip, const RectMask2D& mask, const RectTransform& rect) {
    const Vector3 scale = rect.lossyScale();
    // A padding of 10 at scale 1.5 is 15 pixels. The absolute value keeps it an inset when the
    // rectangle is mirrored.
    const auto px = [](float v, float s) { return static_cast<int>(std::lround(v * std::fabs(s))); };
    const int left = px(mask.padding.x, scale.x), bottom = px(mask.padding.y, scale.y);
    const int right = px(mask.padding.z, scale.x), top = px(mask.padding.w, scale.y);
    return {clip.x + left, clip.y + bottom, std::max(0, clip.width - left - right),
            std::max(0, clip.height - bottom - top), clip.enabled};
}

// Picks the canvases that Build starts a walk from. Visit stops at nested ones by the same test,
// so a canvas is neither drawn twice nor lost between the two.
bool DrawsSeparately(const Canvas& canvas) {
    return canvas.isActiveAndEnabled() && canvas.renderMode() != RenderMode::WorldSpace &&
           (canvas.isRootCanvas() || canvas.overrideSorting());
}

bool IsWorldRoot(const Canvas& canvas) {
    return canvas.isActiveAndEnabled() && canvas.renderMode() == RenderMode::WorldSpace &&
           canvas.isRootCanvas();
}

// Canvas units per sprite pixel, so a sprite's border keeps its size on a canvas of any density.
float BorderScale(const Image& image, const Sprite& sprite) {
    // A sprite with 200 pixels per unit on a canvas with a reference of 100 gives 0.5, so a border
    // of 20 pixels takes 10 units. Values of zero or less fall back to 100, or to 1 for the
    // multiplier, which keeps the divisions defined.
    const Canvas* canvas = image.canvas();
    const float reference = canvas != nullptr ? canvas->referencePixelsPerUnit() : 100.0f;
    const float perUnit = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : 100.0f;
    const float multiplier = image.pixelsPerUnitMultiplier() > 0.0f ? image.pixelsPerUnitMultiplier() : 1.0f;
    return reference / perUnit / multiplier;
}

// Fits the sprite's proportions inside the rectangle and centres it along the axis with room to
// spare. A square sprite in 200 by 100 becomes 100 by 100, moved 50 to the right. Without a
// positive size on both sides there is no ratio, and the rectangle is returned unchanged.
Rect PreservedAspect(const Rect& rect, const Sprite& sprite) {
    if (sprite.size.x <= 0.0f || sprite.size.y <= 0.0f || rect.width() <= 0.0f || rect.height() <= 0.0f)
        return rect;
    const float aspect = sprite.size.x / sprite.size.y;
    if (rect.width() / rect.height() > aspect) {
        const float w = rect.height() * aspect;
        return Rect(rect.xMin() + (rect.width() - w) * 0.5f, rect.yMin(), w, rect.height());
    }
    const float h = rect.width() / aspect;
    return Rect(rect.xMin(), rect.yMin() + (rect.height() - h) * 0.5f, rect.width(), h);
}

} // namespace

UiRenderer::UiRenderer(TextureCache& textures, TextRenderer& texts)
    : m_Textures(textures), m_Texts(texts), m_Program(k_Vertex, k_Fragment),
      m_PlainProgram(k_Vertex, k_PlainFragment), m_Array(gl::NewVertexArray()), m_Buffer(gl::NewBuffer()) {
    // The vertex array remembers this buffer and layout, so later frames only refill the buffer.
    // The locations 0, 1 and 2 must match those in k_Vertex, and the offsets follow the Vertex
    // struct.
    glBindVertexArray(m_Array.get());
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer.get());
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
}

void UiRenderer::Build() {
    m_Vertices.clear();
    m_Batches.clear();
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::all()) {
        if (DrawsSeparately(*canvas)) canvases.push_back(canvas);
    }
    // Canvas::all() has no order of its own: equal sorting orders draw in creation order.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->EffectiveSortingOrder() != b->EffectiveSortingOrder()) {
            return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
        }
        return a->GetInstanceID() < b->GetInstanceID();
    });
    // The UI system has fitted the roots to the screen after LateUpdate.
    m_InWorld = false;
    m_TextScale = 1.0f;
    for (Canvas* canvas : canvases) {
        const Transform& t = canvas->transform();
        // Visit leaves out the canvas groups on a root object, so the alpha passed here has to
        // cover them already.
        Visit(t, {}, true, t.localToWorldMatrix(), CanvasGroup::EffectiveAlpha(t));
    }
    m_ScreenBatches = m_Batches.size();
    m_WorldCanvases.clear();
    // From here on Append keeps the depth of each corner and Visit clips rectangle masks through
    // the stencil.
    m_InWorld = true;
    for (Canvas* canvas : Canvas::all()) {
        if (!IsWorldRoot(*canvas)) continue;
        const Transform& t = canvas->transform();
        const Matrix4x4 world = t.localToWorldMatrix();
        // Texts get as many pixels as the canvas has units, whatever its size in the world.
        const float unit = world.MultiplyVector({1.0f, 0.0f, 0.0f}).magnitude();
        // If one canvas unit is 0.01 world units long, this is 100, and EmitText gets 0.01 * 100 =
        // 1 pixel per unit for an unscaled text. A canvas scaled to nothing falls back to 1.
        m_TextScale = unit > 0.0f ? 1.0f / unit : 1.0f;
        const size_t first = m_Batches.size();
        // A batch never spans two canvases: each is sorted on its own.
        m_Batches.push_back({});
        Visit(t, {}, true, world, CanvasGroup::EffectiveAlpha(t));
        Vector3 centre = t.position();
        if (const auto* rect = canvas->rectTransform()) {
            Vector3 corners[4];
            rect->GetWorldCorners(corners);
            // Corners 0 and 2 are opposite, so their mean is the middle of the rectangle, wherever
            // the transform's own position lies in it.
            centre = (corners[0] + corners[2]) * 0.5f;
        }
        // `first` is the index of the empty separating batch, so the canvas's own range starts one
        // after it and ends before the current size.
        m_WorldCanvases.push_back(
            {canvas, centre, canvas->sceneObject().layer(), first + 1, m_Batches.size()});
    }
    m_InWorld = false;
    // Tells Upload that the buffer no longer matches the vertex list.
    m_Uploaded = false;
}

// The walk carries each object's world matrix and canvas-group alpha down from its parent, so no
// graphic walks up the hierarchy for them.
void UiRenderer::Visit(const Transform& transform, ScreenClip clip, bool root, const Matrix4x4& world,
                       float alpha) {
    const SceneObject& object = transform.sceneObject();
    if (!object.activeInHierarchy()) return;
    const Mask* mask = nullptr;
    float groups = 1.0f;
    bool ignoresParents = false;
    // Components are read before anything is drawn, so a nested canvas with its own walk can end
    // this one without leaving half an object behind. If several masks are enabled, the last one
    // counts.
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (!root) {
            if (const auto* nested = dynamic_cast<const Canvas*>(&component);
                nested != nullptr && DrawsSeparately(*nested)) {
                return;
            }
        }
        if (auto* m = dynamic_cast<Mask*>(&component); m != nullptr && m->isActiveAndEnabled()) mask = m;
        if (const auto* g = dynamic_cast<const CanvasGroup*>(&component);
            !root && g != nullptr && g->isActiveAndEnabled()) {
            groups *= g->alpha();
            ignoresParents = ignoresParents || g->ignoreParentGroups();
        }
    }
    // With a parent alpha of 0.5 and an own group of 0.5 the result is 0.25, or 0.5 if the group
    // ignores its parents. One such group on the object is enough to drop the inherited alpha.
    if (!root) alpha = ignoresParents ? groups : alpha * groups;
    const Graphic* graphics[4];
    int graphicCount = 0;
    // Graphics draw in component order, and the walk takes at most four enabled ones per object.
    for (int i = 0; i < object.componentCount() && graphicCount < 4; ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(&object.GetComponentAt(i));
        if (graphic != nullptr && graphic->isActiveAndEnabled()) graphics[graphicCount++] = graphic;
    }
    // Children come after their parent's graphics in the vertex list and so appear on top of them.
    // They inherit the alpha as combined above.
    const auto visitChildren = [&](const ScreenClip& childClip) {
        for (const Transform* child : transform.children()) {
            const Matrix4x4 childWorld =
                world * Matrix4x4::TRS(child->localPosition(), child->localRotation(), child->localScale());
            Visit(*child, childClip, false, childWorld, alpha);
        }
    };
    // Only a mask with an enabled graphic has a shape to cut with; one without falls through to
    // clipping by its rectangle.
    const bool shaped =
        mask != nullptr && dynamic_cast<const RectMask2D*>(mask) == nullptr && graphicCount > 0;
    const auto* maskRect = mask != nullptr ? dynamic_cast<const RectTransform*>(&transform) : nullptr;
    // The shape goes into the stencil (and on screen when shown), the children are drawn inside it
    // (outside it when inverted), then the shape is taken out again for what follows.
    const auto clipThroughStencil = [&](auto&& drawShape, bool showShape, bool inverted) {
        // At level 0 the shape raises its pixels from 0 to 1, children are drawn where the stencil
        // is 1, and the second pass lowers those pixels to 0 again. A mask nested inside does the
        // same between 1 and 2. Inverted children keep testing for 0, which the shape's pixels no
        // longer hold.
        const int level = m_Level;
        m_Op = StencilOp::Write;
        m_Colour = showShape;
        drawShape();
        m_Op = StencilOp::Draw;
        m_Colour = true;
        m_Level = inverted ? level : level + 1;
        visitChildren(clip);
        // The level goes back before the shape is drawn again, because Erase looks for its batch's
        // level plus one; left raised, it would search for a value the shape never wrote.
        m_Level = level;
        m_Op = StencilOp::Erase;
        // Colour is off for this pass, otherwise a visible mask graphic would be blended a second
        // time.
        m_Colour = false;
        drawShape();
        m_Op = StencilOp::Draw;
        m_Colour = true;
    };
    if (shaped) {
        // Writing and erasing share this one function, so both passes cover the same pixels and
        // the stencil returns to its former values.
        const auto drawGraphics = [&] {
            for (int i = 0; i < graphicCount; ++i)
                Emit(*graphics[i], clip, world, alpha);
        };
        clipThroughStencil(drawGraphics, mask->showMaskGraphic, mask->inverted);
        return;
    }
    if (maskRect != nullptr && m_InWorld) {
        // A scissor is a screen rectangle, so on a world canvas the rectangle clips through the stencil.
        for (int i = 0; i < graphicCount; ++i)
            Emit(*graphics[i], clip, world, alpha);
        const auto* rectMask = dynamic_cast<const RectMask2D*>(mask);
        clipThroughStencil([&] { EmitMaskRect(*maskRect, rectMask, clip, world); }, false, false);
        return;
    }
    for (int i = 0; i < graphicCount; ++i)
        Emit(*graphics[i], clip, world, alpha);
    // The clip is narrowed only after the object's own graphics are emitted, so the mask limits
    // its children and not itself. Intersecting with the inherited clip means nested masks can
    // only reduce the area.
    if (maskRect != nullptr) {
        ScreenClip own = ClipOf(*maskRect);
        if (const auto* rectMask = dynamic_cast<const RectMask2D*>(mask))
            own = Inset(own, *rectMask, *maskRect);
        clip = Intersect(clip, own);
    }
    visitChildren(clip);
}

// Draws the rectangle less its padding as a shape for the stencil: a width of 100 with 10 on the
// left and 20 on the right leaves 70. Padding that uses up the rectangle produces no quad, so no
// pixel reaches the children's level and they stay hidden.
void UiRenderer::EmitMaskRect(const RectTransform& rect, const RectMask2D* rectMask, const ScreenClip& clip,
                              const Matrix4x4& world) {
    Rect area = rect.rect();
    if (rectMask != nullptr) {
        const Vector4& inset = rectMask->padding;
        area = Rect(area.xMin() + inset.x, area.yMin() + inset.y,
                    std::max(0.0f, area.width() - inset.x - inset.z),
                    std::max(0.0f, area.height() - inset.y - inset.w));
    }
    m_Scratch.clear();
    UiGeometry::Simple(area, Rect(0.0f, 0.0f, 1.0f, 1.0f), m_Scratch);
    Append(m_Textures.white().texture.get(), clip, world, m_Scratch, Color::white());
}

void UiRenderer::Emit(const Graphic& graphic, const ScreenClip& clip, const Matrix4x4& world, float alpha) {
    if (clip.enabled && (clip.width == 0 || clip.height == 0)) return;
    Color color = graphic.drawnColor();
    color.a *= alpha;
    // A mask's shape counts even where its colour is invisible.
    if (color.a <= 0.0f && m_Op == StencilOp::Draw) return;
    // The type decides how the corners are made; a graphic that is none of these adds nothing.
    // Particles take no matrix because their quads are already placed.
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        EmitImage(*image, color, clip, world);
    } else if (const auto* text = dynamic_cast<const TextBase*>(&graphic)) {
        EmitText(*text, color, clip, world);
    } else if (const auto* particles = dynamic_cast<const UiParticleSystem*>(&graphic)) {
        EmitParticles(*particles, color, clip);
    }
}

void UiRenderer::EmitImage(const Image& image, const Color& color, const ScreenClip& clip,
                           const Matrix4x4& world) {
    const RectTransform* rect = image.rectTransform();
    if (rect == nullptr) return;
    const Sprite* sprite = image.sprite().get();
    const GlImage& texture = m_Textures.ForSprite(sprite);
    Rect area = rect->rect();
    const Rect whole(0.0f, 0.0f, 1.0f, 1.0f);
    m_Scratch.clear();
    // Sliced and tiled images fill the whole rectangle by design of their geometry, so the aspect
    // applies only to the two types that stretch one picture.
    if (sprite != nullptr && image.preserveAspect() &&
        (image.type() == ImageType::Simple || image.type() == ImageType::Filled)) {
        area = PreservedAspect(area, *sprite);
    }
    switch (image.type()) {
    case ImageType::Sliced:
        if (sprite != nullptr && image.hasBorder()) {
            const float scale = BorderScale(image, *sprite);
            const Vector4 border = sprite->border * scale;
            // Texture borders are fractions of the sprite, 16 of 64 pixels being 0.25. They use
            // the unscaled border, since the scale changes only the size on the canvas.
            const Vector4 uvBorder{sprite->border.x / sprite->size.x, sprite->border.y / sprite->size.y,
                                   sprite->border.z / sprite->size.x, sprite->border.w / sprite->size.y};
            UiGeometry::Sliced(area, whole, border, uvBorder, image.fillCenter(), m_Scratch);
        } else {
            UiGeometry::Simple(area, whole, m_Scratch);
        }
        break;
    case ImageType::Tiled: {
        const float scale = sprite != nullptr ? BorderScale(image, *sprite) : 1.0f;
        // Without a sprite one tile is as large as the area, so it is covered exactly once.
        const Vector2 tile = sprite != nullptr ? sprite->size * scale : Vector2{area.width(), area.height()};
        UiGeometry::Tiled(area, tile, m_Scratch);
        break;
    }
    case ImageType::Filled:
        UiGeometry::Filled(area, whole, image.fillMethod(), image.fillOrigin(), image.fillAmount(),
                           image.fillClockwise(), m_Scratch);
        break;
    case ImageType::Simple:
        UiGeometry::Simple(area, whole, m_Scratch);
        break;
    }
    Append(texture.texture.get(), clip, world, m_Scratch, color);
}

void UiRenderer::EmitText(const TextBase& text, const Color& color, const ScreenClip& clip,
                          const Matrix4x4& world) {
    // Screen pixels per rectangle unit along x (canvas units on a world canvas).
    const float scale = world.MultiplyVector({1.0f, 0.0f, 0.0f}).magnitude() * m_TextScale;
    // The text is rasterised at the size it will have on screen, so a scaled object gets an image
    // with more pixels instead of a stretched one. The returned area is in the rectangle's space
    // and goes through the same matrix as other graphics.
    const TextRenderer::Placed placed = m_Texts.Render(text, scale);
    if (placed.image == nullptr) return;
    m_Scratch.clear();
    UiGeometry::Simple(placed.area, Rect(0.0f, 0.0f, 1.0f, 1.0f), m_Scratch);
    // The text's colours are in its image; only the alpha is left to the vertices.
    Append(placed.image->texture.get(), clip, world, m_Scratch, {1.0f, 1.0f, 1.0f, color.a});
}

void UiRenderer::EmitParticles(const UiParticleSystem& particles, const Color& color,
                               const ScreenClip& clip) {
    std::vector<UiParticleQuad> quads;
    particles.GetQuads(quads);
    m_Scratch.clear();
    const Rect whole(0.0f, 0.0f, 1.0f, 1.0f);
    // Each quad has its own colour and is appended alone; they still share a batch, because
    // texture, clip and stencil state stay the same through the loop.
    for (const UiParticleQuad& q : quads) {
        const float h = q.size * 0.5f;
        m_Scratch.clear();
        UiGeometry::Simple(Rect(q.center.x - h, q.center.y - h, q.size, q.size), whole, m_Scratch);
        // Quads are already in screen space; their own colour is already times the graphic's.
        Color c = q.color;
        // The division leaves only the canvas-group alpha: a drawn alpha of 0.5 under a group of
        // 0.5 arrives as 0.25, and 0.25 / 0.5 gives back 0.5. The lower bound avoids dividing by
        // zero.
        c.a *= color.a / std::max(particles.drawnColor().a, 1e-6f);
        Append(m_Textures.white().texture.get(), clip, Matrix4x4::identity(), m_Scratch, c);
        if (m_InWorld) break; // screen-space quads have no place on a world canvas
    }
}

void UiRenderer::Append(GLuint texture, const ScreenClip& clip, const Matrix4x4& toScreen,
                        const std::vector<UiCorner>& corners, const Color& color) {
    if (corners.empty()) return;
    // Only the last batch can be extended, since blending depends on draw order and reaching
    // further back would change what lies on top. Colour and matrix are baked into the vertices,
    // so graphics that differ only in those share a draw call.
    if (m_Batches.empty() || m_Batches.back().texture != texture || !SameClip(m_Batches.back().clip, clip) ||
        m_Batches.back().op != m_Op || m_Batches.back().level != m_Level ||
        m_Batches.back().colour != m_Colour) {
        m_Batches.push_back(
            {texture, clip, static_cast<GLint>(m_Vertices.size()), 0, m_Op, m_Level, m_Colour});
    }
    for (const UiCorner& corner : corners) {
        const Vector3 p = toScreen.MultiplyPoint3x4({corner.position.x, corner.position.y, 0.0f});
        // The screen projection passes z straight to clip space with its sign turned, so a depth
        // outside -1..1 would make the graphic vanish; screen canvases are flattened to avoid
        // that.
        const float z = m_InWorld ? p.z : 0.0f;
        m_Vertices.push_back({p.x, p.y, z, corner.uv.x, corner.uv.y, color.r, color.g, color.b, color.a});
    }
    m_Batches.back().count += static_cast<GLsizei>(corners.size());
}

int UiRenderer::drawCalls() const noexcept {
    return static_cast<int>(
        std::count_if(m_Batches.begin(), m_Batches.end(), [](const Batch& b) { return b.count > 0; }));
}

void UiRenderer::Upload() {
    // One upload serves every draw call until the next Build, for screen and world canvases alike.
    if (m_Uploaded) return;
    m_Uploaded = true;
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(Vertex)),
                 m_Vertices.data(), GL_STREAM_DRAW);
}

void UiRenderer::Draw(int screenWidth, int screenHeight) {
    // This comes before the early return so that unused text images are dropped even in a frame
    // without screen UI. Build has to run earlier in the frame, as it is what renders the texts in
    // use.
    m_Texts.EndFrame();
    // The matrix below maps pixel (0, 0) to the bottom-left of clip space and (width, height) to
    // the top-right: at a width of 1920, x = 960 gives 960 * 2 / 1920 - 1 = 0.
    if (m_ScreenBatches == 0) return;
    // clang-format off
    const float projection[16] = {2.0f / static_cast<float>(screenWidth), 0, 0, 0,
                                  0, 2.0f / static_cast<float>(screenHeight), 0, 0,
                                  0, 0, -1, 0,
                                  -1, -1, 0, 1};
    // clang-format on
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha is blended with a source factor of one so that coverage adds up properly: 0.5 drawn
    // over 0 leaves 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawBatches(0, m_ScreenBatches, projection);
}

// Draws one canvas from the last Build; the index must lie within that list and is not checked.
// The vertices are in world space, so the camera's matrix is all they need. Depth writing is still
// off on return, which a caller must undo before drawing anything that should write depth.
void UiRenderer::DrawWorldCanvas(size_t index, const Matrix4x4& viewProjection) {
    const WorldCanvas& canvas = m_WorldCanvases[index];
    // Depth-tested against the world, blended, writing no depth: the transparent queue's state.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawBatches(canvas.firstBatch, canvas.endBatch, viewProjection.data.data());
}

void UiRenderer::DrawBatches(size_t first, size_t end, const float* projection) {
    if (first >= end || m_Vertices.empty()) return;
    // Uniforms belong to a program, and batches switch between the two, so both get the matrix up
    // front.
    for (const GlProgram* program : {&m_Program, &m_PlainProgram}) {
        program->Use();
        glUniformMatrix4fv(program->Uniform("u_Projection"), 1, GL_FALSE, projection);
    }
    // Every tree starts with an empty stencil; its masks leave it empty again.
    glStencilMask(0xFF);
    // A clear is limited by the scissor rectangle, so a leftover one would keep old stencil values
    // outside it.
    glDisable(GL_SCISSOR_TEST);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glActiveTexture(GL_TEXTURE0);
    const GLuint white = m_Textures.white().texture.get();
    const GlProgram* current = nullptr;
    glBindVertexArray(m_Array.get());
    Upload();
    for (size_t i = first; i < end; ++i) {
        const Batch& batch = m_Batches[i];
        if (batch.count == 0) continue;
        if (batch.clip.enabled) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The white texture is recognised by its name, and its batches need no sampling or alpha
        // cut because each of its pixels is opaque.
        const GlProgram* program = batch.texture == white ? &m_PlainProgram : &m_Program;
        if (program != current) {
            program->Use();
            current = program;
        }
        switch (batch.op) {
        case StencilOp::Draw:
            glStencilFunc(GL_EQUAL, batch.level, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        case StencilOp::Write:
            // Testing for the level before raising it keeps overlapping quads of one shape from
            // counting twice: the second finds 1 instead of 0 and leaves the pixel alone.
            glStencilFunc(GL_EQUAL, batch.level, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
            break;
        case StencilOp::Erase:
            glStencilFunc(GL_EQUAL, batch.level + 1, 0xFF);
            // The stencil changes only where the depth test passes too. World canvases write no
            // depth between the two passes, so Erase reaches the same pixels that Write did.
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
            break;
        }
        const GLboolean colour = batch.colour ? GL_TRUE : GL_FALSE;
        glColorMask(colour, colour, colour, colour);
        // No alpha lies below -1, so ordinary drawing discards nothing, while mask shapes lose
        // pixels with an alpha under 0.01. The value stays in the program between batches and is
        // therefore set for each one.
        if (program == &m_Program)
            glUniform1f(m_Program.Uniform("u_AlphaCut"), batch.op == StencilOp::Draw ? -1.0f : 0.01f);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    // The last batch is often an Erase with colour off; left that way, later drawing and colour
    // clears would have no effect.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

} // namespace engine
