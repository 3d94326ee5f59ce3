#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class RectMask2D;
class RectTransform;
class Transform;
template <class T> class TypeBuilder;
} // namespace engine
class LeaderboardManagerSO;
class LeaderboardRow;

// The board: the top list (topCount rows) and a sticky section around the player. The section rests at
// the bottom of the board while the player's own row of the top list is out of view, rides on that row
// while it scrolls through, and stays pinned at the top (masking the list under it) once the row has
// scrolled past. A player ranked beyond rankCap sees the entries around the cap as neighbours; a
// player so high that the section would reach above rank 1 sees only their own row there.
class Leaderboard : public engine::Behaviour {
public:
    static constexpr int32_t k_DefaultTopCount = 20;
    static constexpr int32_t k_DefaultRankCap = 200;

    // Fills the top list and the player section from the sorted entries.
    void Refresh();

    const std::vector<engine::Ref<LeaderboardRow>>& rowsOfTopList() const noexcept { return rows; }
    const engine::Ref<LeaderboardRow>& playerRowOfSection() const noexcept { return playerRow; }
    const engine::Ref<LeaderboardRow>& mergedRow() const noexcept { return mergeRow; }
    int32_t sectionMinRank() const noexcept { return playerSectionMinRank; }
    bool isMerged() const noexcept { return merged; }
    bool isMasked() const noexcept { return masked; }

    static void Reflect(engine::TypeBuilder<Leaderboard>& t);

protected:
    void Start() override;
    void LateUpdate() override;

    virtual void GenerateEntries();
    virtual void UpdatePlayerSection();
    virtual void HandleSpecialCase(std::vector<engine::Ref<LeaderboardRow>>& sectionRows);
    virtual void FindMergeRow();
    // Replaces the row at section index i by a new one made from the template; gives the new row.
    virtual engine::Ref<LeaderboardRow> ChangeRowType(const engine::Ref<LeaderboardRow>& rowTemplate,
                                                      int32_t i, const engine::Ref<LeaderboardRow>& row);

private:
    std::vector<engine::Ref<LeaderboardRow>> SectionRows() const;
    float SectionHeight() const;

    int32_t topCount = k_DefaultTopCount;
    int32_t rankCap = k_DefaultRankCap;
    engine::Ref<LeaderboardManagerSO> leaderboardManagerSO;
    engine::Ref<engine::Transform> rowParent;
    engine::Ref<engine::RectTransform> playerSection;
    engine::Ref<LeaderboardRow> playerRow;
    engine::Ref<engine::RectTransform> scrollView;
    engine::Ref<engine::RectMask2D> mask;
    engine::Ref<LeaderboardRow> rowPrefab;
    std::vector<engine::Ref<LeaderboardRow>> topRowPrefabs;
    engine::Ref<LeaderboardRow> bottomRowPrefab;
    engine::Ref<LeaderboardRow> playerRowPrefab;
    // Run time.
    std::vector<engine::Ref<LeaderboardRow>> rows;
    std::vector<engine::Ref<LeaderboardRow>> disabledRows;
    float topRowLocalY = 0.0f;
    int32_t playerSectionMinRank = 0;
    engine::Ref<LeaderboardRow> mergeRow;
    float basePlayerSectionLocalY = 0.0f;
    engine::Vector3 playerSectionPos;
    engine::Vector2 baseScrollViewSize;
    engine::Vector2 mergedScrollViewSize;
    bool merged = false;
    bool masked = false;
};
