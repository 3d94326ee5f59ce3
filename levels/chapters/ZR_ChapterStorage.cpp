/*
 * Turns ever-growing chapter indices into chapters of a finite list and moves the player's
 * progress on after a win. The four positions live in preference variables and pass through Read
 * and Write, so the getters follow the stored values with no copy to refresh. OnEnable and
 * OnDisable also keep one file-wide reference, through which Loaded and the combat effects find
 * the storage in use.
 */
#include "levels/chapters/ZR_ChapterStorage.h"

#include "engine/assets/TypeBuilder.h"
#include "rpg/effects/ScalableStatModifierEffect.h"

#include <optional>

using Corvane::RPG::ScalableStatModifierEffect;

namespace {

// The storage that answers the combat effects' question for the selected chapter.
engine::Ref<ZR_ChapterStorage>& ScalingStorage() {
    static engine::Ref<ZR_ChapterStorage> storage;
    return storage;
}

std::optional<int32_t> SelectedChapterOfScalingStorage() {
    const ZR_ChapterStorage* storage = ScalingStorage().get();
    // An empty result tells the caller that no storage is loaded, which differs from chapter 0
    // being selected.
    if (storage == nullptr) return std::nullopt;
    return storage->GetSelectedChapterUncapped();
}

} // namespace

int32_t ZR_ChapterStorage::Read(const engine::Ref<PPrefIntVariable>& variable) {
    const PPrefIntVariable* v = variable.get();
    return v != nullptr ? v->value() : 0;
}

void ZR_ChapterStorage::Write(const engine::Ref<PPrefIntVariable>& variable, int32_t value) {
    if (PPrefIntVariable* v = variable.get()) v->value(value);
}

int32_t ZR_ChapterStorage::LevelCount(const ZR_ChapterSO* chapter) {
    return chapter != nullptr ? chapter->levelCount() : 0;
}

int32_t ZR_ChapterStorage::GetBaseChapterIndex(int32_t chapterIndex) const {
    const auto n = static_cast<int32_t>(chapters.size());
    // With 3 chapters, index 7 gives chapter 1 here and difficulty 2 in GetDifficulty. The check
    // for 0 avoids a division by zero, and a negative index keeps a negative remainder, which the
    // chapter getters turn into nullptr.
    return n == 0 ? chapterIndex : chapterIndex % n;
}

int32_t ZR_ChapterStorage::GetDifficulty(int32_t chapterIndex) const {
    const auto n = static_cast<int32_t>(chapters.size());
    return n == 0 ? 0 : chapterIndex / n;
}

ZR_ChapterSO* ZR_ChapterStorage::GetCurrentChapter() const {
    const int32_t index = GetCurrentChapterIndex();
    if (index < 0 || index >= static_cast<int32_t>(chapters.size())) return nullptr;
    return chapters[static_cast<size_t>(index)].get();
}

ZR_ChapterSO* ZR_ChapterStorage::GetSelectedChapter() const {
    const int32_t index = GetSelectedChapterIndex();
    if (index < 0 || index >= static_cast<int32_t>(chapters.size())) return nullptr;
    return chapters[static_cast<size_t>(index)].get();
}

ZR_LevelAsset* ZR_ChapterStorage::GetCurrentLevel() const {
    const ZR_ChapterSO* chapter = GetCurrentChapter();
    return chapter != nullptr ? chapter->GetLevel(GetCurrentLevelIndex()) : nullptr;
}

ZR_LevelAsset* ZR_ChapterStorage::GetSelectedLevel() const {
    const ZR_ChapterSO* chapter = GetSelectedChapter();
    return chapter != nullptr ? chapter->GetLevel(GetSelectedLevelIndex()) : nullptr;
}

bool ZR_ChapterStorage::IsPlayingCurrentLevel() const {
    return GetSelectedChapterUncapped() == GetCurrentChapterUncapped() &&
           GetSelectedLevelIndex() == GetCurrentLevelIndex();
}

void ZR_ChapterStorage::GoNextLevel() {
    // Each index is written once, with its final value.
    int32_t currentChapter = GetCurrentChapterUncapped();
    int32_t currentLevel = GetCurrentLevelIndex() + 1;
    // A missing chapter counts 0 levels, so the position then moves straight to the next chapter.
    if (currentLevel >= LevelCount(GetCurrentChapter())) {
        currentChapter += 1;
        currentLevel = 0;
    }
    int32_t selectedChapter = GetSelectedChapterUncapped();
    int32_t selectedLevel = GetSelectedLevelIndex() + 1;
    // Both sides are already advanced here. With 5 levels per chapter, winning level 3 of chapter
    // 2 as the current level makes both positions level 4, so the selection stays in the chapter.
    const bool staysInChapter = selectedLevel < LevelCount(GetSelectedChapter()) &&
                                (selectedChapter != currentChapter || currentLevel >= selectedLevel);
    if (!staysInChapter) {
        selectedChapter += 1;
        selectedLevel = 0;
        // Replaying the last level of chapter 0 while chapter 2 is current selects level 0 of
        // chapter 1. The cap applies when the selection would pass the current position, which it
        // then copies.
        if (selectedChapter > currentChapter) {
            selectedChapter = currentChapter;
            selectedLevel = currentLevel;
        }
    }
    // The writes come last because the level counts above are looked up through the stored
    // indices; an earlier write could count the levels of the wrong chapter.
    Write(currentLevelIndex, currentLevel);
    Write(currentChapterIndex, currentChapter);
    Write(selectedLevelIndex, selectedLevel);
    Write(selectedChapterIndex, selectedChapter);
}

ZR_ChapterStorage* ZR_ChapterStorage::Loaded() {
    return ScalingStorage().get();
}

void ZR_ChapterStorage::OnEnable() {
    ScalingStorage() = engine::Ref<ZR_ChapterStorage>(this);
    ScalableStatModifierEffect::selectedChapterSource(&SelectedChapterOfScalingStorage);
}

void ZR_ChapterStorage::OnDisable() {
    // A storage that a later one has replaced must not clear the reference or the source, which
    // now serve the newer one.
    if (ScalingStorage().get() != this) return;
    ScalingStorage() = {};
    ScalableStatModifierEffect::selectedChapterSource(nullptr);
}

void ZR_ChapterStorage::Reflect(engine::TypeBuilder<ZR_ChapterStorage>& t) {
    t.Base<engine::DataAsset>();
    t.Field("chapters", &ZR_ChapterStorage::chapters);
    t.Field("currentChapterIndex", &ZR_ChapterStorage::currentChapterIndex);
    t.Field("currentLevelIndex", &ZR_ChapterStorage::currentLevelIndex);
    t.Field("selectedChapterIndex", &ZR_ChapterStorage::selectedChapterIndex);
    t.Field("selectedLevelIndex", &ZR_ChapterStorage::selectedLevelIndex);
}
