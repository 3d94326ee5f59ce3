/*
 * Draws the 3D scene into the framebuffer bound when Draw is called, once for each active camera
 * in depth order. DrawCamera clears the camera's rectangle, draws the sky, sorts what the camera
 * sees into an opaque and a transparent list, and draws these and then lines, trails and
 * particles, with the camera's command buffers run in between. Mesh uploads and skinned copies are
 * kept from frame to frame and dropped after a frame that did not use them. The steps share
 * m_Program, the current camera's m_Target and m_ViewProjection, and the GL state, so their order
 * matters.
 */
#include "engine/window/WorldRenderer.h"

#include "engine/object/FindObjects.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEvent.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/UiParticleSystem.h"
#include "engine/window/TextureCache.h"
#include "engine/window/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

// The attribute locations are fixed here and must match the pointers set in the constructor and in
// Upload. The v coordinate is turned over, so a mesh's v of 0.25 samples the texture at 0.75.
// v_Distance is the depth along the camera's forward axis, not the straight-line distance; the fog
// uses it.
const char* const k_Vertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_NormalModel;
uniform mat4 u_ViewProjection;
uniform mat4 u_View;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
out float v_Distance;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    gl_Position = u_ViewProjection * world;
    v_Normal = (u_NormalModel * vec4(a_Normal, 0.0)).xyz;
    v_Uv = vec2(a_Uv.x, 1.0 - a_Uv.y);
    v_Color = a_Color;
    v_Distance = (u_View * world).z;
}
)";

// Light and fog change only rgb, so the alpha that blending needs stays texture times material
// times vertex colour. u_LightDirection is the way the light travels, hence the minus in the dot
// product. u_Fog holds start, end and density. In mode 1, with start 10 and end 50, a point at
// depth 30 gets f = (50 - 30) / 40 = 0.5, half its own colour and half fog; the 1e-5 keeps equal
// start and end from dividing by zero.
const char* const k_Fragment = R"(#version 330 core
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
in float v_Distance;
uniform sampler2D u_MainTex;
uniform vec4 u_Color;
uniform int u_Lit;
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform int u_FogMode;
uniform vec4 u_FogColor;
uniform vec3 u_Fog;
out vec4 o_Color;
void main() {
    vec4 c = texture(u_MainTex, v_Uv) * u_Color * v_Color;
    if (u_Lit == 1) {
        float diffuse = max(dot(normalize(v_Normal), -u_LightDirection), 0.0);
        c.rgb *= u_Ambient + u_LightColor * diffuse;
    }
    if (u_FogMode != 0) {
        float d = max(v_Distance, 0.0);
        float f = 1.0;
        if (u_FogMode == 1) f = clamp((u_Fog.y - d) / max(u_Fog.y - u_Fog.x, 1e-5), 0.0, 1.0);
        else if (u_FogMode == 2) f = exp(-u_Fog.z * d);
        else f = exp(-(u_Fog.z * d) * (u_Fog.z * d));
        c.rgb = mix(u_FogColor.rgb, c.rgb, f);
    }
    o_Color = c;
}
)";

// The sky behind everything: a full-screen triangle whose colour follows the height of the view ray,
// from the ground colour below the horizon through the horizon colour to the sky colour straight up.
const char* const k_SkyVertex = R"(#version 330 core
uniform mat4 u_InverseViewProjection;
out vec3 v_Near;
out vec3 v_Far;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 near = u_InverseViewProjection * vec4(corner, -1.0, 1.0);
    vec4 far = u_InverseViewProjection * vec4(corner, 1.0, 1.0);
    v_Near = near.xyz / near.w;
    v_Far = far.xyz / far.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The height is the y of the unit view ray, from -1 straight down to 1 straight up. Above the
// horizon the exponent bends the blend: height 0.5 with exponent 2 gives a quarter of the top
// colour. Below it the ground colour comes in four times as fast: -0.1 gives 0.4 of it, and from
// -0.25 down it is full.
const char* const k_SkyFragment = R"(#version 330 core
in vec3 v_Near;
in vec3 v_Far;
uniform vec3 u_Top;
uniform vec3 u_Horizon;
uniform vec3 u_Ground;
uniform float u_Exponent;
out vec4 o_Color;
void main() {
    float height = normalize(v_Far - v_Near).y;
    vec3 c = height >= 0.0 ? mix(u_Horizon, u_Top, pow(height, u_Exponent))
                           : mix(u_Horizon, u_Ground, min(-height * 4.0, 1.0));
    o_Color = vec4(c, 1.0);
}
)";

// The ids are looked up once, during static initialisation, so that drawing need not look the
// names up for each item.
const int k_ColorId = Shader::PropertyToID("_Color");
const int k_MainTexId = Shader::PropertyToID("_MainTex");

// Mixes the bytes into h one after another, so the result depends on their order; the 64-bit
// multiplication is meant to wrap. Passing the last result back in as h chains several arrays into
// one hash, and an empty array leaves h as it was.
std::uint64_t Hash(const void* data, size_t bytes, std::uint64_t h) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Covers exactly the arrays that Upload sends to the GPU. An array that is added to the upload
// must be added here too, or a change in it would not reach the GPU. The whole mesh is read on
// each call, so the cost grows with its size.
std::uint64_t HashOf(const Mesh& mesh) {
    std::uint64_t h = 1469598103934665603ull;
    h = Hash(mesh.vertices().data(), mesh.vertices().size() * sizeof(Vector3), h);
    h = Hash(mesh.normals().data(), mesh.normals().size() * sizeof(Vector3), h);
    h = Hash(mesh.uv().data(), mesh.uv().size() * sizeof(Vector2), h);
    return Hash(mesh.triangles().data(), mesh.triangles().size() * sizeof(std::int32_t), h);
}

