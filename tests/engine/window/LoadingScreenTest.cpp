#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/base/Json.h"
#include "engine/object/CreationBatch.h"
#include "engine/player/SceneFiles.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/WindowTestSupport.h"

namespace engine::windowtest {
namespace {

constexpr int k_Width = 270;
constexpr int k_Height = 480;
// What the bar asks of its rectangle, in the canvas's reference pixels (1080 x 1920, scaled to the
// window: a quarter here).
constexpr float k_BarWidth = 800.0f * k_Width / 1080.0f;
const Color k_Track{0.2f, 0.22f, 0.3f};
const Color k_Fill{0.98f, 0.76f, 0.2f};
const Color k_Background{0.08f, 0.09f, 0.14f};

// The loading scene of the game's content, drawn in a portrait window. Its driver (the game's loading
// canvas, which the engine alone does not know) is left out: the test moves the bar itself.
class LoadingScreen : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_Xvfb.Start(error)) << error;
        m_Window = GameWindow::Open({k_Width, k_Height, true, "test"}, error);
        ASSERT_TRUE(m_Window) << error;
        Screen::SetResolution(m_Window->drawableWidth(), m_Window->drawableHeight());
        m_Renderer = std::make_unique<FrameRenderer>(ZR_TEST_DATA_DIR);
        EnsureUiSystems();
        EnsureRenderSystems();
        RegisterUiTypes();

        const std::filesystem::path file =
            std::filesystem::path(ZR_TEST_DATA_DIR).parent_path().parent_path() / "assets" / "scenes" /
            "LoadingScene.scene.json";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        Json scene = Json::parse(text.str());
        EngineComponentsOnly(scene["objects"]);
        m_Plan = SceneFiles::CompileText("scenes/LoadingScene.scene.json", scene.dump());
        ASSERT_TRUE(m_Plan) << "the loading scene does not compile";
        {
            detail::CreationBatch batch;
            for (SceneObject* object : m_Plan->Build(nullptr).objects) {
                if (auto* slider = object->GetComponent<Slider>()) m_Slider = slider;
            }
        }
        ASSERT_NE(m_Slider, nullptr);
    }

    void TearDown() override {
        m_Renderer.reset();
        m_Window.reset();
    }

    static void EngineComponentsOnly(Json& objects) {
        for (Json& object : objects) {
            if (Json* components = object.contains("components") ? &object["components"] : nullptr) {
                Json kept = Json::array();
                for (Json& component : *components) {
                    if (component["type"].get<std::string>().starts_with("engine::"))
                        kept.push_back(component);
                }
                *components = kept;
            }
            if (object.contains("children")) EngineComponentsOnly(object["children"]);
        }
    }

    // The bar's middle row: where the window's middle column shows the track, low on the screen.
    int BarRow() const {
        int first = -1;
        int last = -1;
        for (int y = 0; y < k_Height / 2; ++y) {
            if (!Near(m_Renderer->Pixel(k_Width / 2, y), k_Track)) continue;
            if (first < 0) first = y;
            last = y;
        }
        return first < 0 ? -1 : (first + last) / 2;
    }

    // The columns of the bar's middle row drawn in `colour`: first and one past the last, or (-1, -1).
    std::pair<int, int> Span(const Color& colour) const {
        const int row = m_Row;
        int first = -1;
        int last = -1;
        for (int x = 0; x < k_Width; ++x) {
            if (!Near(m_Renderer->Pixel(x, row), colour)) continue;
            if (first < 0) first = x;
            last = x + 1;
        }
        return {first, last};
    }

    testing::World m_World;
    XvfbServer m_Xvfb;
    std::unique_ptr<GameWindow> m_Window;
    std::unique_ptr<FrameRenderer> m_Renderer;
    std::shared_ptr<const ObjectTreePlan> m_Plan;
    Slider* m_Slider = nullptr;
    int m_Row = -1;
};

TEST_F(LoadingScreen, TheFillGrowsFromTheTracksLeftEdgeAndNeverPassesIt) {
    m_Slider->value(0.0f);
    m_World.Step();
    m_Renderer->Render();
    m_Row = BarRow();
    ASSERT_GT(m_Row, 0) << "no bar in the lower half of the window";
    // Empty, the bar is all track, as wide as the bar asks and centred in the window.
    const auto [trackLeft, trackRight] = Span(k_Track);
    EXPECT_NEAR(trackRight - trackLeft, k_BarWidth, 1.5);
    EXPECT_NEAR((trackLeft + trackRight) * 0.5, k_Width * 0.5, 1.0);
    EXPECT_EQ(Span(k_Fill), std::make_pair(-1, -1));
    EXPECT_TRUE(Near(m_Renderer->Pixel(trackLeft - 2, m_Row), k_Background));
    EXPECT_TRUE(Near(m_Renderer->Pixel(trackRight + 1, m_Row), k_Background));

    for (const float fraction : {0.5f, 1.0f}) {
        SCOPED_TRACE(fraction);
        m_Slider->value(fraction);
        m_World.Step();
        m_Renderer->Render();
        const auto [fillLeft, fillRight] = Span(k_Fill);
        EXPECT_NEAR(fillLeft, trackLeft, 1);
        EXPECT_NEAR(fillRight, trackLeft + fraction * (trackRight - trackLeft), 1.5);
        EXPECT_LE(fillRight, trackRight);
        // The rest of the track still shows to the fill's right, and nothing of the bar past its end.
        const auto [restLeft, restRight] = Span(k_Track);
        if (fraction < 1.0f) {
            EXPECT_NEAR(restLeft, fillRight, 1);
            EXPECT_NEAR(restRight, trackRight, 1);
        } else {
            EXPECT_EQ(restLeft, -1);
        }
        EXPECT_TRUE(Near(m_Renderer->Pixel(trackRight + 1, m_Row), k_Background));
    }
}

} // namespace
} // namespace engine::windowtest
