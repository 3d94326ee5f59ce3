#pragma once
// Property ids are part of the shader table now; this header stays for code that included it.
#include "engine/render/Shader.h"
