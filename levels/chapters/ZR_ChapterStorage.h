#pragma once
#include "core/persistence/PPrefIntVariable.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "levels/chapters/ZR_ChapterSO.h"

#include <cstdint>
#include <vector>

// The chapter cycle and the player's progress through it: the current position (the furthest level
// reached) and the selected position (the level the next start plays), each a chapter and a level index
// read and written in the preference store on every access. Chapter indices grow without end: with n
// chapters, index c shows chapter c mod n at difficulty c / n (with no chapters the index stays and the
// difficulty is 0). A missing index variable reads 0 and ignores writes.
//
// While loaded, the storage tells combat effects the selected chapter (the uncapped index), which
// scales the chapter-scaled stat modifiers; the latest storage loaded answers.
class ZR_ChapterStorage : public engine::DataAsset {
public:
    std::vector<engine::Ref<ZR_ChapterSO>> chapters;
    engine::Ref<PPrefIntVariable> currentChapterIndex;
    engine::Ref<PPrefIntVariable> currentLevelIndex;
    engine::Ref<PPrefIntVariable> selectedChapterIndex;
    engine::Ref<PPrefIntVariable> selectedLevelIndex;

    int32_t GetCurrentChapterIndex() const { return GetBaseChapterIndex(GetCurrentChapterUncapped()); }
    int32_t GetSelectedChapterIndex() const { return GetBaseChapterIndex(GetSelectedChapterUncapped()); }
    int32_t GetCurrentChapterUncapped() const { return Read(currentChapterIndex); }
    int32_t GetSelectedChapterUncapped() const { return Read(selectedChapterIndex); }
    int32_t GetCurrentLevelIndex() const { return Read(currentLevelIndex); }
    int32_t GetSelectedLevelIndex() const { return Read(selectedLevelIndex); }
    // The chapter at the reduced index; nullptr without chapters.
    ZR_ChapterSO* GetCurrentChapter() const;
    ZR_ChapterSO* GetSelectedChapter() const;
    ZR_LevelAsset* GetCurrentLevel() const;
    // The level the game controller starts.
    ZR_LevelAsset* GetSelectedLevel() const;
    int32_t GetDifficulty(int32_t chapterIndex) const;
    int32_t GetBaseChapterIndex(int32_t chapterIndex) const;
    int32_t GetCurrentDifficulty() const { return GetDifficulty(GetCurrentChapterUncapped()); }
    int32_t GetSelectedDifficulty() const { return GetDifficulty(GetSelectedChapterUncapped()); }
    // The selected position is the current one (stored values).
    bool IsPlayingCurrentLevel() const;

    // After a won level: the current position always advances; the selection moves to the level after
    // the one played (the next chapter's first after a chapter's last) and never past the current one.
    void GoNextLevel();

    static void Reflect(engine::TypeBuilder<ZR_ChapterStorage>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static int32_t Read(const engine::Ref<PPrefIntVariable>& variable);
    static void Write(const engine::Ref<PPrefIntVariable>& variable, int32_t value);
    // The level count of a chapter, 0 without one.
    static int32_t LevelCount(const ZR_ChapterSO* chapter);
};
