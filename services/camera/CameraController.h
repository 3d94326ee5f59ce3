/*
 * Works as an exclusive switch over a list of category and camera pairs. Awake turns every listed
 * camera off, enables the start category through the same setter that later switches use, and only
 * then subscribes to the bus. Bus requests are unpacked and passed to that setter, so a direct
 * call and an event follow one path with one set of checks. A category that has no camera is
 * refused before anything changes, which leaves the previous camera running.
 */
#pragma once
#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "services/camera/CameraEventCode.h"

#include <string>
#include <vector>

namespace Corvane::CameraUtils {

// Keeps one virtual camera enabled per category of EnumType; the camera brain blends to it. Switches
// come from the current category's setter or from OnCameraChangeStart on the bus, and each completed
// switch is announced with OnCameraChangeComplete.
template <class EnumType> class CameraController : public engine::Behaviour {
public:
    struct CameraType {
        EnumType Category{};
        engine::Ref<engine::VirtualCamera> Camera;

        static void Reflect(engine::TypeBuilder<CameraType>& t) {
            t.Field("Category", &CameraType::Category);
            t.Field("Camera", &CameraType::Camera);
        }
    };

    EnumType CurrentCategory() const noexcept { return m_CurrentCategory; }
    // Virtual, and also the path for the start category and for bus requests, so an override sees
    // those switches too.
    virtual void CurrentCategory(EnumType value) {
        // Equality alone is not enough to skip the work: after Awake has turned the cameras off,
        // the current category can match while its camera is still disabled. With a start category
        // equal to the enum's zero value, this second test is what lets the first switch through.
        if (value == m_CurrentCategory && IsCameraEnabled(m_CurrentCategory)) {
            return;
        }
        // Checked before the old camera is turned off, so a request for an unmapped category
        // leaves the view as it was and announces nothing.
        if (!HasCamera(value)) {
            return;
        }
        SetCamera(m_CurrentCategory, false);
        m_CurrentCategory = value;
        SetCamera(value, true);
        // Sent last, so listeners that read CurrentCategory or the cameras already see the new
        // state.
        Tessarine::Events::GameEventHandler::Invoke(CameraEventCode::OnCameraChangeComplete,
                                                    Tessarine::Events::Payload{engine::Boxed(value)});
    }

    bool HasCamera(EnumType category) const {
        const CameraType* entry = Find(category);
        return entry != nullptr && static_cast<bool>(entry->Camera);
    }

    engine::VirtualCamera* GetCamera(EnumType category) const {
        const CameraType* entry = Find(category);
        return entry != nullptr ? entry->Camera.get() : nullptr;
    }

    void SetCamera(EnumType category, bool isEnable) {
        if (HasCamera(category)) {
            GetCamera(category)->enabled(isEnable);
        }
    }

    // A payload that is empty or holds another type is ignored, so controllers for different enum
    // types can listen to the same event code without reacting to each other's requests.
    void HandleCameraChangeStarted(const Tessarine::Events::Payload& parameters) {
        if (!parameters.empty() && parameters.front().template Is<EnumType>()) {
            CurrentCategory(parameters.front().template Get<EnumType>());
        }
    }

    const std::vector<CameraType>& cameras() const noexcept { return m_Cameras; }
    void cameras(std::vector<CameraType> value) { m_Cameras = std::move(value); }
    EnumType startCategory() const noexcept { return m_StartCategory; }
    // Read once, in Awake; a later change does not move the camera.
    void startCategory(EnumType value) noexcept { m_StartCategory = value; }
    engine::Camera* mainCam() const noexcept { return m_MainCam.get(); }

    template <class Derived> static void ReflectController(engine::TypeBuilder<Derived>& t) {
        t.template Base<engine::Behaviour>();
        t.Field("cameras", &CameraController::m_Cameras).Private();
        t.Field("startCategory", &CameraController::m_StartCategory).Private();
    }

protected:
    void Awake() override {
        for (const CameraType& entry : m_Cameras) {
            if (entry.Camera) {
                entry.Camera->enabled(false);
            }
        }
        m_MainCam = engine::Ref<engine::Camera>(engine::Camera::main());
        CurrentCategory(m_StartCategory);
        Tessarine::Events::GameEventHandler::AddActionEvent(CameraEventCode::OnCameraChangeStart, this,
                                                            &CameraController::HandleCameraChangeStarted);
    }

    void OnDestroy() override {
        Tessarine::Events::GameEventHandler::RemoveActionEvent(CameraEventCode::OnCameraChangeStart, this,
                                                               &CameraController::HandleCameraChangeStarted);
    }

private:
    // The first match wins. If a category is listed twice, the later entry is still turned off in
    // Awake but is not reached by a switch.
    const CameraType* Find(EnumType category) const {
        for (const CameraType& entry : m_Cameras) {
            if (entry.Category == category) {
                return &entry;
            }
        }
        return nullptr;
    }

    // A category without an entry (or without a camera) counts as not enabled.
    bool IsCameraEnabled(EnumType category) const {
        const engine::VirtualCamera* camera = GetCamera(category);
        return camera != nullptr && camera->enabled();
    }

    std::vector<CameraType> m_Cameras;
    EnumType m_StartCategory{};
    engine::Ref<engine::Camera> m_MainCam;
    EnumType m_CurrentCategory{};
};

} // namespace Corvane::CameraUtils
