/*
 * Draws the leaderboard from the manager's sorted entries and keeps the player section in step
 * with the scrolling list. Start measures the resting layout, collects the rows and calls Refresh,
 * which fills the top list and then rebuilds the section around the player. That rebuild picks
 * mergeRow, the list row the section should cover, and LateUpdate follows this row each frame.
 * Heights are kept relative to the board's own y, so they stay valid when the board moves.
 */
#include "arena/Leaderboard.h"

#include "arena/LeaderboardManagerSO.h"
#include "arena/LeaderboardRow.h"
#include "core/helpers/ExtensionMethods.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/object/Destroy.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Rank and points are left to the callers, which work them out differently for the list and the
// section.
void Fill(LeaderboardRow& row, PersonalInfo& profile) {
    row.Name(profile.name());
    row.Avatar(profile.avatar());
    row.AvatarFrame(profile.avatarFrame());
    row.NationalFlag(profile.nationalFlag());
}

} // namespace

void Leaderboard::Start() {
    disabledRows.clear();
    // The layout must be up to date before the positions and sizes below are read, as they become
    // the fixed reference for LateUpdate.
    engine::Canvas::ForceUpdateCanvases();
    const float boardY = transform().position().y;
    if (playerSection) {
        basePlayerSectionLocalY = playerSection->position().y - boardY;
        playerSectionPos = playerSection->position();
    }
    if (scrollView) {
        topRowLocalY = scrollView->position().y - boardY;
        baseScrollViewSize = scrollView->sizeDelta();
        // The size used while the section is away from the bottom: the list grows by the strip the
        // section leaves free.
        mergedScrollViewSize = engine::Vector2(baseScrollViewSize.x, baseScrollViewSize.y + SectionHeight());
    }
    GenerateEntries();
    Refresh();
}

float Leaderboard::SectionHeight() const {
    return playerSection ? playerSection->rect().height() : 0.0f;
}

// Rows already placed under rowParent are used first, and the prefab makes up the difference to
// topCount. With 5 placed rows and a topCount of 20, 15 are made; without a prefab the list stays
// at 5.
void Leaderboard::GenerateEntries() {
    rows.clear();
    if (!rowParent) return;
    for (engine::Transform* child : rowParent->children()) {
        if (auto* row = child->GetComponent<LeaderboardRow>()) rows.emplace_back(row);
    }
    while (static_cast<int32_t>(rows.size()) < topCount && rowPrefab) {
        LeaderboardRow& made = engine::Instantiate(*rowPrefab, rowParent.get());
        made.sceneObject().SetActive(true);
        rows.emplace_back(&made);
    }
}

void Leaderboard::Refresh() {
    if (!leaderboardManagerSO) return;
    const auto& entries = leaderboardManagerSO->Entries();
    // The smallest of the three counts keeps both lists in range, and a negative topCount is
    // raised to 0 before the cast, which would turn it into a huge number.
    const std::size_t shown =
        std::min({entries.size(), rows.size(), static_cast<std::size_t>(std::max(topCount, 0))});
    for (std::size_t i = 0; i < shown; ++i) {
        LeaderboardRow* row = rows[i].get();
        if (row == nullptr) continue;
        row->Rank(static_cast<int32_t>(i) + 1);
        Fill(*row, *entries[i]);
        row->Medal(ExtensionMethods::RoundToInt(entries[i]->GetTotalNumOfPoints(),
                                                std::numeric_limits<int32_t>::max()));
    }
    UpdatePlayerSection();
}

std::vector<engine::Ref<LeaderboardRow>> Leaderboard::SectionRows() const {
    std::vector<engine::Ref<LeaderboardRow>> found;
    if (!playerSection) return found;
    // Passing true includes inactive rows, needed because HandleSpecialCase switches neighbours
    // off. A row component on the section itself is not one of its rows.
    for (LeaderboardRow* row : playerSection->GetComponentsInChildren<LeaderboardRow>(true)) {
        if (&row->transform() != &playerSection->transform()) found.emplace_back(row);
    }
    return found;
}

// The player row's index p in the section is lined up with the player's place r in the entries,
// and the other rows take the places around it. With three rows, p = 1 and r = 50, the rows show
// entries 49, 50 and 51, printed as ranks 50 to 52. Refresh has already checked the manager, which
// is used here without a test.
void Leaderboard::UpdatePlayerSection() {
    std::vector<engine::Ref<LeaderboardRow>> sectionRows = SectionRows();
    const auto playerAt = std::find(sectionRows.begin(), sectionRows.end(), playerRow);
    const auto& entries = leaderboardManagerSO->Entries();
    if (playerAt == sectionRows.end() || entries.empty()) return;
    const int32_t p = static_cast<int32_t>(playerAt - sectionRows.begin());
    const int32_t r = leaderboardManagerSO->PlayerRank();
    const int32_t n = static_cast<int32_t>(entries.size());
    for (int32_t i = 0; i < static_cast<int32_t>(sectionRows.size()); ++i) {
        int32_t e = std::clamp(r + i - p, 0, n - 1);
        const engine::Ref<LeaderboardRow>* rowTemplate = &bottomRowPrefab;
        // The leading places have templates of their own, and these win over the player template:
        // with three of them, a player at index 1 gets topRowPrefabs[1].
        if (e < static_cast<int32_t>(topRowPrefabs.size())) {
            rowTemplate = &topRowPrefabs[static_cast<std::size_t>(e)];
        } else if (i == p) {
            rowTemplate = &playerRowPrefab;
        }
        engine::Ref<LeaderboardRow> row =
            ChangeRowType(*rowTemplate, i, sectionRows[static_cast<std::size_t>(i)]);
        sectionRows[static_cast<std::size_t>(i)] = row;
        // The old player row has just been destroyed; without the new reference the next refresh
        // would not find the player in the section and would stop early.
        if (i == p) playerRow = row;
        // Neighbours of a player beyond the cap are pulled back to it. With rankCap 200, p = 1 and
        // r = 500, the row above shows entry 199 (rank 200) and the row below entry 201 (rank
        // 202), while the player's own row keeps entry 500.
        if (i != p) e = std::min(e, i - p + rankCap);
        if (!row) continue;
        row->RankCap(rankCap);
        row->Rank(e + 1);
        Fill(*row, *entries[static_cast<std::size_t>(e)]);
        row->Medal(
            static_cast<int32_t>(std::trunc(entries[static_cast<std::size_t>(e)]->GetTotalNumOfPoints())));
    }
    // May be negative here: a leader with one row above them gives 0 - 1 = -1. HandleSpecialCase
    // needs that sign, so it must run before FindMergeRow raises the value to 0.
    playerSectionMinRank = r - p;
    HandleSpecialCase(sectionRows);
    FindMergeRow();
}

