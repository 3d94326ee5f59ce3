/*
 * Writes a chapter storage as JSON text in memory, loads it through the asset database and hands
 * back the resulting asset. LoadStorage names its files so that levels hang under chapters, and
 * chapters and saved indices under the storage. Store writes the saved positions directly to the
 * preferences under the same key names, so both functions need the same prefix to talk about the
 * same values.
 */
#pragma once
// A chapter storage for screen tests: chapters "C0", "C1", ... with the given level counts (empty level
// assets) and its four indices under the keys "<prefix>CurrentChapterIndex" and so on. Content goes under
// `folder`, loaded once per process.
#include "engine/assets/AssetDatabase.h"
#include "engine/storage/Prefs.h"
#include "levels/chapters/ZR_ChapterStorage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ChapterKit {

inline const char* const k_IndexKeys[] = {"CurrentChapterIndex", "CurrentLevelIndex", "SelectedChapterIndex",
                                          "SelectedLevelIndex"};

// The early return makes levelCounts and prefix count only on the first load for a folder. A test
// that needs another shape or prefix has to pass another folder.
inline ZR_ChapterStorage& LoadStorage(const std::vector<int>& levelCounts, const std::string& folder,
                                      const std::string& prefix = "") {
    if (auto* loaded = engine::AssetDatabase::Load<ZR_ChapterStorage>(folder + "/Storage")) return *loaded;
    std::vector<engine::ContentFile> files;
    const auto ref = [&folder](const std::string& name) {
        return R"({"$asset": ")" + folder + "/" + name + R"("})";
    };
    std::string fields;
    for (const char* key : k_IndexKeys) {
        // The prefix goes into the stored key but not the file name: with "A_" the key is
        // "A_CurrentChapterIndex" while the file stays "CurrentChapterIndex.asset.json".
        files.push_back({folder + "/" + key + ".asset.json",
                         R"({"type": "PPrefIntVariable", "fields": {"m_Key": ")" + prefix + key + R"("}})"});
        std::string field = key;
        // Lowers the first letter to get the field name, so "CurrentChapterIndex" becomes
        // "currentChapterIndex". The arithmetic relies on an ASCII capital, which each of the four
        // keys starts with.
        field[0] = static_cast<char>(field[0] - 'A' + 'a');
        // The leading comma is needed because these fields are pasted in right after the closing
        // bracket of the chapters array.
        fields += ", \"" + field + "\": " + ref(key);
    }
    std::string chapters;
    for (std::size_t c = 0; c < levelCounts.size(); ++c) {
        std::string levels;
        // Counts of {2, 0} give C0 the levels C0_L0 and C0_L1, and C1 an empty level list.
        for (int l = 0; l < levelCounts[c]; ++l) {
            const std::string name = "C" + std::to_string(c) + "_L" + std::to_string(l);
            files.push_back(
                {folder + "/" + name + ".asset.json", R"({"type": "ZR_LevelAsset", "fields": {}})"});
            levels += std::string(l ? ", " : "") + ref(name);
        }
        const std::string chapter = "C" + std::to_string(c);
        files.push_back({folder + "/" + chapter + ".asset.json",
                         R"({"type": "ZR_ChapterSO", "fields": {"chapterName": ")" + chapter +
                             R"(", "levels": [)" + levels + "]}}"});
        chapters += std::string(c ? ", " : "") + ref(chapter);
    }
    files.push_back(
        {folder + "/Storage.asset.json",
         R"({"type": "ZR_ChapterStorage", "fields": {"chapters": [)" + chapters + "]" + fields + "}}"});
    const auto report = engine::AssetDatabase::LoadFiles(std::move(files));
    // A content error is recorded without leaving the function, because the fatal ASSERT form
    // works only in functions that return void.
    EXPECT_TRUE(report.ok()) << (report.ok() ? std::string() : report.errors.front());
    return *engine::AssetDatabase::Load<ZR_ChapterStorage>(folder + "/Storage");
}

// Stores a current (reached) and a selected position.
inline void Store(int32_t reachedChapter, int32_t reachedLevel, int32_t selectedChapter,
                  int32_t selectedLevel, const std::string& prefix = "") {
    engine::Prefs::SetInt(prefix + "CurrentChapterIndex", reachedChapter);
    engine::Prefs::SetInt(prefix + "CurrentLevelIndex", reachedLevel);
    engine::Prefs::SetInt(prefix + "SelectedChapterIndex", selectedChapter);
    engine::Prefs::SetInt(prefix + "SelectedLevelIndex", selectedLevel);
}

} // namespace ChapterKit
