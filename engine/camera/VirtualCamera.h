#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"

#include <vector>

namespace engine {

// A camera placement the main camera can take: its transform's pose and a field of view. Of the
// live (enabled, active) virtual cameras the one with the highest priority is the active one; among
// equal priorities the one enabled last. The main camera's CameraBrain moves the camera there.
class VirtualCamera : public Behaviour {
public:
    int priority() const noexcept { return m_Priority; }
    void priority(int value) noexcept { m_Priority = value; }
    // Vertical degrees.
    float fieldOfView() const noexcept { return m_FieldOfView; }
    void fieldOfView(float value) noexcept { m_FieldOfView = value; }
    // Order in which live cameras were enabled (later is higher).
    long long activationOrder() const noexcept { return m_ActivationOrder; }

    // The live virtual cameras (enabled and active), in no particular order: the brain picks among
    // them each frame without searching the scenes.
    static const std::vector<VirtualCamera*>& live() noexcept { return s_Live; }

    static void Reflect(TypeBuilder<VirtualCamera>& t);

    ~VirtualCamera() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Priority = 10;
    float m_FieldOfView = 60.0f;
    long long m_ActivationOrder = 0;
    static inline std::vector<VirtualCamera*> s_Live;
};

} // namespace engine
