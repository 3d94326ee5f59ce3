#include "engine/BuildConfig.h"
#include "game/GameTypes.h"

#include <cstdio>

int main() {
    RegisterGameTypes();
    std::printf("%s %s\n", engine::build::kProductName, engine::build::kVersion);
    return 0;
}
