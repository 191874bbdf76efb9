#include "world/prefabs/rewards.h"

#include "game/economy/reward_manager.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"

namespace bedside {

void RegisterRewards(Catalog& catalog) {
  catalog.managers.push_back(
      [](Floor& floor) { floor.AddSharedManager<RewardManager>().m_FloorNumber = floor.Number(); });
}

}  // namespace bedside
