/*
 * Holds a chapter's data as an asset, with a bounds-checked lookup for its levels and the
 * registration of its fields by name.
 */
#include "levels/chapters/ZR_ChapterSO.h"

#include "engine/assets/TypeBuilder.h"

ZR_LevelAsset* ZR_ChapterSO::GetLevel(int32_t index) const {
    // With 5 levels, indices 0 to 4 pass; an empty list turns every index away. An index inside
    // the list can still give nullptr when its entry is unset.
    if (index < 0 || index >= levelCount()) return nullptr;
    return levels[static_cast<size_t>(index)].get();
}

void ZR_ChapterSO::Reflect(engine::TypeBuilder<ZR_ChapterSO>& t) {
    t.Base<engine::DataAsset>();
    t.Field("levels", &ZR_ChapterSO::levels);
    t.Field("chapterName", &ZR_ChapterSO::chapterName);
    t.Field("chapterDescription", &ZR_ChapterSO::chapterDescription);
    t.Field("chapterIcon", &ZR_ChapterSO::chapterIcon);
    t.Field("skyboxMat", &ZR_ChapterSO::skyboxMat);
    t.Field("hurdleMat", &ZR_ChapterSO::hurdleMat);
    t.Field("roadMat_1", &ZR_ChapterSO::roadMat_1);
    t.Field("roadMat_2", &ZR_ChapterSO::roadMat_2);
    t.Field("waterMat", &ZR_ChapterSO::waterMat);
    t.Field("fogColor", &ZR_ChapterSO::fogColor);
    t.Field("rewardCoins", &ZR_ChapterSO::rewardCoins);
    t.Field("attemptCoins", &ZR_ChapterSO::attemptCoins);
}
