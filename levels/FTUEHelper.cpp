/*
 * Uses the enum value's text as the preference key and saves after each write, so renaming a value
 * leaves its stored flag behind under the old name.
 */
#include "levels/FTUEHelper.h"

#include "engine/storage/Prefs.h"

bool FTUEHelper::IsCompleted(FTUESaveKey key) {
    return engine::Prefs::GetInt(engine::EnumText(key), 0) == 1;
}

void FTUEHelper::SetCompleted(FTUESaveKey key) {
    engine::Prefs::SetInt(engine::EnumText(key), 1);
    engine::Prefs::Save();
}

void FTUEHelper::ResetFTUE(FTUESaveKey key) {
    engine::Prefs::SetInt(engine::EnumText(key), 0);
    engine::Prefs::Save();
}

void FTUEHelper::DeleteFTUE(FTUESaveKey key) {
    engine::Prefs::DeleteKey(engine::EnumText(key));
    engine::Prefs::Save();
}
