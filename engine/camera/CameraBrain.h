#pragma once
#include <cstdint>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class VirtualCamera;

// Sits on the main camera's object and moves the camera to the active virtual camera every frame
// after LateUpdate. The first camera is taken at once; a change of active camera blends from where
// the camera is to the new one over `defaultBlend` seconds of scaled time (ease in and out; 0 cuts).
// Impulses add their shake on top of the pose.
class CameraBrain : public Behaviour {
public:
    float defaultBlend() const noexcept { return m_DefaultBlend; }
    void defaultBlend(float seconds) noexcept { m_DefaultBlend = seconds < 0.0f ? 0.0f : seconds; }

    VirtualCamera* ActiveVirtualCamera() const { return m_Active.get(); }
    bool IsBlending() const noexcept { return m_Blending; }

    // Applies the active camera now (the frame system calls it).
    void ManualUpdate(float deltaTime);

    static void Reflect(TypeBuilder<CameraBrain>& t);

protected:
    void OnEnable() override;

private:
    float m_DefaultBlend = 2.0f;
    Ref<VirtualCamera> m_Active;
    bool m_Blending = false;
    float m_BlendElapsed = 0.0f;
    float m_BlendDuration = 0.0f;
    Vector3 m_FromPosition;
    Quaternion m_FromRotation;
    float m_FromFieldOfView = 60.0f;
    Vector3 m_ShakeOffset; // applied last frame, taken off before the next pose
    // The last frame put the active camera's pose in place as it is, without blend or shake; the
    // pose versions of that camera and of this one right after.
    bool m_Settled = false;
    std::uint64_t m_SettledFrom = 0, m_SettledSelf = 0;
};

} // namespace engine
