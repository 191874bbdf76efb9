/// The errands of a player who takes every reward. The bot's answers to panels do the rest.
#include "game/economy/cash_bag.h"
#include "game/progression/boost_spot.h"
#include "playtest/bot/survey.h"

namespace bedside {
namespace {

constexpr float kBag = 4;
/// The next one comes only after this one is taken.
constexpr float kBoost = 30;

class RewardSurvey final : public Survey {
 public:
  void AddErrands(std::vector<Errand>& errands) override {
    for (const Reward* bag : bags_()) {
      const auto wanted = [bag] { return bag->IsRewardSpawned(); };
      if (wanted()) errands.push_back({"claim", &bag->object(), kBag, wanted});
    }
    for (const SpetcialUpgradeObject* spot : boosts_()) {
      const auto wanted = [spot] { return spot->IsOffering(); };
      if (wanted()) errands.push_back({"take a boost", &spot->object(), kBoost, wanted});
    }
  }

 private:
  Stock<Reward> bags_;
  Stock<SpetcialUpgradeObject> boosts_;
};

}  // namespace

std::unique_ptr<Survey> SurveyRewards() { return std::make_unique<RewardSurvey>(); }

}  // namespace bedside