// Takes a material or a property block alike. The fallback makes layering possible: DrawCamera
// first asks the material with white as the fallback, then the renderer's block with that result,
// so the block wins over the material and the material over white.
Color ColorOf(const PropertySheet& sheet, const Color& fallback) {
    if (!sheet.Has(k_ColorId)) return fallback;
    const Vector4 v = sheet.GetVector(k_ColorId);
    return {v.x, v.y, v.z, v.w};
}

// Decided by the shader's name, case-sensitively. Without a material the answer is false, so such
// a mesh is lit.
bool IsUnlit(const Material* m) {
    return m != nullptr && m->shaderName().find("Unlit") != std::string::npos;
}

// Either sign is enough: a queue of 3000 or more, or "Transparent" in the shader's name. A
// material with queue 2000 and a "Transparent" shader therefore still goes to the blended list,
// while a mesh without a material is opaque.
bool IsTransparent(const Material* m) {
    return m != nullptr &&
           (m->renderQueue() >= 3000 || m->shaderName().find("Transparent") != std::string::npos);
}

// Drops the stored fourth component, so that a sky colour does not bring its own alpha along.
Color Opaque(const Vector4& v) {
    return {v.x, v.y, v.z, 1.0f};
}

// The flat colour a Skybox camera clears to. The first property the material has wins, in the
// listed order, then the horizon colour, then the camera's background. When the material has a
// horizon colour, DrawSkyGradient paints over this clear afterwards.
Color SkyColor(const Camera& camera) {
    const Material* sky = RenderSettings::skybox.get();
    if (sky == nullptr) return camera.backgroundColor();
    for (const char* name : {"_Tint", "_SkyTint", "_Color"}) {
        if (sky->Has(name)) return Opaque(sky->GetVector(name));
    }
    if (sky->Has("_HorizonColor")) return Opaque(sky->GetVector("_HorizonColor"));
    return camera.backgroundColor();
}

// Gives the number for the fragment shader's u_FogMode, where 0 means no fog. The enum's values go
// through unchanged, so they have to agree with the shader's branches: 1 linear, 2 exponential,
// any other squared exponential.
int FogModeNumber() {
    if (!RenderSettings::fog) return 0;
    return static_cast<int>(RenderSettings::fogMode);
}

} // namespace

// One mesh's copy on the GPU. The hash tells Upload whether the content is still the same; `used`
// is cleared at the start of Draw and set by Upload, and a copy still unused at the end of the
// frame is erased. The count is in indices, not triangles.
struct WorldRenderer::GpuMesh {
    GlVertexArray array{gl::NewVertexArray()};
    GlBuffer vertices{gl::NewBuffer()};
    GlBuffer indices{gl::NewBuffer()};
    GLsizei count = 0;
    std::uint64_t hash = 0;
    bool used = true;
};

// One thing to draw for one camera. The pointers are borrowed and the lists live only as long as
// the DrawCamera or command that made them. Where canvas is 0 or more, the renderer, material and
// mesh are null and must not be read.
struct WorldRenderer::Item {
    const Renderer* renderer;
    const Material* material;
    GpuMesh* mesh;
    Matrix4x4 model;
    Color color;
    float distance;
    // A world-space canvas of the UI renderer instead of a mesh, or -1.
    int canvas = -1;
};

// Needs a current GL context, as it compiles the programs and makes GL objects. The dynamic
// array's layout is set up just once: a vertex array remembers the buffer each attribute reads
// from, so DrawDynamic only has to refill that same buffer.
WorldRenderer::WorldRenderer(TextureCache& textures)
    : m_Textures(textures), m_Program(k_Vertex, k_Fragment), m_SkyProgram(k_SkyVertex, k_SkyFragment),
      m_SkyArray(gl::NewVertexArray()), m_DynamicArray(gl::NewVertexArray()),
      m_DynamicBuffer(gl::NewBuffer()) {
    glBindVertexArray(m_DynamicArray.get());
    glBindBuffer(GL_ARRAY_BUFFER, m_DynamicBuffer.get());
    const auto stride = static_cast<GLsizei>(sizeof(DynamicVertex));
    // Position, normal, uv and colour, in the order of the vertex shader's locations 0 to 3.
    // Unlike the arrays made in Upload, this one feeds location 3 from the buffer, since lines and
    // particles carry a colour per vertex.
    const size_t offsets[4] = {offsetof(DynamicVertex, x), offsetof(DynamicVertex, nx),
                               offsetof(DynamicVertex, u), offsetof(DynamicVertex, r)};
    const GLint sizes[4] = {3, 3, 2, 4};
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsets[i]));
    }
    glBindVertexArray(0);
}

// Defaulted here, where GpuMesh is a complete type, because the map's unique_ptrs need its
// destructor.
WorldRenderer::~WorldRenderer() = default;

