// The auto-play's four pictures, taken as `zr --autoplay --screenshot-at ...` takes them (a hidden
// window on a virtual X server), checked at sample points found in the scene as it was drawn: where
// the hero and the cubes of its stack stand (projected through the camera), the shop's card frames, an
// enemy health bar's fill. The expected colours come from the content (materials, images, sprites),
// through the renderer's own shading rule, so a change of colours in the content needs no change here.
#include "game/AutoPlayPictures.h"
#include "game/AutoPlay.h"
#include "game/GameTypes.h"
#include "levels/GameController.h"
#include "levels/ZR_LevelController.h"
#include "levels/characters/Character.h"
#include "levels/characters/Player.h"
#include "levels/feedback/UIManager.h"
#include "levels/perks/PerkUI.h"
#include "levels/runner/Cube.h"
#include "levels/runner/CubeStackManager.h"
#include "levels/runner/SurferCharacterController.h"
#include "levels/screens/EndScreens.h"
#include "rpg/feedback/HealthBar.h"
#include "tests/support/TempFolderTestSupport.h"
#include "tests/support/XvfbServerTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParentConstraint.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/InputSystem.h"
#include "engine/player/ContentLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystems.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystems.h"
#include "engine/window/FrameRenderer.h"
#include "engine/window/WindowBackend.h"
#include "engine/window/WorldRenderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Goes two folders up from the test data: "/x/tests/data" leads to "/x/assets". The macro must
// have no trailing slash, because parent_path would then drop only the slash and the result would
// be one level too deep.
const std::filesystem::path k_Assets =
    std::filesystem::path(ZR_TEST_DATA_DIR).parent_path().parent_path() / "assets";

// Allowed difference per colour channel, on a scale of 0 to 1: about 17 steps of an 8-bit channel.
constexpr float k_Tolerance = 0.07f;

// Text for the failure messages; alpha is left out because the comparisons do not use it.
std::string Describe(const Color& c) {
    std::ostringstream text;
    text << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    return text.str();
}

// What the world renderer makes of a surface of colour `c`: unlit it is `c`; lit it is
// c x (ambient + light x d) for a diffuse term d in [0, 1]; then mixed towards the fog colour by the
// fog factor at the surface's distance (searched around the one at the straight-line distance, as the
// renderer measures along the view).
bool Shades(const Color& pixel, const Color& c, bool lit, float distance) {
    // The share of the surface's own colour that is left: 1 is no fog, 0 is fog colour only.
    float fog = 1.0f;
    if (engine::RenderSettings::fog) {
        const float start = engine::RenderSettings::fogStartDistance;
        const float end = engine::RenderSettings::fogEndDistance;
        const float density = engine::RenderSettings::fogDensity;
        switch (static_cast<int>(engine::RenderSettings::fogMode)) {
        case 1:
            // Linear fog: with start 10 and end 50, a distance of 20 gives 30 / 40 = 0.75. The
            // small minimum keeps the division valid when start and end are equal.
            fog = std::clamp((end - distance) / std::max(end - start, 1e-5f), 0.0f, 1.0f);
            break;
        case 2:
            fog = std::exp(-density * distance);
            break;
        default:
            // Squared exponential fog, also used for any mode other than 1 and 2. With density
            // 0.02 and distance 100 the product is 2, so e^-4 or about 0.02 is left, where case 2
            // would leave e^-2 or about 0.14.
            fog = std::exp(-(density * distance) * (density * distance));
            break;
        }
    }
    // Fog, ambient and light are read from the live settings, so the comparison has to happen
    // while the pictured scene is still the current one.
    const Color fogColor = engine::RenderSettings::fogColor;
    const Color ambient = engine::RenderSettings::ambientLight;
    const Color light = engine::WorldRenderer::s_LightColor;
    // Tries fog factors up to 0.1 either side in steps of 0.02, kept within 0 and 1: 0.75 is
    // searched from 0.65 to 0.85. The extra 1e-4 keeps the last step from being lost to rounding.
    for (float f = std::max(0.0f, fog - 0.1f); f <= std::min(1.0f, fog + 0.1f) + 1e-4f; f += 0.02f) {
        // A lit surface tries 51 diffuse terms from 0 to 1, since the angle to the light is not
        // worked out here. An unlit one needs a single pass, as its colour does not depend on d.
        for (int step = 0; step <= (lit ? 50 : 0); ++step) {
            const float d = static_cast<float>(step) / 50.0f;
            // The shaded value is capped at 1 before the fog is mixed in. With base 0.8, ambient
            // 0.4, light 1 and d 0.5 it is 0.72; a fog factor of 0.75 towards a haze of 0.2 then
            // gives 0.2 + 0.52 * 0.75 = 0.59.
            auto channel = [&](float base, float amb, float sun, float haze) {
                const float shaded = lit ? base * (amb + sun * d) : base;
                return haze + (std::min(shaded, 1.0f) - haze) * f;
            };
            // The three channels must agree for the same d and f. Matching them one by one would
            // accept colours that no single lighting can produce.
            const bool near =
                std::abs(pixel.r - channel(c.r, ambient.r, light.r, fogColor.r)) <= k_Tolerance &&
                std::abs(pixel.g - channel(c.g, ambient.g, light.g, fogColor.g)) <= k_Tolerance &&
                std::abs(pixel.b - channel(c.b, ambient.b, light.b, fogColor.b)) <= k_Tolerance;
            if (near) return true;
        }
    }
    return false;
}

