#pragma once

// Registers the trophy road's types. The road hands its rewards to the pack opening as gacha cards, so
// the gacha types (and through them the arena types) are registered first.
void RegisterTrophyRoadTypes();