// Gives projection times view for column vectors. The view matrix is the inverse of the camera's
// position and rotation with a scale of one, so a scaled camera object does not stretch the
// picture. Width and height are held to at least one pixel, which keeps the aspect ratio finite
// for an empty screen or rectangle.
Matrix4x4 WorldRenderer::ViewProjection(const Camera& camera, int screenWidth, int screenHeight) {
    const Transform& t = camera.transform();
    const Matrix4x4 view = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
    const Rect r = camera.rect();
    const float w = std::max(1.0f, static_cast<float>(screenWidth) * r.width());
    const float h = std::max(1.0f, static_cast<float>(screenHeight) * r.height());
    const float aspect = w / h;
    const float n = camera.nearClipPlane();
    const float f = camera.farClipPlane();
    Matrix4x4 p = Matrix4x4::zero();
    // The camera looks along +z: clip w is the distance in front of it.
    if (camera.orthographic()) {
        // The orthographic size is half the visible height: with size 5 a point 5 units above the
        // axis lands at clip y 1. Depth runs from -1 at the near plane to 1 at the far plane, and
        // w stays 1.
        const float size = camera.orthographicSize();
        p(0, 0) = 1.0f / (size * aspect);
        p(1, 1) = 1.0f / size;
        p(2, 2) = 2.0f / (f - n);
        p(2, 3) = -(f + n) / (f - n);
        p(3, 3) = 1.0f;
    } else {
        // The field of view is vertical and in degrees; dividing by 360 rather than 180 takes its
        // half. For 90 degrees tan(45) is 1, so focal is 1. With w equal to z, the near plane
        // gives z/w = -n/n = -1 and the far plane f/f = 1.
        const float focal = 1.0f / std::tan(camera.fieldOfView() * 3.14159265f / 360.0f);
        p(0, 0) = focal / aspect;
        p(1, 1) = focal;
        p(2, 2) = (f + n) / (f - n);
        p(2, 3) = -2.0f * f * n / (f - n);
        p(3, 2) = 1.0f;
    }
    return p * view;
}

// Starts from a black screen, so parts no camera covers stay black. The scissor test goes off and
// depth writing on before the clear, as both limit what glClear touches. The UI renderer may be
// null; otherwise its canvases must already have been built for this frame.
void WorldRenderer::Draw(int screenWidth, int screenHeight, UiRenderer* ui) {
    m_DrawCalls = 0;
    m_Ui = ui;
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    std::vector<const Camera*> cameras;
    for (const Camera* camera : Camera::allCameras()) {
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    }
    // Cameras of lower depth draw first and the others over them; the stable sort keeps those of
    // equal depth in the order they were listed.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    // Clear all marks before the first camera and sweep after the last: a mesh that only one
    // camera sees must survive the sweep.
    for (auto& [mesh, gpu] : m_Meshes)
        gpu->used = false;
    for (const Camera* camera : cameras)
        DrawCamera(*camera, screenWidth, screenHeight);
    // Meshes no renderer drew this frame may be gone: their uploads go too.
    for (auto it = m_Meshes.begin(); it != m_Meshes.end();) {
        it = it->second->used ? std::next(it) : m_Meshes.erase(it);
    }
    // Deformed copies of renderers that are gone go too.
    for (auto it = m_Skinned.begin(); it != m_Skinned.end();) {
        it = m_Meshes.count(it->second.get()) != 0 ? std::next(it) : m_Skinned.erase(it);
    }
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_SCISSOR_TEST);
}