// Returns the material's "_Color" and always sets `lit`, which is true unless the shader name
// contains "Unlit". A renderer with no material counts as lit and white, and a material without
// "_Color" as white.
Color MaterialColor(const engine::Renderer& renderer, bool& lit) {
    const engine::Material* material = renderer.sharedMaterial().get();
    lit = material == nullptr || material->shaderName().find("Unlit") == std::string::npos;
    if (material == nullptr || !material->Has("_Color")) return Color::white();
    const engine::Vector4 v = material->GetVector("_Color");
    return {v.x, v.y, v.z, v.w};
}

// The texel of a sprite's image at (u, v) from its bottom-left, as the renderer draws it: white with no
// image, the file's pixel, or the magenta and black squares of a missing file (both are accepted then).
std::vector<Color> Texels(const engine::Sprite* sprite, float u, float v) {
    if (sprite == nullptr || sprite->assetPath().empty()) return {Color::white()};
    const std::filesystem::path file = k_Assets / (sprite->assetPath() + ".png");
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return {Color{1, 0, 1, 1}, Color{0, 0, 0, 1}};
    // Converted to a fixed layout of four bytes in the order r, g, b, a, so that the reads below
    // hold for any PNG format.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // At u = 1 the product is the width itself, one past the last column, so it is clamped to w -
    // 1.
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(rgba->w)), 0, rgba->w - 1);
    // Image rows run from the top while v runs from the bottom: v = 0.75 in an image 100 high is
    // row 25.
    const int y = std::clamp(static_cast<int>((1.0f - v) * static_cast<float>(rgba->h)), 0, rgba->h - 1);
    // Rows are stepped by pitch, the row length in bytes, which may be larger than the width times
    // 4.
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const Color texel{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    SDL_FreeSurface(rgba);
    return {texel};
}

// Multiplies the alphas of the canvas groups from the control up to the root: groups of 0.5 and
// 0.8 give 0.4. Without any group the result is 1.
float GroupAlpha(const engine::Component& control) {
    float alpha = 1.0f;
    for (const engine::Transform* t = &control.transform(); t != nullptr; t = t->parent()) {
        const auto* group = t->sceneObject().GetComponent<engine::CanvasGroup>();
        if (group == nullptr) continue;
        alpha *= group->alpha();
        // Tested after the multiplication, so a group that ignores its parents still counts with
        // its own alpha and only those above it are left out.
        if (group->ignoreParentGroups()) break;
    }
    return alpha;
}

