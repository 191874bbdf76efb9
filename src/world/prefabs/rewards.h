/// Rewards: the cash bag, the player's level with its cards, and the level-up panel.
#pragma once

namespace bedside {

struct Catalog;

void RegisterRewards(Catalog& catalog);

}  // namespace bedside