// Draws one camera from clear to last event. The order is fixed by the GL state: opaque items with
// depth writing and no blending, then transparent ones with blending and no depth writing, so that
// they are hidden by the opaque ones but not by each other.
void WorldRenderer::DrawCamera(const Camera& camera, int screenWidth, int screenHeight) {
    const Rect r = camera.rect();
    // The camera's rectangle is in fractions of the screen, from the bottom left. On a screen 1280
    // wide, x 0.5 and width 0.5 give pixels 640 to 1280. A rectangle that rounds to nothing draws
    // nothing at all, not even its command buffers.
    const int x = static_cast<int>(std::lround(r.xMin() * static_cast<float>(screenWidth)));
    const int y = static_cast<int>(std::lround(r.yMin() * static_cast<float>(screenHeight)));
    const int w = static_cast<int>(std::lround(r.width() * static_cast<float>(screenWidth)));
    const int h = static_cast<int>(std::lround(r.height() * static_cast<float>(screenHeight)));
    if (w <= 0 || h <= 0) return;
    // The target is whatever the caller has bound. It is remembered because command buffers may
    // bind their own targets, and the camera has to find its way back.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_Target.framebuffer);
    m_Target = {m_Target.framebuffer, x, y, w, h};
    glViewport(x, y, w, h);
    // The viewport does not limit glClear, only the scissor does; without it this camera would
    // wipe the pictures of the cameras drawn before it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
        const Color c =
            camera.clearFlags() == CameraClearFlags::Skybox ? SkyColor(camera) : camera.backgroundColor();
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
    glDisable(GL_SCISSOR_TEST);

    const Matrix4x4 viewProjection = ViewProjection(camera, screenWidth, screenHeight);
    // Kept for the canvases in DrawItems and for recorded draws, which are not handed the camera.
    m_ViewProjection = viewProjection;
    // The sky comes first and writes no depth, so everything drawn after it covers it.
    if (camera.clearFlags() == CameraClearFlags::Skybox) DrawSkyGradient(viewProjection);
    const Transform& eye = camera.transform();
    const Matrix4x4 view = Matrix4x4::TRS(eye.position(), eye.rotation(), Vector3::one()).inverse();
    std::vector<Item> opaque;
    std::vector<Item> transparent;
    // Uploads the mesh, works out its colour and files it under opaque or transparent. The model
    // matrix is passed in because a skinned copy is already in world space. The distance is taken
    // to the centre of the bounds, which serves for sorting but is only a rough order for large or
    // interlocking objects.
    auto add = [&](const Renderer& renderer, const Mesh& source, const Matrix4x4& model) {
        GpuMesh* mesh = Upload(source);
        // A renderer without a material of its own draws with what the model file gave the mesh.
        const Material* material = renderer.sharedMaterial().get();
        if (material == nullptr) material = source.defaultMaterial().get();
        MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        Color color = material != nullptr ? ColorOf(*material, Color::white()) : Color::white();
        color = ColorOf(block, color);
        const float distance = (renderer.bounds().center() - eye.position()).magnitude();
        Item item{&renderer, material, mesh, model, color, distance};
        (IsTransparent(material) ? transparent : opaque).push_back(item);
    };
    // The layer is a bit number in the camera's mask: layer 5 is seen when bit 1 << 5 = 32 is set.
    auto seen = [&](const Renderer& renderer) {
        return renderer.isVisible() && (camera.cullingMask() & (1 << renderer.sceneObject().layer())) != 0;
    };
    for (const MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>()) {
        if (!seen(*renderer)) continue;
        const auto* filter = renderer->sceneObject().GetComponent<MeshFilter>();
        if (filter == nullptr || !filter->sharedMesh || filter->sharedMesh->triangles().empty()) continue;
        add(*renderer, *filter->sharedMesh, renderer->transform().localToWorldMatrix());
    }
    for (const SkinnedMeshRenderer* renderer : FindObjectsOfType<SkinnedMeshRenderer>()) {
        if (!seen(*renderer) || !renderer->sharedMesh || renderer->sharedMesh->triangles().empty()) continue;
        // Skin gives null for a mesh without usable bone data; it is then drawn undeformed at the
        // renderer's own transform.
        if (const Mesh* deformed = Skin(*renderer)) {
            add(*renderer, *deformed, Matrix4x4::identity());
        } else {
            add(*renderer, *renderer->sharedMesh, renderer->transform().localToWorldMatrix());
        }
    }
    // World canvases join the transparent list with an index instead of a mesh, so that they are
    // sorted by distance among the transparent meshes.
    if (m_Ui != nullptr) {
        const auto& canvases = m_Ui->worldCanvases();
        for (size_t i = 0; i < canvases.size(); ++i) {
            if ((camera.cullingMask() & (1 << canvases[i].layer)) == 0) continue;
            Item item{
                nullptr, nullptr, nullptr, Matrix4x4::identity(), Color::white(), 0.0f, static_cast<int>(i)};
            item.distance = (canvases[i].centre - eye.position()).magnitude();
            transparent.push_back(item);
        }
    }
    // Opaque order does not change the picture much, as the depth test settles it, so items are
    // grouped by material to save texture and colour changes. Transparent items need the farthest
    // first, because each blends over what is already there.
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Item& a, const Item& b) { return a.material < b.material; });
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
    // Uniform calls act on the program in use, and the sky may have left its own bound, so Use
    // comes before them.
    m_Program.Use();
    glUniformMatrix4fv(m_Program.Uniform("u_ViewProjection"), 1, GL_FALSE, viewProjection.data.data());
    glUniformMatrix4fv(m_Program.Uniform("u_View"), 1, GL_FALSE, view.data.data());
    const Vector3 light = s_LightDirection.normalized();
    glUniform3f(m_Program.Uniform("u_LightDirection"), light.x, light.y, light.z);
    glUniform3f(m_Program.Uniform("u_LightColor"), s_LightColor.r, s_LightColor.g, s_LightColor.b);
    const Color ambient = RenderSettings::ambientLight;
    glUniform3f(m_Program.Uniform("u_Ambient"), ambient.r, ambient.g, ambient.b);
    glUniform1i(m_Program.Uniform("u_FogMode"), FogModeNumber());
    const Color fog = RenderSettings::fogColor;
    glUniform4f(m_Program.Uniform("u_FogColor"), fog.r, fog.g, fog.b, fog.a);
    glUniform3f(m_Program.Uniform("u_Fog"), RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                RenderSettings::fogDensity);
    glUniform1i(m_Program.Uniform("u_MainTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    // Both sides of each triangle are drawn, so the winding order of meshes and of the generated
    // ribbons does not matter.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes too, so a command buffer can draw a renderer again exactly over itself,
    // for instance with another material.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Runs the buffers of several events in the listed order. Events for steps that have no pass
    // of their own here still fire, next to the closest step.
    auto events = [&](std::initializer_list<CameraEvent> list) {
        for (CameraEvent e : list)
            RunCommandBuffers(camera, e);
    };
    events(
        {CameraEvent::BeforeDepthTexture, CameraEvent::AfterDepthTexture, CameraEvent::BeforeForwardOpaque});
    DrawItems(opaque);
    // The skybox events come after the opaque items although the sky itself was drawn before them.
    events({CameraEvent::AfterForwardOpaque, CameraEvent::BeforeSkybox, CameraEvent::AfterSkybox,
            CameraEvent::BeforeForwardAlpha});
    glEnable(GL_BLEND);
    // Colour blends by the source alpha, while alpha adds up separately: 0.5 over an opaque 1
    // gives 0.5 + 1 * 0.5 = 1, so the target stays opaque. With one common function it would drop
    // to 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawItems(transparent);
    DrawDynamic(camera);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    events({CameraEvent::AfterForwardAlpha, CameraEvent::BeforeImageEffects, CameraEvent::AfterImageEffects,
            CameraEvent::AfterEverything});
    glDisable(GL_DEPTH_TEST);
}

// Recorded commands may change the target, the viewport and the depth and blend state, so these
// are saved or known beforehand and put back afterwards. The early return saves the state queries
// for events without buffers. Disposed buffers are skipped.
void WorldRenderer::RunCommandBuffers(const Camera& camera, CameraEvent event) {
    const auto buffers = camera.commandBuffers().find(event);
    if (buffers == camera.commandBuffers().end() || buffers->second.empty()) return;
    GLint depthTest = 0, blend = 0, depthMask = 0;
    glGetIntegerv(GL_DEPTH_TEST, &depthTest);
    glGetIntegerv(GL_BLEND, &blend);
    glGetIntegerv(GL_DEPTH_WRITEMASK, &depthMask);
    for (const auto& buffer : buffers->second) {
        if (buffer && !buffer->isDisposed()) RunCommandBuffer(*buffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_Target.framebuffer));
    glViewport(m_Target.x, m_Target.y, m_Target.width, m_Target.height);
    glDisable(GL_SCISSOR_TEST);
    depthTest != 0 ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    blend != 0 ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glDepthMask(depthMask != 0 ? GL_TRUE : GL_FALSE);
    // The passes that follow set uniforms without calling Use, so the world's program must be in
    // use again.
    m_Program.Use();
    glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
}

// Plays the commands in recorded order, each acting on the target and state the earlier ones left.
// Temporary targets live in m_Temporary by name id, outside this call, so one buffer can take a
// target and a later one use or release it.
void WorldRenderer::RunCommandBuffer(const CommandBuffer& buffer) {
    namespace rc = render_command;
    // -1 is the camera's size, -2 half of it, and so on.
    auto pixels = [](int asked, int cameraSize) {
        return std::max(1, asked > 0 ? asked : cameraSize / std::max(1, -asked));
    };
    for (const RenderCommand& command : buffer.commands()) {
        if (const auto* get = std::get_if<rc::GetTemporaryRT>(&command)) {
            auto target = std::make_unique<TemporaryTarget>();
            target->width = pixels(get->width, m_Target.width);
            target->height = pixels(get->height, m_Target.height);
            target->colour = GlTexture(gl::NewTexture());
            glBindTexture(GL_TEXTURE_2D, target->colour.get());
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target->width, target->height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
            const GLint filter = get->filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            GLuint framebuffer = 0;
            glGenFramebuffers(1, &framebuffer);
            target->framebuffer = GlFramebuffer(framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->colour.get(),
                                   0);
            // Any depth above zero gets the same 24-bit depth and 8-bit stencil buffer, whatever
            // number was asked for.
            if (get->depthBuffer > 0) {
                GLuint depth = 0;
                glGenRenderbuffers(1, &depth);
                target->depth = GlRenderbuffer(depth);
                glBindRenderbuffer(GL_RENDERBUFFER, depth);
                glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target->width, target->height);
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                          depth);
            }
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_Target.framebuffer));
            m_Temporary[get->nameID] = std::move(target);
        } else if (const auto* release = std::get_if<rc::ReleaseTemporaryRT>(&command)) {
            m_Temporary.erase(release->nameID);
        } else if (const auto* set = std::get_if<rc::SetRenderTarget>(&command)) {
            const auto found = m_Temporary.find(set->target.nameID);
            if (set->target.kind == RenderTargetIdentifier::Kind::PropertyId && found != m_Temporary.end()) {
                glBindFramebuffer(GL_FRAMEBUFFER, found->second->framebuffer.get());
                glViewport(0, 0, found->second->width, found->second->height);
            } else {
                // The camera's own target (also for a target that was never taken).
                glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_Target.framebuffer));
                glViewport(m_Target.x, m_Target.y, m_Target.width, m_Target.height);
            }
        } else if (const auto* clear = std::get_if<rc::ClearRenderTarget>(&command)) {
            // Only the asked buffers are cleared; with neither flag set, bits is 0 and glClear
            // does nothing.
            GLbitfield bits = 0;
            if (clear->clearColor) {
                const Color& c = clear->backgroundColor;
                glClearColor(c.r, c.g, c.b, c.a);
                bits |= GL_COLOR_BUFFER_BIT;
            }
            if (clear->clearDepth) {
                glClearDepth(clear->depth);
                // glClear leaves the depth alone while depth writing is off, as it is during the
                // transparent pass.
                glDepthMask(GL_TRUE);
                bits |= GL_DEPTH_BUFFER_BIT;
            }
            // Limits the clear to the current viewport, so a camera that covers part of the screen
            // does not clear its neighbours.
            GLint viewport[4];
            glGetIntegerv(GL_VIEWPORT, viewport);
            glEnable(GL_SCISSOR_TEST);
            glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
            glClear(bits);
            glDisable(GL_SCISSOR_TEST);
            // Back to the GL default, which the clears in Draw and DrawCamera count on.
            glClearDepth(1.0);
        } else if (const auto* draw = std::get_if<rc::DrawRenderer>(&command)) {
            // A recorded renderer is drawn without asking for its layer or visibility. The
            // command's material goes before the renderer's own.
            const Renderer* renderer = draw->renderer.get();
            if (renderer == nullptr) continue; // destroyed since it was recorded
            const Mesh* mesh = nullptr;
            Matrix4x4 model = renderer->transform().localToWorldMatrix();
            if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
                if (skinned->sharedMesh) {
                    mesh = Skin(*skinned);
                    if (mesh != nullptr)
                        model = Matrix4x4::identity();
                    else
                        mesh = skinned->sharedMesh.get();
                }
            } else if (const auto* filter = renderer->sceneObject().GetComponent<MeshFilter>()) {
                mesh = filter->sharedMesh.get();
            }
            if (mesh == nullptr || mesh->triangles().empty()) continue;
            const Material* material =
                draw->material ? draw->material.get() : renderer->sharedMaterial().get();
            Item item{renderer,
                      material,
                      Upload(*mesh),
                      model,
                      material != nullptr ? ColorOf(*material, Color::white()) : Color::white(),
                      0.0f};
            m_Program.Use();
            glUniformMatrix4fv(m_Program.Uniform("u_ViewProjection"), 1, GL_FALSE,
                               m_ViewProjection.data.data());
            // Recorded draws are opaque whatever pass they fall into; RunCommandBuffers restores
            // the state of that pass afterwards.
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
            DrawItems({item});
        }
    }
}