// The screen point at (u, v) of a UI rectangle (from its bottom-left corner), for screen and world canvases.
std::optional<Vector2> ScreenPointOf(const engine::Component& control, float u, float v) {
    // The control needs a rectangle of its own and a canvas on itself or above it; otherwise there
    // is no point to give, which the callers treat as a failed sample.
    const auto* rect = control.sceneObject().GetComponent<engine::RectTransform>();
    auto* canvas = control.sceneObject().GetComponentInParent<engine::Canvas>();
    if (rect == nullptr || canvas == nullptr) return std::nullopt;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 3 are the bottom edge and 1 and 2 the top edge, both from left to right. Going
    // along the edges by u and then between them by v stays correct for a rotated or scaled
    // rectangle.
    const Vector3 bottom = corners[0] + (corners[3] - corners[0]) * u;
    const Vector3 top = corners[1] + (corners[2] - corners[1]) * u;
    const Vector3 world = bottom + (top - bottom) * v;
    // The root canvas decides how the point is projected, not the nearest one, which may be nested
    // inside it.
    if (canvas->rootCanvas().renderMode() == engine::RenderMode::WorldSpace) {
        const engine::Camera* camera = engine::Camera::main();
        if (camera == nullptr) return std::nullopt;
        const Vector3 p = camera->WorldToScreenPoint(world);
        return Vector2{p.x, p.y};
    }
    return engine::RectTransformUtility::WorldToScreenPoint(
        engine::RectTransformUtility::EventCamera(*canvas), world);
}

// One checked sample: what, where and whether it matched.
struct Sample {
    std::string what;
    // False until a comparison succeeds, so a sample that could not be taken counts as a failure.
    bool matched = false;
    // Continues the sentence begun by `what`, since the two are printed one after the other: "the
    // hero is off the screen".
    std::string detail;
};

