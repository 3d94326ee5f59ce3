#pragma once
// The value names of the save-file encryption kind, so content can name it ("None", "AES").
#include "engine/base/Enum.h"
#include "engine/storage/SaveFileSettings.h"

namespace engine {
ZR_ENUM(SaveFileEncryption, "engine::SaveFileEncryption", None, AES)
} // namespace engine
