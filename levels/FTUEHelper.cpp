#include "levels/FTUEHelper.h"

#include "engine/storage/Prefs.h"

bool FTUEHelper::IsCompleted(FTUESaveKey key) {
    return engine::Prefs::GetInt(engine::EnumText(key), 0) == 1;
}
