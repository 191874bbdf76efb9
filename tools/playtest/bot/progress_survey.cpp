/// The errands that move the floor on.
#include "game/currency/wallet.h"
#include "game/economy/elevator.h"
#include "game/guidance/intro.h"
#include "game/guidance/tutorial_step.h"
#include "game/items/rug_plane.h"
#include "game/progression/chores.h"
#include "game/progression/key.h"
#include "game/progression/key_room.h"
#include "game/progression/local_upgrades.h"
#include "game/progression/purchase_zone.h"
#include "game/rooms/money_pile.h"
#include "playtest/bot/survey.h"

namespace bedside {
namespace {

constexpr float kLongestPayment = 8;
/// A pile of this much is as pressing as a patient.
constexpr float kTemptingPile = 60;

// Errands carry the condition that justified them, so that it can be asked again later. The
// lambdas therefore capture pointers and other lambdas by value, since they outlive the loop pass
// that made them.
class ProgressSurvey final : public Survey {
 public:
  explicit ProgressSurvey(bool rides_elevator) : rides_elevator_(rides_elevator) {}

  void AddErrands(std::vector<Errand>& errands) override {
    UseKey(errands);
    for (Chore* chore : chores_()) {
      const auto wanted = [chore] { return chore->IsOnOffer(); };
      if (wanted()) errands.push_back({"clear", &chore->object(), Errand::kUrgent, wanted});
    }
    for (TutorialStep* step : steps_()) {
      const auto wanted = [step] { return step->IsPointing(); };
      if (wanted()) errands.push_back({"follow the arrow", &step->object(), Errand::kUrgent, wanted});
    }
    // Buy runs first because its answer, the cash still missing, decides how heavily Collect
    // weighs the piles.
    Collect(errands, Buy(errands));
    if (rides_elevator_) RideUp(errands);
  }

 private:
  void UseKey(std::vector<Errand>& errands) const {
    const auto holds_key = [key = key_] { return key && key->IsKeyActivate(); };
    if (!holds_key()) return;
    // The locks have no test of their own: each active one gets an errand while the key is held,
    // and all of these lapse together once it is not.
    for (TutorialLock* lock : locks_()) {
      errands.push_back({"unlock", &lock->m_RugPlane->object(), Errand::kUrgent, holds_key});
    }
    for (UnlockRoom* room : rooms_()) {
      if (room->IsOnOffer()) errands.push_back({"unlock", &room->object(), Errand::kUrgent, holds_key});
    }
  }

  /// Answers the cash that is missing for the cheapest zone, or with none on offer the next upgrade; 0 when nothing is
  /// saved for.
  int Buy(std::vector<Errand>& errands) const {
    // Empty means that nothing of the kind was seen, which differs from a shortfall of zero or
    // less, where the money is already there.
    std::optional<int> least_missing, least_upgrade;
    for (PurchaseZone* zone : zones_()) {
      const auto missing = [zone] { return zone->ReturnMoney() - Wallet().Owned(zone->Currency()); };
      const auto on_offer = [zone] { return zone->IsPurchareObjectActive() && !zone->IsUnlcokedArea(); };
      const auto wanted = [=] { return on_offer() && missing() <= 0; };
      if (wanted()) errands.push_back({"buy", &zone->object(), Errand::kUrgent, wanted, kLongestPayment});
      // Only cash zones count, since the answer is measured against the piles: shortfalls of 120
      // and 45 leave 45.
      if (on_offer() && zone->Currency() == ParticleType::CASH) {
        least_missing = std::min(least_missing.value_or(missing()), missing());
      }
    }
    for (LocalUpgradesManager* station : stations_()) {
      if (station->Listed().empty()) continue;
      // The bot does not scroll, so it saves for the top row.
      const auto missing = [station] {
        return station->Listed().front()->upgradePrice - Wallet().Owned(ParticleType::CASH);
      };
      // The list is asked again before its front is read, as it may have emptied since the errand
      // was added.
      const auto wanted = [=] { return !station->Listed().empty() && missing() <= 0; };
      if (wanted()) errands.push_back({"upgrade", &station->object(), Errand::kUrgent, wanted});
      least_upgrade = std::min(least_upgrade.value_or(missing()), missing());
    }
    // A zone goes before an upgrade even when more is missing for it: 200 for a zone and 30 for an
    // upgrade answer 200. A surplus is negative and is raised to 0.
    return std::max(least_missing.value_or(least_upgrade.value_or(0)), 0);
  }

  void Collect(std::vector<Errand>& errands, int missing) const {
    const std::vector<ClientPayMoney*> piles = piles_();
    int lying_about = 0;
    for (const ClientPayMoney* pile : piles) lying_about += pile->Total();
    for (ClientPayMoney* pile : piles) {
      if (pile->Bills().empty()) continue;
      const float worth = static_cast<float>(pile->Total());
      // All piles together must cover the shortfall, not this one alone. With 100 missing and
      // piles of 50 and 60, the weights are 17.5 and 20; with nothing missing, a pile of 30 weighs
      // 2 and none weighs more than 4. The shortfall is above 0 wherever it divides.
      const bool completes_a_purchase = missing > 0 && lying_about >= missing;
      const float weight = completes_a_purchase ? 5 + 25 * Clamp01(worth / static_cast<float>(missing))
                                                : 4 * Clamp01(worth / kTemptingPile);
      errands.push_back({"collect", &pile->object(), weight, [pile] { return !pile->Bills().empty(); }, 2});
    }
  }

  /// Once this floor is finished, the elevator to the next: standing still on its doorstep opens the list of floors.
  void RideUp(std::vector<Errand>& errands) const {
    constexpr float kWaitForTheList = 3;
    if (!elevator_ || !FloorToRideTo()) return;
    const auto wanted = [elevator = elevator_] { return elevator && elevator->IsInUse() && FloorToRideTo(); };
    if (wanted()) {
      errands.push_back({"ride the elevator", elevator_->elevatorTrigger->object().Parent(), Errand::kUrgent, wanted,
                         kWaitForTheList});
    }
  }

  bool rides_elevator_;
  // Inactive objects are searched too, so an elevator or key that is switched on later is already
  // known.
  Ref<ElevatorController> elevator_ = Find<ElevatorController>(Search::IncludeInactive);
  Key* key_ = Find<Key>(Search::IncludeInactive);
  Stock<TutorialLock> locks_;
  Stock<UnlockRoom> rooms_;
  Stock<Chore> chores_;
  Stock<TutorialStep> steps_;
  Stock<PurchaseZone> zones_;
  Stock<LocalUpgradesManager> stations_;
  Stock<ClientPayMoney> piles_;
};

}  // namespace

std::unique_ptr<Survey> SurveyProgress(bool rides_elevator) { return std::make_unique<ProgressSurvey>(rides_elevator); }

}  // namespace bedside
