#pragma once
#include "engine/base/Enum.h"

namespace engine {

// Points of a camera's frame at which attached command buffers run, in the order a frame reaches
// them.
enum class CameraEvent {
    BeforeDepthTexture,
    AfterDepthTexture,
    BeforeForwardOpaque,
    AfterForwardOpaque,
    BeforeSkybox,
    AfterSkybox,
    BeforeForwardAlpha,
    AfterForwardAlpha,
    BeforeImageEffects,
    AfterImageEffects,
    AfterEverything,
};
ZR_ENUM(CameraEvent, "engine::CameraEvent", BeforeDepthTexture, AfterDepthTexture, BeforeForwardOpaque,
        AfterForwardOpaque, BeforeSkybox, AfterSkybox, BeforeForwardAlpha, AfterForwardAlpha,
        BeforeImageEffects, AfterImageEffects, AfterEverything)

} // namespace engine
