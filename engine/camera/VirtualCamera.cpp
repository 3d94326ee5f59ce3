/*
 * Keeps the list of live virtual cameras in step with enabling, disabling and destruction, and
 * gives each enabling a higher number for settling equal priorities.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/ImpulseSource.h"

#include <algorithm>

namespace engine {

namespace {
long long g_Activation = 0; // enable order only needs to grow; it is never reset mid-run
}

void VirtualCamera::OnEnable() {
    EnsureCameraSystem();
    m_ActivationOrder = ++g_Activation;
    if (std::find(s_Live.begin(), s_Live.end(), this) == s_Live.end()) s_Live.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(s_Live, this);
}

VirtualCamera::~VirtualCamera() {
    // Leaves no dangling pointer in the list; erasing a camera already removed does nothing.
    std::erase(s_Live, this);
}

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
    t.Base<Behaviour>();
    t.Field("m_Priority", &VirtualCamera::m_Priority);
    t.Field("m_FieldOfView", &VirtualCamera::m_FieldOfView);
}

} // namespace engine
