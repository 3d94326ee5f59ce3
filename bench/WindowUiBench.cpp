// Drawing a canvas of 1,000 images in 10 panels through the window backend's UI renderer, against
// one hand-written batched OpenGL draw of the same quads. Run under Xvfb (or off-screen without a
// display); both sides upload their vertices every frame and wait for the GPU (glFinish).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/player/EngineReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/window/FrameRenderer.h"
#include "engine/window/GameWindow.h"
#include "engine/window/GlProgram.h"
#include "engine/window/UiRenderer.h"

namespace {

// Draws the same grid of coloured quads through the engine's UI renderer and through one raw
// OpenGL draw call. Open creates the window on first use and keeps it, with its renderer, for both
// benchmarks; CellRect and CellColor give both the same geometry. The engine side rebuilds and
// draws its canvas in every iteration, while the hand side builds its vertices once and uploads
// them in every iteration. Without a window both skip with an error.
constexpr int k_Panels = 10;
constexpr int k_PerPanel = 100;
constexpr int k_Width = 540;
constexpr int k_Height = 960;

// Members are destroyed in reverse order, so the renderer goes before the window whose GL context
// it uses.
struct Backend {
    std::unique_ptr<engine::GameWindow> window;
    std::unique_ptr<engine::FrameRenderer> renderer;
};

// One hidden window for the whole run.
Backend& Open() {
    // The static runs its initialiser once, so a failed open is kept too and isn't tried again by
    // the second benchmark.
    static Backend backend = [] {
        Backend b;
        std::string error;
        b.window = engine::GameWindow::Open({k_Width, k_Height, false, "bench"}, error);
        if (!b.window) std::fprintf(stderr, "no window: %s\n", error.c_str());
        return b;
    }();
    return backend;
}

// Cell i of panel p: a 10 x 10 grid of 24 x 20 cells per panel, panels stacked in two columns.
engine::Rect CellRect(int p, int i) {
    // Integer division and remainder pick column and row. Panel 7, cell 23 gives x = 270 + 3 * 26
    // + 4 = 352 and y = 3 * 190 + 2 * 18 + 4 = 610. Steps of 26 and 18 leave a gap of 2 between
    // cells, and the last one ends at (532, 942), inside the window.
    const float x = static_cast<float>((p % 2) * 270 + (i % 10) * 26 + 4);
    const float y = static_cast<float>((p / 2) * 190 + (i / 10) * 18 + 4);
    return {x, y, 24.0f, 16.0f};
}

engine::Color CellColor(int p, int i) {
    return {0.1f * static_cast<float>(p), 0.01f * static_cast<float>(i), 0.5f, 1.0f};
}

void BuildCanvas() {
    engine::detail::ResetEngine();
    engine::Screen::SetResolution(k_Width, k_Height);
    engine::SceneObject& root = engine::SceneObject::Create("Canvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>()->FitToScreen();
    for (int p = 0; p < k_Panels; ++p) {
        engine::SceneObject& panel = engine::SceneObject::Create("Panel", &root.transform());
        auto* prt = panel.AddComponent<engine::RectTransform>();
        // Stretched over the whole canvas with no extra size, so cell positions inside a panel
        // equal canvas positions.
        prt->anchorMin({0, 0});
        prt->anchorMax({1, 1});
        prt->sizeDelta({0, 0});
        for (int i = 0; i < k_PerPanel; ++i) {
            engine::SceneObject& cell = engine::SceneObject::Create("Cell", &panel.transform());
            auto* rt = cell.AddComponent<engine::RectTransform>();
            const engine::Rect r = CellRect(p, i);
            // With anchors and pivot at the lower left corner, the anchored position is the
            // rectangle's own minimum corner.
            rt->anchorMin({0, 0});
            rt->anchorMax({0, 0});
            rt->pivot({0, 0});
            rt->sizeDelta({r.width(), r.height()});
            rt->anchoredPosition({r.xMin(), r.yMin()});
            cell.AddComponent<engine::Image>()->color(CellColor(p, i));
        }
    }
}

void BM_UiCanvas1000Images(benchmark::State& state) {
    Backend& b = Open();
    if (!b.window) {
        state.SkipWithError("no window");
        return;
    }
    BuildCanvas();
    // Created after the window is known to exist, then shared by whichever benchmark runs next.
    if (!b.renderer) b.renderer = std::make_unique<engine::FrameRenderer>("assets");
    // A full untimed frame, so first-use setup doesn't land in the first iteration.
    b.renderer->Render();
    for (auto _ : state) {
        b.renderer->ui().Build();
        b.renderer->ui().Draw(k_Width, k_Height);
        // GL calls may return before the GPU has run them; waiting here brings the drawing itself
        // into the measured time.
        glFinish();
    }
    state.counters["drawCalls"] = b.renderer->ui().drawCalls();
    state.counters["vertices"] = b.renderer->ui().vertexCount();
    engine::detail::ResetEngine();
}
BENCHMARK(BM_UiCanvas1000Images)->Unit(benchmark::kMicrosecond);

// Locations 0 and 1 must match the attribute indices set up in the hand benchmark.
const char* const k_Vertex = R"(#version 330 core
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec4 a_Color;
uniform mat4 u_Projection;
out vec4 v_Color;
void main() { gl_Position = u_Projection * vec4(a_Position, 0.0, 1.0); v_Color = a_Color; }
)";
const char* const k_Fragment = R"(#version 330 core
in vec4 v_Color;
out vec4 o_Color;
void main() { o_Color = v_Color; }
)";

