/*
 * Binds the content keys of the render types to the members that hold their values, and registers
 * the types under which content can find them. Each Reflect is a static member of its own class,
 * which lets it take pointers to private fields. The key strings are the content format: a member
 * can be renamed freely, but changing a key cuts off content that uses the old one. State without
 * a key here, such as trail points or property blocks, exists only at run time.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEvent.h"
#include "engine/render/DepthTextureMode.h"
#include "engine/render/Material.h"
#include "engine/render/MeshCodec.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PropertySheetCodec.h"
#include "engine/render/RenderTextureFormat.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void MinMaxCurve::Reflect(TypeBuilder<MinMaxCurve>& t) {
    // Constants and curves are listed whatever the mode is, so the values a mode does not use have
    // keys as well.
    t.Field("m_Mode", &MinMaxCurve::mode);
    t.Field("m_ConstantMin", &MinMaxCurve::constantMin);
    t.Field("m_ConstantMax", &MinMaxCurve::constantMax);
    t.Field("m_CurveMultiplier", &MinMaxCurve::curveMultiplier);
    t.Field("m_CurveMin", &MinMaxCurve::curveMin);
    t.Field("m_CurveMax", &MinMaxCurve::curveMax);
}

void Material::Reflect(TypeBuilder<Material>& t) {
    t.Field("name", &Material::m_Name);
    t.Field("shaderName", &Material::m_ShaderName);
    t.Field("renderQueue", &Material::m_RenderQueue);
    // The shader values sit together under the one key "properties", in the JSON form that
    // PropertySheetCodec defines, and not beside "name" and "shaderName".
    t.BaseField<PropertySheet>("properties");
}

// Bursts are reached through the "bursts" list of the emission module, so this type has no entry
// of its own in RegisterRenderTypes.
void ParticleSystem::Burst::Reflect(TypeBuilder<ParticleSystem::Burst>& t) {
    t.Field("time", &ParticleSystem::Burst::time);
    t.Field("count", &ParticleSystem::Burst::count);
}

void ParticleSystem::MainModule::Reflect(TypeBuilder<ParticleSystem::MainModule>& t) {
    using M = ParticleSystem::MainModule;
    // The module structs use their bare member names as keys, unlike the components, whose keys
    // mostly carry an "m_" prefix.
    t.Field("duration", &M::duration);
    t.Field("loop", &M::loop);
    t.Field("startLifetime", &M::startLifetime);
    t.Field("startSpeed", &M::startSpeed);
    t.Field("startSize", &M::startSize);
    t.Field("startColor", &M::startColor);
    t.Field("startColorPalette", &M::startColorPalette);
    t.Field("gravityModifier", &M::gravityModifier);
    t.Field("simulationSpace", &M::simulationSpace);
    t.Field("simulationSpeed", &M::simulationSpeed);
    t.Field("playOnAwake", &M::playOnAwake);
    t.Field("useUnscaledTime", &M::useUnscaledTime);
    t.Field("maxParticles", &M::maxParticles);
    t.Field("scalingMode", &M::scalingMode);
}

void ParticleSystem::ShapeModule::Reflect(TypeBuilder<ParticleSystem::ShapeModule>& t) {
    t.Field("enabled", &ParticleSystem::ShapeModule::enabled);
    t.Field("angle", &ParticleSystem::ShapeModule::angle);
}

void ParticleSystem::EmissionModule::Reflect(TypeBuilder<ParticleSystem::EmissionModule>& t) {
    using E = ParticleSystem::EmissionModule;
    t.Field("enabled", &E::enabled);
    t.Field("rateOverTime", &E::rateOverTime);
    t.Field("bursts", &E::bursts);
}

void Camera::Reflect(TypeBuilder<Camera>& t) {
    // Camera builds on Behaviour, while Renderer builds on Component and lists an "m_Enabled" key
    // itself.
    t.Base<Behaviour>();
    // Key and member differ in several of these lines: "m_FieldOfView" fills m_Fov and
    // "m_BackgroundColor" fills m_Background.
    t.Field("m_FieldOfView", &Camera::m_Fov);
    t.Field("m_Orthographic", &Camera::m_Ortho);
    t.Field("m_OrthographicSize", &Camera::m_OrthoSize);
    t.Field("m_NearClipPlane", &Camera::m_Near);
    t.Field("m_FarClipPlane", &Camera::m_Far);
    t.Field("m_Depth", &Camera::m_Depth);
    t.Field("m_CullingMask", &Camera::m_CullingMask);
    t.Field("m_ClearFlags", &Camera::m_ClearFlags);
    t.Field("m_BackgroundColor", &Camera::m_Background);
}

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Base<Component>();
    t.Field("m_Enabled", &Renderer::m_Enabled);
    // Fills m_Shared alone. The copy flags in m_Instanced have no key, which is why Renderer calls
    // MatchInstancedFlags before it uses them.
    t.Field("m_Materials", &Renderer::m_Shared);
    t.Field("m_SortingOrder", &Renderer::m_SortingOrder);
}

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) {
    t.Base<Component>();
    // The m_Owned flag has no key, so content cannot mark a mesh as the filter's own copy; the
    // first call of mesh() still makes one.
    t.Field("m_Mesh", &MeshFilter::sharedMesh);
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
    // No keys beyond the base: the mesh comes from a MeshFilter, which bounds() looks up.
    t.Base<Renderer>();
}

void SkinnedMeshRenderer::Reflect(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.Base<Renderer>();
    // A skinned renderer holds its mesh itself, under the same key that MeshFilter uses.
    t.Field("m_Mesh", &SkinnedMeshRenderer::sharedMesh);
    t.Field("m_Bones", &SkinnedMeshRenderer::bones);
    t.Field("m_RootBone", &SkinnedMeshRenderer::rootBone);
    t.Field("m_UpdateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.Base<Renderer>();
    // m_Positions is private, but the settings after it are public members without a prefix, so
    // their keys add the "m_".
    t.Field("m_Positions", &LineRenderer::m_Positions);
    t.Field("m_UseWorldSpace", &LineRenderer::useWorldSpace);
    t.Field("m_Loop", &LineRenderer::loop);
    t.Field("m_StartWidth", &LineRenderer::startWidth);
    t.Field("m_EndWidth", &LineRenderer::endWidth);
    t.Field("m_WidthMultiplier", &LineRenderer::widthMultiplier);
    t.Field("m_StartColor", &LineRenderer::startColor);
    t.Field("m_EndColor", &LineRenderer::endColor);
}

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& t) {
    t.Base<Renderer>();
    // Only the settings are listed. The points and their ages are built up by Advance while the
    // trail runs.
    t.Field("m_Time", &TrailRenderer::time);
    t.Field("m_MinVertexDistance", &TrailRenderer::minVertexDistance);
    t.Field("m_Emitting", &TrailRenderer::emitting);
    t.Field("m_StartWidth", &TrailRenderer::startWidth);
    t.Field("m_EndWidth", &TrailRenderer::endWidth);
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Base<Component>();
    // Each module is one nested value, described by the Reflect of its own struct above.
    t.Field("main", &ParticleSystem::main);
    t.Field("emission", &ParticleSystem::emission);
    t.Field("shape", &ParticleSystem::shape);
    t.Field("randomSeed", &ParticleSystem::randomSeed);
}

// A new component, record or enum that content should name needs a line here as well as its
// description. Renderer is absent because it serves as the base named by the concrete renderers.
void RegisterRenderTypes() {
    Register<Camera>();
    Register<MeshFilter>();
    Register<MeshRenderer>();
    Register<SkinnedMeshRenderer>();
    Register<LineRenderer>();
    Register<TrailRenderer>();
    Register<ParticleSystem>();
    Register<MinMaxCurve>();
    Register<Material>();
    Register<CameraEvent>();
    Register<DepthTextureMode>();
    Register<RenderTextureFormat>();
    Register<RenderTextureReadWrite>();
    Register<FilterMode>();
    Register<ShaderPropertyType>();
}

} // namespace engine