// Paints the gradient only when the sky material has a horizon colour; otherwise the flat colour
// from the clear stays. Missing top and ground colours fall back to the horizon's, which makes
// that half plain. The inverse matrix lets the shader turn screen corners into world rays.
void WorldRenderer::DrawSkyGradient(const Matrix4x4& viewProjection) {
    const Material* sky = RenderSettings::skybox.get();
    if (sky == nullptr || !sky->Has("_HorizonColor")) return;
    const Color horizon = Opaque(sky->GetVector("_HorizonColor"));
    Color top = horizon;
    for (const char* name : {"_Tint", "_SkyTint", "_Color"}) {
        if (sky->Has(name)) {
            top = Opaque(sky->GetVector(name));
            break;
        }
    }
    const Color ground = sky->Has("_GroundColor") ? Opaque(sky->GetVector("_GroundColor")) : horizon;
    // The lower bound keeps the exponent positive, as pow(0, 0) at the horizon is undefined in
    // GLSL.
    const float exponent = sky->Has("_Exponent") ? std::max(sky->GetFloat("_Exponent"), 0.01f) : 1.0f;
    const Matrix4x4 inverse = viewProjection.inverse();
    m_SkyProgram.Use();
    glUniformMatrix4fv(m_SkyProgram.Uniform("u_InverseViewProjection"), 1, GL_FALSE, inverse.data.data());
    glUniform3f(m_SkyProgram.Uniform("u_Top"), top.r, top.g, top.b);
    glUniform3f(m_SkyProgram.Uniform("u_Horizon"), horizon.r, horizon.g, horizon.b);
    glUniform3f(m_SkyProgram.Uniform("u_Ground"), ground.r, ground.g, ground.b);
    glUniform1f(m_SkyProgram.Uniform("u_Exponent"), exponent);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // The corners come from gl_VertexID, so the array is empty, but a core profile still needs one
    // bound to draw. Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), one triangle that
    // covers the whole viewport.
    glBindVertexArray(m_SkyArray.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++m_DrawCalls;
}

// Deforms the mesh on the CPU and returns a copy in world space, or null unless there is one
// weight entry per vertex and at least one bind pose. The caller must have checked sharedMesh. The
// copy belongs to m_Skinned and is reused for the same renderer, so its address stays stable as a
// key for Upload, whose hash notices the new pose.
const Mesh* WorldRenderer::Skin(const SkinnedMeshRenderer& renderer) {
    const Mesh& source = *renderer.sharedMesh;
    const auto& weights = source.boneWeights();
    const auto& bindposes = source.bindposes();
    if (weights.size() != source.vertices().size() || bindposes.empty()) return nullptr;
    // Each bone's matrix from the mesh's bind space to where the bone is now; a missing bone stays put
    // where the renderer's own transform puts it.
    std::vector<Matrix4x4> skin(bindposes.size());
    const Matrix4x4 own = renderer.transform().localToWorldMatrix();
    for (size_t b = 0; b < bindposes.size(); ++b) {
        const Transform* bone = b < renderer.bones.size() ? renderer.bones[b].get() : nullptr;
        skin[b] = bone != nullptr ? bone->localToWorldMatrix() * bindposes[b] : own;
    }
    // The map holds pointers to the copies, so adding another renderer does not move a mesh
    // already handed out.
    auto& slot = m_Skinned[&renderer];
    if (!slot) slot = std::make_unique<Mesh>();
    Mesh& out = *slot;
    std::vector<Vector3> positions(source.vertices().size());
    std::vector<Vector3> normals(source.vertices().size());
    const bool hasNormals = source.normals().size() == source.vertices().size();
    for (size_t i = 0; i < positions.size(); ++i) {
        const BoneWeight& w = weights[i];
        const std::pair<int, float> parts[4] = {{w.boneIndex0, w.weight0},
                                                {w.boneIndex1, w.weight1},
                                                {w.boneIndex2, w.weight2},
                                                {w.boneIndex3, w.weight3}};
        Vector3 p, n;
        for (const auto& [index, weight] : parts) {
            // Unused slots and indices outside the bind poses are passed over.
            if (weight <= 0.0f || index < 0 || static_cast<size_t>(index) >= skin.size()) continue;
            const Matrix4x4& m = skin[static_cast<size_t>(index)];
            // Each bone moves the vertex on its own and the results are averaged by weight: if two
            // bones put it at x 2 and x 4 with weights 0.75 and 0.25, it ends at 1.5 + 1 = 2.5.
            p += m.MultiplyPoint3x4(source.vertices()[i]) * weight;
            if (hasNormals) n += m.MultiplyVector(source.normals()[i]) * weight;
        }
        positions[i] = p;
        // A weighted sum of unit normals is usually shorter than one, and scaled bones change it
        // too, so the length is restored.
        normals[i] = n.normalized();
    }
    if (out.vertexCount() != static_cast<int>(positions.size())) {
        out.Clear();
        out.vertices(std::move(positions));
        out.uv(source.uv());
        out.triangles(source.triangles());
    } else {
        out.vertices(std::move(positions));
    }
    if (hasNormals) out.normals(std::move(normals));
    out.defaultMaterial(source.defaultMaterial());
    return &out;
}

// Returns the mesh's GPU copy, sending the data only when it is new or its hash has changed. A
// changed mesh keeps its GL objects and just gets new contents. The result stays valid until Draw
// erases it as unused.
WorldRenderer::GpuMesh* WorldRenderer::Upload(const Mesh& source) {
    auto& slot = m_Meshes[&source];
    const std::uint64_t hash = HashOf(source);
    if (slot && slot->hash == hash) {
        slot->used = true;
        return slot.get();
    }
    if (!slot) slot = std::make_unique<GpuMesh>();
    slot->used = true;
    slot->hash = hash;
    Mesh withNormals;
    const Mesh* mesh = &source;
    // Normals are computed on a copy, since the source is const and belongs to the scene.
    if (source.normals().size() != source.vertices().size()) {
        withNormals = source;
        withNormals.RecalculateNormals();
        mesh = &withNormals;
    }
    std::vector<float> data;
    data.reserve(mesh->vertices().size() * 8);
    for (size_t i = 0; i < mesh->vertices().size(); ++i) {
        const Vector3& p = mesh->vertices()[i];
        // A missing uv becomes the zero vector and a missing normal points up, so each vertex
        // still fills its eight floats and the stride holds.
        const Vector3 n = i < mesh->normals().size() ? mesh->normals()[i] : Vector3{0, 1, 0};
        const Vector2 uv = i < mesh->uv().size() ? mesh->uv()[i] : Vector2{};
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    glBindVertexArray(slot->array.get());
    glBindBuffer(GL_ARRAY_BUFFER, slot->vertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    // The index buffer's binding is part of the vertex array, so this must happen while the array
    // is bound; DrawItems then needs to bind only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->indices.get());
    const auto& triangles = mesh->triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(std::int32_t)),
                 triangles.data(), GL_STATIC_DRAW);
    // Eight floats make 32 bytes per vertex: position at 0, normal at 12, uv at 24.
    const auto stride = static_cast<GLsizei>(8 * sizeof(float));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    // With the array off, location 3 reads the constant set by glVertexAttrib4f, which DrawItems
    // makes white.
    glDisableVertexAttribArray(3);
    glBindVertexArray(0);
    slot->count = static_cast<GLsizei>(triangles.size());
    return slot.get();
}

// Expects m_Program in use and texture unit 0 active. Without a material the white texture is
// bound, so the colour shows unchanged.
void WorldRenderer::SetMaterial(const Material* material, const Color& color, bool lit) {
    const GlImage& texture = material != nullptr
                                 ? m_Textures.ForTextureName(material->GetTexture(k_MainTexId))
                                 : m_Textures.white();
    glBindTexture(GL_TEXTURE_2D, texture.texture.get());
    glUniform4f(m_Program.Uniform("u_Color"), color.r, color.g, color.b, color.a);
    glUniform1i(m_Program.Uniform("u_Lit"), lit ? 1 : 0);
}

// Draws the items in the given order with the depth and blend state the caller has set. Canvas
// items may only come from the transparent pass, as the state put back after them is that pass's.
void WorldRenderer::DrawItems(const std::vector<Item>& items) {
    const GLint model = m_Program.Uniform("u_Model");
    const GLint normalModel = m_Program.Uniform("u_NormalModel");
    // Meshes carry no vertex colours: the colour attribute stays white.
    glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
    const Material* current = nullptr;
    bool first = true;
    for (const Item& item : items) {
        if (item.canvas >= 0) {
            // A canvas counts as one draw call here, however many batches it has.
            m_Ui->DrawWorldCanvas(static_cast<size_t>(item.canvas), m_ViewProjection);
            ++m_DrawCalls;
            // Back to the world's program and state.
            m_Program.Use();
            glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
            glEnable(GL_DEPTH_TEST);
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            // The canvas may have left another texture bound, so the next mesh must set its
            // material even if it equals the last one.
            first = true;
            continue;
        }
        if (first || item.material != current || item.renderer->HasPropertyBlock()) {
            SetMaterial(item.material, item.color, !IsUnlit(item.material));
            current = item.material;
            first = false;
        }
        // Normals need the inverse transpose to stay at right angles to the surface: a model
        // stretched by 2 in x scales their x by 0.5. The shader restores their length.
        const Matrix4x4 normals = item.model.inverse().transpose();
        glUniformMatrix4fv(model, 1, GL_FALSE, item.model.data.data());
        glUniformMatrix4fv(normalModel, 1, GL_FALSE, normals.data.data());
        glBindVertexArray(item.mesh->array.get());
        glDrawElements(GL_TRIANGLES, item.mesh->count, GL_UNSIGNED_INT, nullptr);
        ++m_DrawCalls;
    }
    glBindVertexArray(0);
}

// Turns a line of points into a flat ribbon that faces the eye, two triangles per segment, added
// to m_Dynamic. Width and colour run evenly by point index, not by length: with three points and
// widths 2 to 0, the middle one has t 0.5 and width 1, half a unit to each side. Fewer than two
// points give nothing.
void WorldRenderer::Strip(const std::vector<Vector3>& points, float startWidth, float endWidth,
                          const Color& startColor, const Color& endColor, const Vector3& eye) {
    if (points.size() < 2) return;
    const size_t last = points.size() - 1;
    // The direction at a point runs from its previous to its next neighbour, and at the ends from
    // or to the point itself. Both segments that meet at a point get the same side vector, so the
    // ribbon has no gap at the bend.
    auto side = [&](size_t i) {
        const Vector3 along = (points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1]).normalized();
        const Vector3 toEye = (eye - points[i]).normalized();
        return Vector3::Cross(along, toEye).normalized();
    };
    for (size_t i = 0; i < last; ++i) {
        const float t0 = static_cast<float>(i) / static_cast<float>(last);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(last);
        const Vector3 s0 = side(i) * ((startWidth + (endWidth - startWidth) * t0) * 0.5f);
        const Vector3 s1 = side(i + 1) * ((startWidth + (endWidth - startWidth) * t1) * 0.5f);
        const Color c0 = Color::Lerp(startColor, endColor, t0);
        const Color c1 = Color::Lerp(startColor, endColor, t1);
        auto vertex = [](const Vector3& p, const Color& c) {
            return DynamicVertex{p.x, p.y, p.z, 0, 0, 1, 0, 0, c.r, c.g, c.b, c.a};
        };
        const DynamicVertex a = vertex(points[i] - s0, c0), b = vertex(points[i] + s0, c0);
        const DynamicVertex c = vertex(points[i + 1] + s1, c1), d = vertex(points[i + 1] - s1, c1);
        m_Dynamic.insert(m_Dynamic.end(), {a, b, c, a, c, d});
    }
}

