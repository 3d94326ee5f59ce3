/*
 * Builds a small world, renders it through a window and compares pixels with the colours that the
 * geometry predicts. FixtureScene::SetUp places a camera, a cube and a canvas and draws a frame,
 * so a test can read that picture at once; after changing the scene it must draw again before
 * reading. Sample points are in pixels from the bottom-left corner, while the raw pixel buffer
 * starts with the top row. Light direction and fog switch are static state, so tests that change
 * them put them back. The last test uses the bare WindowFixture and a PNG it writes itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/window/WorldRenderer.h"
#include "tests/support/WindowTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::windowtest {
namespace {

const Color k_Sky{0.0f, 0.0f, 0.2f, 1.0f};
const Color k_Green{0.0f, 1.0f, 0.0f, 1.0f};
const Color k_Yellow{1.0f, 1.0f, 0.0f, 1.0f};

// A unit cube with a normal per face.
std::shared_ptr<Mesh> Cube() {
    auto mesh = std::make_shared<Mesh>("Cube");
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<int32_t> triangles;
    const Vector3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : axes) {
        // u must not be parallel to n, or the cross product would be zero: the two y faces take x,
        // the other four take y. Since u x v gives n again, all six faces wind the same way. For n
        // = (0, 0, -1), u is (0, 1, 0), v is (1, 0, 0) and the first corner is (-0.5, -0.5, -0.5).
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        const Vector3 v = Vector3::Cross(n, u);
        // Corners are not shared between faces, since each needs its own face's normal. base runs
        // 0, 4, ... 20, which ends at 24 vertices and 36 indices.
        const auto base = static_cast<int32_t>(vertices.size());
        for (const auto& [a, b] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
            vertices.push_back((n + u * a + v * b) * 0.5f);
            normals.push_back(n);
        }
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->vertices(vertices);
    mesh->normals(normals);
    mesh->triangles(triangles);
    return mesh;
}

// A child rectangle whose bottom-left corner sits at (x, y) of its parent's bottom-left corner.
RectTransform& Rect(Transform& parent, const std::string& name, float x, float y, float w, float h) {
    SceneObject& o = SceneObject::Create(name, &parent);
    auto* rect = o.AddComponent<RectTransform>();
    // With both anchors on the same point, sizeDelta is the plain size; the zero pivot makes
    // anchoredPosition the bottom-left corner.
    rect->anchorMin({0, 0});
    rect->anchorMax({0, 0});
    rect->pivot({0, 0});
    rect->sizeDelta({w, h});
    rect->anchoredPosition({x, y});
    return *rect;
}

Image& MakeImage(Transform& parent, const std::string& name, float x, float y, float w, float h,
                 const Color& color) {
    auto* image = Rect(parent, name, x, y, w, h).sceneObject().AddComponent<Image>();
    image->color(color);
    return *image;
}

// The fixture scene: a lit red cube in the middle of the world, and over it a sliced image, a bar
// filled to one half, a masked panel, a text, a half-transparent group and an image whose file is
// missing.
class FixtureScene : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // scene would be built on a half-made fixture.
        if (HasFatalFailure()) return;
        SceneObject& eye = SceneObject::Create("Camera");
        // The cube's near face, at z = -0.5, is 4.5 units away. With a half angle of 30 degrees it
        // covers about 38 pixels to each side of (200, 200), which leaves (200, 260) to the
        // background.
        eye.transform().position({0, 0, -5});
        auto* camera = eye.AddComponent<Camera>();
        camera->clearFlags(CameraClearFlags::SolidColor);
        camera->backgroundColor(k_Sky);

        SceneObject& cube = SceneObject::Create("Cube");
        cube.AddComponent<MeshFilter>()->sharedMesh = Cube();
        auto material = std::make_shared<Material>("Standard");
        material->SetVector("_Color", Vector4{1, 0, 0, 1});
        cube.AddComponent<MeshRenderer>()->sharedMaterial(material);

        SceneObject& root = SceneObject::Create("Canvas");
        root.AddComponent<RectTransform>();
        canvas = root.AddComponent<Canvas>();
        Transform& ui = root.transform();

        Sprite& framed = CreateAsset<Sprite>();
        framed.size = {100, 100};
        // The image covers x 20 to 120 and y 20 to 80, so borders of 20 leave a centre of x 40 to
        // 100 and y 40 to 60. With fillCenter off, what lies behind shows there.
        framed.border = {20, 20, 20, 20};
        Image& sliced = MakeImage(ui, "Sliced", 20, 20, 100, 60, k_Green);
        sliced.sprite(Ref<Sprite>(&framed));
        sliced.type(ImageType::Sliced);
        sliced.fillCenter(false);

        // The bar spans x 150 to 350, so half of it ends at 250; the test samples five pixels to
        // either side of that.
        Image& bar = MakeImage(ui, "Bar", 150, 20, 200, 30, k_Yellow);
        bar.type(ImageType::Filled);
        bar.fillMethod(FillMethod::Horizontal);
        bar.fillOrigin(0);
        bar.fillAmount(0.5f);

        RectTransform& panel = Rect(ui, "Panel", 20, 300, 80, 80);
        panel.sceneObject().AddComponent<RectMask2D>();
        // The content spans x 0 to 160 and y 280 to 380, the panel x 20 to 100 and y 300 to 380.
        // It sticks out left, right and below, but the top edges coincide, so there is nothing to
        // check above.
        MakeImage(panel, "Content", -20, -20, 160, 100, Color::white());

        RectTransform& label = Rect(ui, "Label", 150, 300, 220, 80);
        text = label.sceneObject().AddComponent<Text>();
        text->fontSize(40);
        text->text("Hello");
        text->color(Color::white());

        RectTransform& group = Rect(ui, "Group", 300, 150, 60, 40);
        // The alpha is set on the parent only; the image itself stays opaque white, so any
        // blending seen must come from the group.
        group.sceneObject().AddComponent<CanvasGroup>()->alpha(0.5f);
        MakeImage(group, "Faded", 0, 0, 60, 40, Color::white());

        auto missing = std::make_unique<Sprite>();
        // The store takes ownership and hands back the base type, hence the cast to Sprite below.
        // The path carries no extension; the expected warning names the file with .png.
        DataAsset& asset = detail::AssetStore::Add(std::move(missing), "ui/NoSuchImage");
        detail::AssetStore::Enable(asset);
        MakeImage(ui, "Missing", 300, 80, 40, 40, Color::white())
            .sprite(Ref<Sprite>(static_cast<Sprite*>(&asset)));
        Frame();
    }

    // The ranges are half-open. Row k_Size - 1 - y turns a height from the bottom into a buffer
    // row: in a 400-pixel window y = 0 is row 399. Pixels take four bytes, of which the first
    // three are compared. Needing all three above 200 counts white ink but not the red cube, the
    // green and yellow images or the sky.
    int BrightPixelsIn(int x0, int y0, int x1, int y1) const {
        const std::vector<std::uint8_t> pixels = m_Renderer->ReadPixels();
        int bright = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const size_t i = (static_cast<size_t>(k_Size - 1 - y) * k_Size + static_cast<size_t>(x)) * 4;
                if (pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] > 200) ++bright;
            }
        }
        return bright;
    }

    // Not owned: both point to components of the scene, set in SetUp for tests that change them.
    Canvas* canvas = nullptr;
    Text* text = nullptr;
};

TEST_F(FixtureScene, CubeIsLitByTheDirectionalLight) {
    // The face towards the camera, with the light straight onto it, then from behind.
    WorldRenderer::s_LightDirection = {0, 0, 1};
    // Only the light changes, so a render without a world step is enough. The colour is copied out
    // before the next render replaces the picture.
    m_Renderer->Render();
    const Color lit = At(200, 200);
    WorldRenderer::s_LightDirection = {0, 0, -1};
    m_Renderer->Render();
    const Color unlit = At(200, 200);
    // Puts the static direction back for other tests. Nothing is drawn after this, so the
    // background check below still reads the second picture.
    WorldRenderer::s_LightDirection = {-0.4f, -0.8f, 0.45f};
    EXPECT_TRUE(Near(lit, {1.0f, 0.0f, 0.0f}));
    // Only the ambient light (0.2 grey) reaches a face turned from the light.
    EXPECT_TRUE(Near(unlit, {0.2f, 0.0f, 0.0f}));
    // Beside the cube the camera's background shows.
    EXPECT_TRUE(Near(At(200, 260), k_Sky));
}

TEST_F(FixtureScene, SlicedImageDrawsItsBorderAndLeavesOutTheCentre) {
    EXPECT_TRUE(Near(At(25, 50), k_Green));  // left edge
    EXPECT_TRUE(Near(At(115, 50), k_Green)); // right edge
    EXPECT_TRUE(Near(At(70, 25), k_Green));  // bottom edge
    EXPECT_TRUE(Near(At(70, 75), k_Green));  // top edge
    EXPECT_TRUE(Near(At(70, 50), k_Sky));    // the centre is not filled
    EXPECT_TRUE(Near(At(130, 50), k_Sky));   // outside
}

TEST_F(FixtureScene, BarFilledToOneHalfCoversItsLeftHalf) {
    EXPECT_TRUE(Near(At(160, 35), k_Yellow));
    EXPECT_TRUE(Near(At(245, 35), k_Yellow));
    EXPECT_TRUE(Near(At(255, 35), k_Sky));
    EXPECT_TRUE(Near(At(340, 35), k_Sky));
}

TEST_F(FixtureScene, MaskedPanelShowsItsContentOnlyInsideIt) {
    EXPECT_TRUE(Near(At(60, 340), Color::white()));
    EXPECT_TRUE(Near(At(10, 340), k_Sky));  // content sticks out left of the panel
    EXPECT_TRUE(Near(At(130, 340), k_Sky)); // and right of it
    EXPECT_TRUE(Near(At(60, 290), k_Sky));  // and below it
}

TEST_F(FixtureScene, TextDrawsGlyphsInItsRectangle) {
    const int drawn = BrightPixelsIn(150, 300, 370, 380);
    // Some of the rectangle is ink, most is not.
    EXPECT_GT(drawn, 200);
    // The rectangle holds 17600 pixels, so the limit is 8800; a solid white block would fail it.
    EXPECT_LT(drawn, 220 * 80 / 2);
    text->text("");
    Frame();
    EXPECT_EQ(BrightPixelsIn(150, 300, 370, 380), 0);
}

// Two bars side by side, the second raised by <voffset>: its ink sits that much higher.
TEST_F(FixtureScene, VOffsetRaisesItsRunAboveTheLine) {
    // The rectangle covers x 20 to 280 and y 100 to 280, clear of the scene's other white items,
    // so the bright pixels found in it are this text. Its height leaves room for size 40 raised by
    // 60.
    RectTransform& label = Rect(canvas->transform(), "Raised", 20, 100, 260, 180);
    auto* rich = label.sceneObject().AddComponent<RichText>();
    rich->fontSize(40);
    rich->color(Color::white());
    rich->alignment(TextAlignment::LowerLeft);
    rich->text("I   <voffset=60>I</voffset>");
    Frame();
    const std::vector<std::uint8_t> pixels = m_Renderer->ReadPixels();
    // The mean height of the ink left and right of the gap between the glyphs.
    auto meanInkY = [&](int x0, int x1) {
        double sum = 0.0;
        int count = 0;
        for (int y = 100; y < 280; ++y) {
            for (int x = x0; x < x1; ++x) {
                const size_t i = (static_cast<size_t>(k_Size - 1 - y) * k_Size + static_cast<size_t>(x)) * 4;
                if (pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] > 200) {
                    sum += y;
                    ++count;
                }
            }
        }
        // -1 marks a range without ink. The ASSERTs below stop on it; otherwise two empty ranges
        // would give a difference of 0 that looks like a measurement.
        return count > 0 ? sum / count : -1.0;
    };
    const double first = meanInkY(20, 50);
    const double second = meanInkY(50, 280);
    ASSERT_GT(first, 0.0);
    ASSERT_GT(second, 0.0);
    // Both runs draw the same glyph at the same size, so its shape cancels out and only the offset
    // remains.
    EXPECT_NEAR(second - first, 60.0, 3.0);
}

TEST_F(FixtureScene, CanvasGroupAlphaBlendsOverTheBackground) {
    // Half white over half sky: red and green are 0.5, blue is 0.5 + 0.5 * 0.2 = 0.6.
    const Color expected{0.5f, 0.5f, 0.5f * 1.0f + 0.5f * k_Sky.b};
    EXPECT_TRUE(Near(At(330, 170), expected));
}

TEST_F(FixtureScene, MissingImageDrawsAPlaceholderAndIsReportedOnce) {
    int magenta = 0;
    // Samples 18 x 18 points, two pixels in from the edges. One magenta hit is enough, so the
    // placeholder need not be a solid block.
    for (int y = 82; y < 118; y += 2) {
        for (int x = 302; x < 338; x += 2) {
            const Color c = At(x, y);
            if (c.r > 0.9f && c.g < 0.1f && c.b > 0.9f) ++magenta;
        }
    }
    EXPECT_GT(magenta, 0);
    // SetUp has already drawn the image once; two more frames must not add a second warning.
    Frame();
    Frame();
    const std::vector<std::string> warnings = m_World.log().Texts(LogLevel::Warning);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) {
                                return w.find("NoSuchImage.png cannot be read") != std::string::npos;
                            }),
              1);
}

TEST_F(FixtureScene, HigherSortingOrderCanvasDrawsOnTop) {
    SceneObject& top = SceneObject::Create("Top");
    top.AddComponent<RectTransform>();
    top.AddComponent<Canvas>()->sortingOrder(5);
    // Has the bar's exact rectangle, so the bar shows only if its own canvas is drawn later: order
    // 0 loses to 5, then 10 beats it.
    MakeImage(top.transform(), "Cover", 150, 20, 200, 30, Color::black());
    canvas->sortingOrder(0);
    Frame();
    EXPECT_TRUE(Near(At(160, 35), Color::black()));
    canvas->sortingOrder(10);
    Frame();
    EXPECT_TRUE(Near(At(160, 35), k_Yellow));
}

TEST_F(FixtureScene, LinearFogMixesTheFogColourInByDistance) {
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = Color::white();
    // The share kept is (10 - 4.5) / (10 - 0) = 0.55; white fog supplies the other 0.45 in green
    // and blue.
    RenderSettings::fogStartDistance = 0.0f;
    RenderSettings::fogEndDistance = 10.0f;
    WorldRenderer::s_LightDirection = {0, 0, 1};
    m_Renderer->Render();
    WorldRenderer::s_LightDirection = {-0.4f, -0.8f, 0.45f};
    // The face 4.5 units away keeps 55 % of its own colour.
    EXPECT_TRUE(Near(At(200, 200), {1.0f, 0.45f, 0.45f}));
    RenderSettings::fog = false;
}

TEST_F(FixtureScene, LinesAndParticlesDrawInTheirColours) {
    const Color cyan{0.0f, 1.0f, 1.0f, 1.0f};
    auto* line = SceneObject::Create("Line").AddComponent<LineRenderer>();
    line->SetPositions({{-2.0f, -1.5f, 0.0f}, {2.0f, -1.5f, 0.0f}});
    // At 5 units the half height is about 2.89 units for 200 pixels, so one unit is about 69
    // pixels. The line is about 21 pixels thick around y = 96, and y = 130 lies between it and the
    // cube.
    line->startWidth = line->endWidth = 0.3f;
    line->startColor = line->endColor = cyan;

    auto* particles = SceneObject::Create("Sparks").AddComponent<ParticleSystem>();
    // With automatic play and emission off, the one emitted spark is the only particle. Zero
    // velocity and a long lifetime keep it in place for the frame.
    particles->main.playOnAwake = false;
    particles->emission.enabled = false;
    EmitParams spark;
    spark.position = Vector3{-1.5f, 1.0f, 0.0f};
    spark.velocity = Vector3{};
    spark.startSize = 0.5f;
    spark.startLifetime = 100.0f;
    spark.startColor = k_Yellow;
    particles->Emit(spark, 1);
    Frame();
    // y = -1.5 at 5 units: 1.5 / tan(30 deg) / 5 of the half height below the centre.
    EXPECT_TRUE(Near(At(200, 96), cyan));
    EXPECT_TRUE(Near(At(200, 130), k_Sky));
    // x = -1.5 gives 200 - 104 = 96 and y = 1 gives 200 + 69 = 269. The spark is about 35 pixels
    // wide, so x = 60 is outside it.
    EXPECT_TRUE(Near(At(96, 269), k_Yellow));
    EXPECT_TRUE(Near(At(60, 269), k_Sky));
}

using SpriteImages = WindowFixture;

TEST_F(SpriteImages, PngBesideTheSpriteAssetDrawsTheRightWayUp) {
    // A 2 x 2 image: red and green on top, blue and white below.
    const std::filesystem::path content = m_World.dataPath() / "content";
    std::filesystem::create_directories(content / "ui");
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(png, nullptr);
    const Uint32 texels[4] = {
        SDL_MapRGBA(png->format, 255, 0, 0, 255), SDL_MapRGBA(png->format, 0, 255, 0, 255),
        SDL_MapRGBA(png->format, 0, 0, 255, 255), SDL_MapRGBA(png->format, 255, 255, 255, 255)};
    for (int i = 0; i < 4; ++i) {
        // pitch counts bytes, so the row is found through a byte pointer before the cast to
        // texels. i = 2 is row 1, column 0: blue.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(png->pixels) + (i / 2) * png->pitch);
        row[i % 2] = texels[i];
    }
    ASSERT_EQ(IMG_SavePNG(png, (content / "ui" / "Quad.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(png);

    DataAsset& asset = detail::AssetStore::Add(std::make_unique<Sprite>(), "ui/Quad");
    detail::AssetStore::Enable(asset);
    SceneObject& root = SceneObject::Create("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    MakeImage(root.transform(), "Picture", 0, 0, 100, 100, Color::white())
        .sprite(Ref<Sprite>(static_cast<Sprite*>(&asset)));
    m_World.Step();
    // This renderer gets the temporary content folder as its root, under which the asset path
    // ui/Quad leads to the PNG saved above.
    FrameRenderer renderer(content);
    renderer.Render();
    // Each texel covers 50 x 50 pixels and is sampled at its middle, away from the seams. The
    // file's first row must appear at the top, y = 75.
    EXPECT_TRUE(Near(renderer.Pixel(25, 75), {1, 0, 0}));
    EXPECT_TRUE(Near(renderer.Pixel(75, 75), {0, 1, 0}));
    EXPECT_TRUE(Near(renderer.Pixel(25, 25), {0, 0, 1}));
    EXPECT_TRUE(Near(renderer.Pixel(75, 25), {1, 1, 1}));
    EXPECT_TRUE(m_World.log().Texts(LogLevel::Warning).empty());
}

} // namespace
} // namespace engine::windowtest
