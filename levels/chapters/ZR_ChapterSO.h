#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "levels/ZR_LevelAsset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One chapter: its levels in play order and its look (sky, fog, hurdle, road and water materials,
// name, description, icon).
class ZR_ChapterSO : public engine::DataAsset {
public:
    std::vector<engine::Ref<ZR_LevelAsset>> levels;
    std::string chapterName;
    std::string chapterDescription;
    engine::Ref<engine::Sprite> chapterIcon;
    std::shared_ptr<engine::Material> skyboxMat;
    std::shared_ptr<engine::Material> hurdleMat;
    std::shared_ptr<engine::Material> roadMat_1;
    std::shared_ptr<engine::Material> roadMat_2;
    std::shared_ptr<engine::Material> waterMat;
    engine::Color fogColor{1.0f, 1.0f, 1.0f, 1.0f};
    int32_t rewardCoins = 0;  // not read: the end screens compute the rewards
    int32_t attemptCoins = 0; // not read

    int32_t levelCount() const noexcept { return static_cast<int32_t>(levels.size()); }
    // The level at the index, or nullptr outside the list.
    ZR_LevelAsset* GetLevel(int32_t index) const;

    static void Reflect(engine::TypeBuilder<ZR_ChapterSO>& t);
};