void BM_HandBatchedQuads1000(benchmark::State& state) {
    Backend& b = Open();
    if (!b.window) {
        state.SkipWithError("no window");
        return;
    }
    // Clears the canvas left in the scene, so the warm-up render below doesn't draw it.
    engine::detail::ResetEngine();
    engine::Screen::SetResolution(k_Width, k_Height);
    if (!b.renderer) b.renderer = std::make_unique<engine::FrameRenderer>("assets");
    b.renderer->Render();
    struct Vertex {
        float x, y, r, g, b, a;
    };
    std::vector<Vertex> quads;
    for (int p = 0; p < k_Panels; ++p) {
        for (int i = 0; i < k_PerPanel; ++i) {
            const engine::Rect r = CellRect(p, i);
            const engine::Color c = CellColor(p, i);
            const Vertex bl{r.xMin(), r.yMin(), c.r, c.g, c.b, c.a},
                tl{r.xMin(), r.yMax(), c.r, c.g, c.b, c.a};
            const Vertex tr{r.xMax(), r.yMax(), c.r, c.g, c.b, c.a},
                br{r.xMax(), r.yMin(), c.r, c.g, c.b, c.a};
            // Two triangles sharing the diagonal from bl to tr, six vertices per quad and 6,000 in
            // all, drawn without an index buffer.
            quads.insert(quads.end(), {bl, tl, tr, bl, tr, br});
        }
    }
    engine::GlProgram program(k_Vertex, k_Fragment);
    engine::GlVertexArray array(engine::gl::NewVertexArray());
    engine::GlBuffer buffer(engine::gl::NewBuffer());
    glBindVertexArray(array.get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.get());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    // Colour starts after the two position floats, 8 bytes into each 24-byte vertex. Changing
    // Vertex means changing these offsets and counts too.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    // Column-major, with the translation in the last four values. It maps pixels to clip space
    // with the origin at the lower left: x = 0 becomes -1, 270 becomes 0 and 540 becomes 1.
    const float projection[16] = {
        2.0f / k_Width, 0, 0, 0, 0, 2.0f / k_Height, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    for (auto _ : state) {
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program.Use();
        glUniformMatrix4fv(program.Uniform("u_Projection"), 1, GL_FALSE, projection);
        glBindVertexArray(array.get());
        glBindBuffer(GL_ARRAY_BUFFER, buffer.get());
        // Replaces the buffer's whole store, about 144 kB, so the upload is part of the timing.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Vertex)), quads.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads.size()));
        glFinish();
    }
    // Unbinds the array before its owner is destroyed at the end of the function.
    glBindVertexArray(0);
}
BENCHMARK(BM_HandBatchedQuads1000)->Unit(benchmark::kMicrosecond);

} // namespace