// Plays the game against a hidden window and checks each picture from inside the picture callback,
// while the scene is still live. The check methods add their pixel comparisons to m_Samples, and
// the test judges them after the run, so one wrong colour does not hide the others. A failed
// ASSERT in a check method leaves only that method; the run goes on.
class AutoPlayPictures : public ::testing::Test {
protected:
    // The X server has to be up before the window backend opens on it, and the types and systems
    // are registered before the content is installed. A failed ASSERT here makes gtest skip the
    // test body.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_Xvfb.Start(error)) << error;
        RegisterGameTypes();
        InstallPresentationSystems();
        engine::InstallContent(k_Assets);
        // Neither a shown window nor headless: frames have to be drawn for their pixels to be read
        // back.
        m_Options.window = false;
        m_Options.headless = false;
        m_Options.windowInput = false;
        m_Options.logLevel = engine::LogLevel::Warning;
        // Keeps the data of the run inside the temporary folder.
        m_Options.dataDir = (m_Work.path() / "data").string();
        m_Backend = engine::WindowBackend::Open(m_Options, k_Assets, error);
        ASSERT_TRUE(m_Backend) << error;
    }

    // Reads the pixel that contains the point, by cutting off the fractions. Callers check
    // OnScreen first. The y is passed on without a flip, so Pixel and the projections must count
    // rows from the same edge.
    Color At(const Vector2& point) const {
        return m_Backend->renderer().Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    bool OnScreen(const Vector2& p) const {
        // The far edges are excluded: at a width of 1280, x = 1279.9 is pixel 1279 and 1280 is
        // outside. Negative values have to be refused here, because -0.5 would be cut to pixel 0.
        return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(m_Backend->renderer().width()) &&
               p.y < static_cast<float>(m_Backend->renderer().height());
    }

    // A mesh renderer's middle, as the world renderer shades its material there.
    void CheckSurface(const std::string& what, const engine::Renderer& renderer) {
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const Vector3 middle = renderer.bounds().center();
        const Vector3 p = camera->WorldToScreenPoint(middle);
        Sample sample{what, false, ""};
        bool lit = true;
        const Color expected = MaterialColor(renderer, lit);
        const Vector2 point{p.x, p.y};
        // A point with z of 0 or less is not in front of the camera, yet its x and y could still
        // fall within the picture.
        if (p.z <= 0 || !OnScreen(point)) {
            sample.detail = "is off the screen";
        } else {
            const Color seen = At(point);
            sample.matched =
                Shades(seen, expected, lit, (middle - camera->transform().position()).magnitude());
            sample.detail = "at (" + std::to_string(static_cast<int>(p.x)) + ", " +
                            std::to_string(static_cast<int>(p.y)) + ") is " + Describe(seen) +
                            ", its material " + Describe(expected);
        }
        // Added on either branch, so a surface off the screen fails the test instead of dropping
        // out of it.
        m_Samples.push_back(sample);
    }

    // An opaque UI image at (u, v) of its rectangle: its colour times its sprite's texel there.
    void CheckImage(const std::string& what, const engine::Image& image, float u, float v) {
        Sample sample{what, false, ""};
        const auto point = ScreenPointOf(image, u, v);
        const Color tint = image.drawnColor();
        // Opacity is the image's own alpha times that of its canvas groups. Below 0.99 the
        // background would show through, and the pixel could not be predicted from tint and texel
        // alone.
        const float alpha = tint.a * GroupAlpha(image);
        if (!point || !OnScreen(*point)) {
            sample.detail = "is off the screen";
        } else if (alpha < 0.99f) {
            sample.detail = "is not opaque (colour alpha " + std::to_string(tint.a) + ", groups " +
                            std::to_string(GroupAlpha(image)) + ")";
        } else {
            const Color seen = At(*point);
            std::string expected;
            // There can be two candidates, for a missing file; matching either is enough, and the
            // message lists both.
            for (const Color& texel : Texels(image.sprite().get(), u, v)) {
                // Tint and texel multiply per channel: 0.5 times 0.8 gives 0.4.
                const Color c{tint.r * texel.r, tint.g * texel.g, tint.b * texel.b, 1};
                expected += (expected.empty() ? "" : " or ") + Describe(c);
                sample.matched = sample.matched || (std::abs(seen.r - c.r) <= k_Tolerance &&
                                                    std::abs(seen.g - c.g) <= k_Tolerance &&
                                                    std::abs(seen.b - c.b) <= k_Tolerance);
            }
            sample.detail = "at (" + std::to_string(static_cast<int>(point->x)) + ", " +
                            std::to_string(static_cast<int>(point->y)) + ") is " + Describe(seen) +
                            ", expected " + expected;
        }
        m_Samples.push_back(sample);
    }

    // Samples the first mesh of the hero's model and then each cube of the stack. It stops at the
    // first missing object, since the later steps dereference it.
    void Runner() {
        const GameController* game = GameController::Instance();
        ZR_LevelController* level = game != nullptr ? game->LevelController() : nullptr;
        ASSERT_NE(level, nullptr);
        const ::Player* hero = level->Player();
        ASSERT_NE(hero, nullptr);
        const engine::Transform* model = hero->surferCharacterController->characterTransform();
        ASSERT_NE(model, nullptr);
        const auto meshes = model->sceneObject().GetComponentsInChildren<engine::MeshRenderer>();
        ASSERT_FALSE(meshes.empty()) << "the hero's model draws nothing";
        CheckSurface("the hero", *meshes.front());
        const CubeStackManager* stack = hero->cubeStackManager.get();
        ASSERT_NE(stack, nullptr);
        ASSERT_FALSE(stack->cubes.empty()) << "the runner picture shows no stack";
        // Kept for the test to check after the run, which also catches a run in which this method
        // was never reached.
        m_StackCubes = static_cast<int>(stack->cubes.size());
        for (size_t i = 0; i < stack->cubes.size(); ++i) {
            const auto* renderer = stack->cubes[i]->sceneObject().GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            CheckSurface("cube " + std::to_string(i) + " of the stack", *renderer);
        }
    }

    void Shop() {
        const UIManager* screens = UIManager::Instance();
        ASSERT_NE(screens, nullptr);
        // Gives null when the screen held there is not a PerkUI, which the next line reports.
        const auto* shop = dynamic_cast<const PerkUI*>(screens->perkUI.get());
        ASSERT_NE(shop, nullptr);
        for (size_t i = 0; i < shop->perkCards.size(); ++i) {
            const PerkCardUI* card = shop->perkCards[i].get();
            // Slots that are empty, hidden or without a perk are skipped, so the loop may pass
            // without checking anything. The count of dealt cards lets the test notice that.
            if (card == nullptr || !card->sceneObject().activeInHierarchy() || card->perk() == nullptr)
                continue;
            ++m_DealtCards;
            // EXPECT lets the frame still be sampled if the card does not respond yet; the
            // background below needs ASSERT because it is dereferenced next.
            EXPECT_TRUE(card->canvasGroup && card->canvasGroup->interactable()) << "card " << i;
            ASSERT_TRUE(card->background) << "card " << i;
            // The frame near its top edge, clear of the description and the price.
            CheckImage("the frame of card " + std::to_string(i), *card->background, 0.5f, 0.9f);
        }
    }

    // Takes two points on the hurt enemy's bar, at half height: the middle of the filled part and
    // the middle of the rest. With 30 of 40 health the share is 0.75, so they lie at 0.375 and
    // 0.875 of the bar's width.
    void Fight() {
        const Corvane::RPG::HealthBar* bar = nullptr;
        // Returns the enemy and, through the pointer, the bar that belongs to it; both are needed
        // below.
        const Character* enemy = AutoPlay::PictureMoments::HurtEnemy(&bar);
        ASSERT_NE(enemy, nullptr) << "no hurt enemy in the fight picture";
        ASSERT_NE(bar, nullptr);
        const float share = enemy->GetCurrentHealth() / enemy->GetMaxHealth();
        const engine::Image* fill = nullptr;
        // The fill is found by its object name. The loop does not stop at a match, so with several
        // of that name the last one is used.
        for (auto* image : bar->sceneObject().GetComponentsInChildren<engine::Image>())
            if (image->sceneObject().name() == "Fill") fill = image;
        ASSERT_NE(fill, nullptr) << "the enemy's bar has no fill";
        // The fill is cut to its share of the bar, so the places are the whole bar's (the fill's parent).
        const engine::Transform* whole = fill->transform().parent();
        ASSERT_NE(whole, nullptr);
        const auto* track = whole->sceneObject().GetComponent<engine::RectTransform>();
        ASSERT_NE(track, nullptr);
        const auto inside = ScreenPointOf(*track, share * 0.5f, 0.5f);
        ASSERT_TRUE(inside && OnScreen(*inside));
        Sample filled{"the enemy bar within its fill", false, ""};
        const Color fillSeen = At(*inside);
        const Color fillTint = fill->drawnColor();
        // Compared with the fill's tint alone; no sprite texel is taken into account here.
        filled.matched = std::abs(fillSeen.r - fillTint.r) <= k_Tolerance &&
                         std::abs(fillSeen.g - fillTint.g) <= k_Tolerance &&
                         std::abs(fillSeen.b - fillTint.b) <= k_Tolerance;
        filled.detail = "is " + Describe(fillSeen) + ", the fill " + Describe(fillTint);
        m_Samples.push_back(filled);
        // Past the fill the bar shows something else (its track or trail).
        const auto past = ScreenPointOf(*track, share + (1.0f - share) * 0.5f, 0.5f);
        ASSERT_TRUE(past && OnScreen(*past));
        const Color seen = At(*past);
        const Color tint = fill->drawnColor();
        Sample beyond{"the enemy bar past its fill", false, ""};
        // The differences are added up over the channels, so the colour may differ strongly in one
        // or slightly in all: 0.1, 0.1 and 0.05 make 0.25 and pass.
        beyond.matched =
            std::abs(seen.r - tint.r) + std::abs(seen.g - tint.g) + std::abs(seen.b - tint.b) > 0.2f;
        beyond.detail = "is " + Describe(seen) + ", the fill " + Describe(tint);
        m_Samples.push_back(beyond);
    }

    // Checks one point, the middle of the reward coin, which has to be opaque by then.
    void Win() {
        const UIManager* screens = UIManager::Instance();
        ASSERT_NE(screens, nullptr);
        const auto* win = dynamic_cast<const WinScreen*>(screens->winScreen.get());
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(win->rewardCoinsImage);
        CheckImage("the win screen's coin", *win->rewardCoinsImage, 0.5f, 0.5f);
    }

    // Members are destroyed in reverse order, so the backend closes its window before the
    // temporary folder goes and before the X server stops. Keep the server first.
    engine::windowtest::XvfbServer m_Xvfb;
    engine::test::TempFolder m_Work;
    engine::PlayerOptions m_Options;
    std::unique_ptr<engine::WindowBackend> m_Backend;
    std::vector<Sample> m_Samples;
    // How often each phase was pictured; the test expects exactly one of each.
    std::map<AutoPlay::Phase, int> m_Taken;
    int m_StackCubes = 0;
    int m_DealtCards = 0;
};

