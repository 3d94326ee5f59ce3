#include "engine/runtime/Player.h"
#include "game/GameTypes.h"

int main(int argc, char** argv) {
    RegisterGameTypes();
    return engine::RunPlayer(argc, argv);
}
