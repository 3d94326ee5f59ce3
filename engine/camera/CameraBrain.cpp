/*
 * Chooses the best virtual camera each frame and writes its pose and field of view to the main
 * camera, blended after a change and with impulse shake on top. A callback in the render phase
 * finds the brain on the main camera and runs its update. The update remembers the chosen camera,
 * the blend start and the last shake between frames. It returns early while nothing would change
 * the pose.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/object/FindObjects.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace engine {
namespace {

// Equal priorities go to the higher activation order: of two cameras at priority 10 with orders 3
// and 5, the second wins. Returns null when no camera qualifies.
VirtualCamera* Best() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::live()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (best == nullptr || camera->priority() > best->priority() ||
            (camera->priority() == best->priority() && camera->activationOrder() > best->activationOrder())) {
            best = camera;
        }
    }
    return best;
}

// Starts and ends with zero slope: 0.25 gives 0.0625 x 2.5 = 0.15625, and 0.5 stays 0.5.
float EaseInOut(float w) {
    return w * w * (3.0f - 2.0f * w);
}

} // namespace

void CameraBrain::OnEnable() {
    EnsureCameraSystem();
}

void CameraBrain::ManualUpdate(float deltaTime) {
    Transform& t = transform();
    Camera* camera = GetComponent<Camera>();
    VirtualCamera* best = Best();
    // Settled on the same camera (no blend, no shake) and neither pose moved since the last frame put
    // it in place: that pose stands, and writing it again would move the camera's version.
    if (m_Settled && best != nullptr && best == m_Active.get() && !m_Blending &&
        CameraImpulses::activeCount() == 0 && m_SettledFrom == best->transform().poseVersion() &&
        m_SettledSelf == t.poseVersion()) {
        // Changing a virtual camera's field of view does not touch its transform, so the pose
        // versions cannot show it; it is copied on settled frames too.
        if (camera != nullptr) camera->fieldOfView(best->fieldOfView());
        return;
    }
    m_Settled = false;
    // The pose without last frame's shake is where a blend starts from.
    const Vector3 restPosition = t.position() - m_ShakeOffset;
    if (best != m_Active.get()) {
        const bool first = !m_Active.wasSet();
        m_Active = Ref<VirtualCamera>(best);
        if (best != nullptr && !first && m_DefaultBlend > 0.0f) {
            m_Blending = true;
            m_BlendElapsed = 0.0f;
            m_BlendDuration = m_DefaultBlend;
            // A change in the middle of a blend also starts from the pose reached so far, so the
            // view does not jump.
            m_FromPosition = restPosition;
            m_FromRotation = t.rotation();
            m_FromFieldOfView = camera != nullptr ? camera->fieldOfView() : best->fieldOfView();
        } else {
            m_Blending = false;
        }
    }
    VirtualCamera* active = m_Active.get();
    if (active == nullptr) {
        // With no virtual camera the main camera stays where it is, less the last shake. The
        // offset is then zeroed so that it is not taken off twice.
        t.position(restPosition);
        m_ShakeOffset = Vector3::zero();
        return;
    }
    Vector3 position = active->transform().position();
    Quaternion rotation = active->transform().rotation();
    float fov = active->fieldOfView();
    // Read before the blend can end below: its final frame still counts as blended, so one plain
    // frame follows before the brain settles.
    const bool blended = m_Blending;
    if (m_Blending) {
        m_BlendElapsed += deltaTime;
        // The weight is exactly 1 once the time is up, even after a long frame; that also ends the
        // blend.
        const float w =
            m_BlendElapsed >= m_BlendDuration ? 1.0f : EaseInOut(m_BlendElapsed / m_BlendDuration);
        position = Vector3::Lerp(m_FromPosition, position, w);
        rotation = Quaternion::Slerp(m_FromRotation, rotation, w);
        fov = m_FromFieldOfView + (fov - m_FromFieldOfView) * w;
        if (w >= 1.0f) m_Blending = false;
    }
    m_ShakeOffset = CameraImpulses::Offset(Time::time());
    t.SetPositionAndRotation(position + m_ShakeOffset, rotation);
    if (camera != nullptr) camera->fieldOfView(fov);
    // The active camera's own pose, exactly, with nothing on top: the next frame would write it again.
    m_Settled = !blended && m_ShakeOffset == Vector3::zero();
    m_SettledFrom = active->transform().poseVersion();
    // Read after the pose is written, so the brain's own write does not look like a move next
    // frame.
    m_SettledSelf = t.poseVersion();
}

void CameraBrain::Reflect(TypeBuilder<CameraBrain>& t) {
    t.Base<Behaviour>();
    t.Field("m_DefaultBlend", &CameraBrain::m_DefaultBlend);
}

void EnsureCameraSystem() {
    static const bool installed = [] {
        FrameSystems::Add(
            FramePhase::Render, "Virtual cameras",
            [] {
                Camera* main = Camera::main();
                if (main == nullptr) return;
                if (auto* brain = main->GetComponent<CameraBrain>();
                    brain != nullptr && brain->isActiveAndEnabled()) {
                    brain->ManualUpdate(Time::deltaTime());
                }
            },
            -300);
        OnEngineReset([] { CameraImpulses::Clear(); });
        return true;
    }();
    (void)installed;
}

void RegisterCameraTypes() {
    Register<VirtualCamera>();
    Register<CameraBrain>();
    Register<ImpulseSource>();
}

} // namespace engine
