#pragma once
#include <string_view>

// The layers and tags the runner and the fights work with. Until the build settings name them, the
// game names them at boot: a layer only when no layer has that name yet and its slot is free, so names
// that content gives win.
namespace RunnerContent {

inline constexpr std::string_view k_EnemyLayer = "Enemy";
inline constexpr std::string_view k_GroundLayer = "Ground";
inline constexpr std::string_view k_HurdleLayer = "Hurdle";
inline constexpr std::string_view k_BlockHorizontalMoveLayer = "BlockHorizontalMove";
inline constexpr std::string_view k_IgnoreRaycastLayer = "Ignore Raycast";
// The hero's own layer (unnamed): Character::IsLocalPlayer tests it.
inline constexpr int k_HeroLayer = 31;

inline constexpr std::string_view k_CubeTag = "Cube";
inline constexpr std::string_view k_HurdleTag = "Hurdle";
inline constexpr std::string_view k_PoolTag = "Pool";
inline constexpr std::string_view k_RunnerTriggerTag = "RunnerTrigger";
inline constexpr std::string_view k_UntaggedTag = "Untagged";

// Names "Enemy" 8, "Ground" 9, "Hurdle" 10 and "BlockHorizontalMove" 11 (each where free) and adds the
// four tags. Idempotent.
void NameLayersAndTags();

} // namespace RunnerContent
