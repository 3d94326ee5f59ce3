#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "tests/support/WindowTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::windowtest {
namespace {

const Color k_Black{0, 0, 0, 1};
const Color k_Red{1, 0, 0, 1};
const Color k_Green{0, 1, 0, 1};
const Color k_White{1, 1, 1, 1};

// A rectangle centred at (x, y) of its parent's bottom-left corner.
RectTransform& Centred(Transform& parent, const std::string& name, float x, float y, float w, float h) {
    SceneObject& o = SceneObject::Create(name, &parent);
    auto* rect = o.AddComponent<RectTransform>();
    rect->anchorMin({0, 0});
    rect->anchorMax({0, 0});
    rect->sizeDelta({w, h});
    rect->anchoredPosition({x, y});
    return *rect;
}

Image& Fill(Transform& parent, const std::string& name, float x, float y, float w, float h, const Color& c) {
    auto* image = Centred(parent, name, x, y, w, h).sceneObject().AddComponent<Image>();
    image->color(c);
    return *image;
}

class Masks : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        SceneObject& root = SceneObject::Create("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        ui = &root.transform();
    }
    // A mask at (x, y), its shape a plain w x h rectangle (or `sprite`), hiding its own graphic.
    Mask& MakeMask(Transform& parent, const std::string& name, float x, float y, float w, float h,
                   Sprite* sprite = nullptr) {
        Image& shape = Fill(parent, name, x, y, w, h, k_White);
        if (sprite != nullptr) shape.sprite(Ref<Sprite>(sprite));
        auto* mask = shape.sceneObject().AddComponent<Mask>();
        mask->showMaskGraphic = false;
        return *mask;
    }
    void Render(FrameRenderer& renderer, const std::string& name) {
        m_World.Step();
        renderer.Render();
        std::string error;
        renderer.SavePng(std::filesystem::temp_directory_path() / ("zr-mask-" + name + ".png"), error);
    }
    Transform* ui = nullptr;
};

// A round sprite (transparent outside its circle) clips the picture under it to the circle.
TEST_F(Masks, SpriteMaskClipsToTheSpritesAlpha) {
    const std::filesystem::path content = m_World.dataPath() / "content";
    std::filesystem::create_directories(content / "ui");
    constexpr int k_Side = 64;
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, k_Side, k_Side, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(png, nullptr);
    for (int y = 0; y < k_Side; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(png->pixels) + y * png->pitch);
        for (int x = 0; x < k_Side; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - k_Side / 2.0f,
                        dy = static_cast<float>(y) + 0.5f - k_Side / 2.0f;
            const bool in = dx * dx + dy * dy <= (k_Side / 2.0f) * (k_Side / 2.0f);
            row[x] = SDL_MapRGBA(png->format, 255, 255, 255, in ? 255 : 0);
        }
    }
    ASSERT_EQ(IMG_SavePNG(png, (content / "ui" / "Round.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(png);
    DataAsset& asset = detail::AssetStore::Add(std::make_unique<Sprite>(), "ui/Round");
    detail::AssetStore::Enable(asset);

    Mask& mask = MakeMask(*ui, "Round", 200, 200, 200, 200, static_cast<Sprite*>(&asset));
    Fill(mask.transform(), "Picture", 100, 100, 300, 300, k_Red);
    FrameRenderer renderer(content);
    Render(renderer, "sprite");
    EXPECT_TRUE(Near(renderer.Pixel(200, 200), k_Red));   // centre
    EXPECT_TRUE(Near(renderer.Pixel(200, 292), k_Red));   // just inside the top of the circle
    EXPECT_TRUE(Near(renderer.Pixel(110, 110), k_Black)); // the rectangle's corner, outside the circle
    EXPECT_TRUE(Near(renderer.Pixel(50, 200), k_Black));  // outside the mask

    // Shown, the mask's own graphic draws under the picture, in its shape.
    mask.showMaskGraphic = true;
    Render(renderer, "sprite-shown");
    EXPECT_TRUE(Near(renderer.Pixel(200, 200), k_Red));
    EXPECT_TRUE(Near(renderer.Pixel(110, 110), k_Black));
}

// A mask turned 45 degrees clips to its turned square, not to its bounding box, and a mask inside
// it clips to both.
TEST_F(Masks, RotatedAndNestedMasksClipExactly) {
    Mask& turned = MakeMask(*ui, "Turned", 200, 200, 200, 200);
    turned.transform().localRotation(Quaternion::Euler(0, 0, 45));
    Fill(turned.transform(), "Red", 100, 100, 400, 400, k_Red);
    // The inner mask is not turned relative to the screen: a square half out of the turned one.
    Mask& inner = MakeMask(turned.transform(), "Inner", 100, 100, 120, 120);
    inner.transform().rotation(Quaternion::identity());
    inner.transform().position({200, 300, 0});
    Fill(inner.transform(), "Green", 60, 60, 400, 400, k_Green);
    Render(*m_Renderer, "rotated");
    EXPECT_TRUE(Near(At(200, 200), k_Red));
    EXPECT_TRUE(Near(At(200, 70), k_Red));    // along the vertical diagonal, inside the turned square
    EXPECT_TRUE(Near(At(110, 110), k_Black)); // in the bounding box, outside the turned square
    EXPECT_TRUE(Near(At(290, 290), k_Black));
    // The inner square sits at (200 +- 60, 300 +- 60) on screen, cut by the turned square's edges.
    EXPECT_TRUE(Near(At(200, 300), k_Green));
    EXPECT_TRUE(Near(At(250, 250), k_Green)); // inside both
    EXPECT_TRUE(Near(At(255, 355), k_Black)); // inside the inner square, outside the turned one
    EXPECT_TRUE(Near(At(275, 230), k_Red));   // inside the turned square, outside the inner one
}

// An inverted mask is a hole: what it holds shows everywhere but in its shape.
TEST_F(Masks, InvertedMaskShowsEverythingButItsShape) {
    Fill(*ui, "Behind", 200, 200, 400, 400, k_Green);
    Mask& hole = MakeMask(*ui, "Hole", 300, 100, 80, 60);
    hole.inverted = true;
    Fill(hole.transform(), "Cover", 40 - 100, 30 + 100, 400, 400, k_Red);
    Render(*m_Renderer, "inverted");
    EXPECT_TRUE(Near(At(300, 100), k_Green)); // the hole shows what is behind
    EXPECT_TRUE(Near(At(100, 300), k_Red));   // the cover everywhere else
    EXPECT_TRUE(Near(At(300, 140), k_Red));
    EXPECT_TRUE(Near(At(250, 100), k_Red));
    // Its rectangle no longer clips: a rectangle mask beside it still does (the scissor).
    RectTransform& clip = Centred(*ui, "Clip", 60, 340, 40, 40);
    clip.sceneObject().AddComponent<RectMask2D>();
    Fill(clip, "Inside", 20, 20, 200, 200, k_White);
    Render(*m_Renderer, "inverted-and-rect");
    EXPECT_TRUE(Near(At(60, 340), k_White));
    EXPECT_TRUE(Near(At(60, 300), k_Red));
}

} // namespace
} // namespace engine::windowtest