engine::Ref<LeaderboardRow> Leaderboard::ChangeRowType(const engine::Ref<LeaderboardRow>& rowTemplate,
                                                       int32_t i, const engine::Ref<LeaderboardRow>& row) {
    // Without a template the row stays as it is.
    if (!rowTemplate || !playerSection) return row;
    // Removed at once and not at the end of the frame, so the old row no longer takes up a place
    // when the new one is moved to index i.
    if (row) engine::DestroyImmediate(row->sceneObject());
    LeaderboardRow& made = engine::Instantiate(*rowTemplate, &playerSection->transform());
    made.sceneObject().SetActive(true);
    made.transform().SetSiblingIndex(i);
    return engine::Ref<LeaderboardRow>(&made);
}

void Leaderboard::HandleSpecialCase(std::vector<engine::Ref<LeaderboardRow>>& sectionRows) {
    if (playerSectionMinRank < 0) {
        disabledRows.clear();
        for (const engine::Ref<LeaderboardRow>& row : sectionRows) {
            if (!row || row == playerRow) continue;
            row->sceneObject().SetActive(false);
            disabledRows.push_back(row);
        }
        // Makes LateUpdate set the mask padding again when the section is at the top, since hiding
        // rows changes its height; the forced layout makes the new height readable.
        masked = false;
        engine::Canvas::ForceUpdateCanvases();
        return;
    }
    // Rows replaced by ChangeRowType are active already, so this matters for those that had no
    // template and were kept.
    for (const engine::Ref<LeaderboardRow>& row : disabledRows) {
        if (row) row->sceneObject().SetActive(true);
    }
    disabledRows.clear();
}

// The section's top row is matched with the list row of the same rank: with r = 5 and p = 1 that
// is rows[4]. A rank past the list gives no merge row, and LateUpdate then leaves the section
// where it is.
void Leaderboard::FindMergeRow() {
    playerSectionMinRank = std::max(playerSectionMinRank, 0);
    mergeRow = static_cast<std::size_t>(playerSectionMinRank) < rows.size()
                   ? rows[static_cast<std::size_t>(playerSectionMinRank)]
                   : engine::Ref<LeaderboardRow>();
}

void Leaderboard::LateUpdate() {
    if (!mergeRow || !playerSection) return;
    const float boardY = transform().position().y;
    float y = mergeRow->transform().position().y - boardY;
    // With a resting height of -400 and a top of 300, a merge row at -600 leaves the section at
    // -400, one at 50 carries it to 50, and one at 500 pins it at 300.
    y = std::max(y, basePlayerSectionLocalY);
    y = std::min(y, topRowLocalY);
    playerSection->position(engine::Vector3(playerSectionPos.x, boardY + y, playerSectionPos.z));
    if (scrollView) {
        if (y > basePlayerSectionLocalY) {
            // The merged and masked flags limit the writes to the frames in which the state
            // changes.
            if (!merged) {
                scrollView->sizeDelta(mergedScrollViewSize);
                merged = true;
            }
        } else if (merged) {
            scrollView->sizeDelta(baseScrollViewSize);
            merged = false;
        }
    }
    if (mask) {
        if (engine::Mathf::Approximately(y, topRowLocalY)) {
            if (!masked) {
                mask->padding.w = SectionHeight();
                masked = true;
            }
        } else if (masked) {
            mask->padding = engine::Vector4();
            masked = false;
        }
    }
}

// Lists the authored settings and references; the rows, measured heights and flags are run-time
// state that Start and Refresh work out.
void Leaderboard::Reflect(engine::TypeBuilder<Leaderboard>& t) {
    t.Base<engine::Behaviour>();
    t.Field("topCount", &Leaderboard::topCount).Private();
    t.Field("rankCap", &Leaderboard::rankCap).Private();
    t.Field("leaderboardManagerSO", &Leaderboard::leaderboardManagerSO).Private();
    t.Field("rowParent", &Leaderboard::rowParent).Private();
    t.Field("playerSection", &Leaderboard::playerSection).Private();
    t.Field("playerRow", &Leaderboard::playerRow).Private();
    t.Field("scrollView", &Leaderboard::scrollView).Private();
    t.Field("mask", &Leaderboard::mask).Private();
    t.Field("rowPrefab", &Leaderboard::rowPrefab).Private();
    t.Field("topRowPrefabs", &Leaderboard::topRowPrefabs).Private();
    t.Field("bottomRowPrefab", &Leaderboard::bottomRowPrefab).Private();
    t.Field("playerRowPrefab", &Leaderboard::playerRowPrefab).Private();
}