// Asks for one picture per phase, lets the callback check each as it is taken, and judges the
// counts and samples once the run has ended.
TEST_F(AutoPlayPictures, TheFourPicturesShowTheHeroTheStackTheCardsAndAHealthBar) {
    AutoPlay::Options autoplay;
    autoplay.seed = 1;
    // All four phases have to come up within this one chapter.
    autoplay.chapters = 1;
    for (AutoPlay::Phase phase : AutoPlay::k_Phases)
        autoplay.pictures.push_back(
            {phase, m_Work.path() / (std::string(AutoPlay::PhaseName(phase)) + ".png")});
    // Called during Run, after the picture file is written. It must hand over to the check at
    // once, because the checks read the scene's current objects, camera and pixels.
    autoplay.onPicture = [this](AutoPlay::Phase phase, const std::filesystem::path& file) {
        ++m_Taken[phase];
        EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
        switch (phase) {
        case AutoPlay::Phase::Runner:
            return Runner();
        case AutoPlay::Phase::Shop:
            return Shop();
        case AutoPlay::Phase::Fight:
            return Fight();
        case AutoPlay::Phase::Win:
            return Win();
        }
    };
    engine::PlayerOptions options = m_Options;
    EXPECT_EQ(AutoPlay::Run(autoplay, options, m_Backend.get()), 0);

    // Indexing the map creates a zero for a phase that never came, so a missing picture is
    // reported as 0 instead of 1.
    for (AutoPlay::Phase phase : AutoPlay::k_Phases)
        EXPECT_EQ(m_Taken[phase], 1) << AutoPlay::PhaseName(phase);
    // These two counts keep the loop below from passing merely because there was no cube or card
    // to sample.
    EXPECT_GT(m_StackCubes, 0);
    EXPECT_GT(m_DealtCards, 0);
    for (const Sample& sample : m_Samples)
        EXPECT_TRUE(sample.matched) << sample.what << " " << sample.detail;
}

