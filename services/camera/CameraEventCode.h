#pragma once
#include "engine/base/Enum.h"

// Bus keys of the camera switcher: a request carries [category], a completed switch [new category].
enum class CameraEventCode {
    OnCameraChangeStart = 0,
    OnCameraChangeComplete = 1,
};
ZR_ENUM(CameraEventCode, "CameraEventCode", OnCameraChangeStart, OnCameraChangeComplete)