// Adds one square of two triangles, spanned by the camera's right and up so that it faces the
// view; size is the full edge, so 2 reaches 1 unit each way from the centre.
void WorldRenderer::Billboard(const Vector3& centre, float size, const Color& color, const Vector3& right,
                              const Vector3& up) {
    const Vector3 r = right * (size * 0.5f);
    const Vector3 u = up * (size * 0.5f);
    auto vertex = [&](const Vector3& p, float s, float t) {
        return DynamicVertex{p.x, p.y, p.z, 0, 0, 1, s, t, color.r, color.g, color.b, color.a};
    };
    const DynamicVertex a = vertex(centre - r - u, 0, 0), b = vertex(centre - r + u, 0, 1);
    const DynamicVertex c = vertex(centre + r + u, 1, 1), d = vertex(centre + r - u, 1, 0);
    m_Dynamic.insert(m_Dynamic.end(), {a, b, c, a, c, d});
}

// Collects lines, trails and particles into one buffer and draws them with a single call. It is
// rebuilt for each camera, because ribbons and squares turn towards the eye. It runs after the
// transparent items under the same blending, without sorting against them.
void WorldRenderer::DrawDynamic(const Camera& camera) {
    m_Dynamic.clear();
    const Transform& eyeTransform = camera.transform();
    const Vector3 eye = eyeTransform.position();
    const int mask = camera.cullingMask();
    auto seen = [mask](const Component& c) { return (mask & (1 << c.sceneObject().layer())) != 0; };
    for (const LineRenderer* line : FindObjectsOfType<LineRenderer>()) {
        if (!line->isVisible() || !seen(*line)) continue;
        std::vector<Vector3> points = line->positions();
        if (!line->useWorldSpace) {
            const Matrix4x4 m = line->transform().localToWorldMatrix();
            for (Vector3& p : points)
                p = m.MultiplyPoint3x4(p);
        }
        // Closing needs at least three points; with two the line would only run back over itself.
        // The points are a local copy, so the renderer's own stay as they were.
        if (line->loop && points.size() > 2) points.push_back(points.front());
        const Material* material = line->sharedMaterial().get();
        const Color tint = material != nullptr ? ColorOf(*material, Color::white()) : Color::white();
        Strip(points, line->startWidth * line->widthMultiplier, line->endWidth * line->widthMultiplier,
              line->startColor * tint, line->endColor * tint, eye);
    }
    for (const TrailRenderer* trail : TrailRenderer::all()) {
        if (!trail->isVisible() || !seen(*trail)) continue;
        std::vector<Vector3> points;
        for (int i = 0; i < trail->positionCount(); ++i)
            points.push_back(trail->GetPosition(i));
        const Material* material = trail->sharedMaterial().get();
        const Color tint = material != nullptr ? ColorOf(*material, Color::white()) : Color::white();
        // Trail points are used as they are, without the transform, and the material's colour is
        // the same along the whole trail.
        Strip(points, trail->startWidth, trail->endWidth, tint, tint, eye);
    }
    const Vector3 right = eyeTransform.right();
    const Vector3 up = eyeTransform.up();
    for (const ParticleSystem* system : ParticleSystem::all()) {
        if (!system->sceneObject().activeInHierarchy() || !seen(*system)) continue;
        // A system that has a UI drawer is left to it, or it would appear twice.
        if (UiParticleSystem::DrawerOf(*system) != nullptr) continue;
        for (const Particle& particle : system->particles()) {
            Billboard(system->WorldPosition(particle), particle.startSize, particle.startColor, right, up);
        }
    }
    if (m_Dynamic.empty()) return;
    // Set directly instead of through SetMaterial: white texture, white colour and no light leave
    // just the vertex colours, into which the line and trail tints are already multiplied.
    glBindTexture(GL_TEXTURE_2D, m_Textures.white().texture.get());
    glUniform4f(m_Program.Uniform("u_Color"), 1.0f, 1.0f, 1.0f, 1.0f);
    glUniform1i(m_Program.Uniform("u_Lit"), 0);
    // The vertices are already in world space.
    const Matrix4x4 identity = Matrix4x4::identity();
    glUniformMatrix4fv(m_Program.Uniform("u_Model"), 1, GL_FALSE, identity.data.data());
    glUniformMatrix4fv(m_Program.Uniform("u_NormalModel"), 1, GL_FALSE, identity.data.data());
    glBindVertexArray(m_DynamicArray.get());
    glBindBuffer(GL_ARRAY_BUFFER, m_DynamicBuffer.get());
    // The buffer gets new storage on each call, so the data of an earlier camera's draw need not
    // be waited for. Ten particles alone make 60 vertices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Dynamic.size() * sizeof(DynamicVertex)),
                 m_Dynamic.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_Dynamic.size()));
    ++m_DrawCalls;
    glBindVertexArray(0);
}

} // namespace engine