// Watched in a shown window: closing it (the window system's quit) ends the run there, reported as
// stopped with the state it was in, and the exit code says the chapter was not completed.
TEST(AutoPlayWindow, ClosingTheWindowEndsTheRunAsStopped) {
    // Declared before the backend, so the server is still running when the window closes.
    engine::windowtest::XvfbServer xvfb;
    std::string error;
    ASSERT_TRUE(xvfb.Start(error)) << error;
    engine::test::TempFolder work;
    RegisterGameTypes();
    // The systems are set up before the content is installed, in the same order as in the fixture
    // above.
    engine::EnsureInputSystem();
    engine::EnsureUiSystems();
    engine::EnsureRenderSystems();
    engine::EnsureTweenSystem();
    engine::EnsureAnimatorSystem();
    engine::EnsureAudioSystem();
    engine::InstallContent(k_Assets);
    engine::PlayerOptions options;
    options.window = true;
    options.headless = false;
    // Input from the window is off, yet the quit event pushed below must still end the run.
    options.windowInput = false;
    options.logLevel = engine::LogLevel::Warning;
    options.dataDir = (work.path() / "data").string();
    std::unique_ptr<engine::WindowBackend> backend = engine::WindowBackend::Open(options, k_Assets, error);
    ASSERT_TRUE(backend) << error;

    AutoPlay::Options autoplay;
    // Only the fight is pictured; its callback serves as the moment at which to close the window.
    autoplay.pictures.push_back({AutoPlay::Phase::Fight, work.path() / "fight.png"});
    int closes = 0;
    autoplay.onPicture = [&closes](AutoPlay::Phase, const std::filesystem::path&) {
        SDL_Event quit{};
        // The event SDL itself queues when the last window is closed. It is pushed from inside the
        // callback, so the run is in the middle of a fight when it next reads its events.
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        // Counts the callbacks, to show that the run really got as far as the picture and took it
        // once.
        ++closes;
    };
    ::testing::internal::CaptureStdout();
    const int code = AutoPlay::Run(autoplay, options, backend.get());
    // The captured output no longer reaches the console by itself, so the checks below add it to
    // their messages.
    const std::string lines = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 1) << lines;
    EXPECT_EQ(closes, 1);
    // The state in the message matches the phase in which the quit was pushed.
    EXPECT_NE(lines.find("autoplay: error: stopped before the end, last state: fight of wave 1"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("autoplay: result: failed\n"), std::string::npos) << lines;
}

} // namespace
