/// The errands with a stretcher.
#include "game/emergency/emergency_tutorial.h"
#include "game/emergency/stretcher.h"
#include "playtest/bot/survey.h"

namespace bedside {
namespace {

// Above the 6 of examining and cleaning, yet it still competes with them by distance and waiting.
constexpr float kWaitingStretcher = 8;

class EmergencySurvey final : public Survey {
 public:
  void AddErrands(std::vector<Errand>& errands) override {
    // The closures below outlive this call. Capturing pool by reference is sound because it names
    // the instance itself, not a local copy.
    const AiMedicalStretcherSpawner& pool = *AiMedicalStretcherSpawner::Instance();
    const MedicalStretcherController* held = pool.HeldByDoctor();
    const Object* pushed = held ? &held->object() : nullptr;
    if (held) errands.clear();  // He cannot let go of it anywhere else.

    for (EmergencyTutorialManager* lesson : lessons_()) {
      const Object* place = lesson->PointsAt();
      if (!place) continue;
      // When the arrow moves to another place or the stretcher changes hands, the errand lapses
      // and the next choice follows the new arrow.
      const auto wanted = [lesson, place, held, &pool] {
        return lesson->PointsAt() == place && pool.HeldByDoctor() == held;
      };
      // One above pushing, so a lesson's arrow wins over the stretcher's own destination.
      errands.push_back({"follow the arrow", place, Errand::kUrgent + 1, wanted, 2, pushed});
    }
    if (const Object* place = held ? held->Destination() : nullptr) {
      errands.push_back(
          {"push", place, Errand::kUrgent, [held, &pool] { return pool.HeldByDoctor() == held; }, 1, pushed});
    }
    for (const MedicalStretcherController* stretcher : pool.Stretchers()) {
      // Need not ask who holds a stretcher: the bot drops an errand without a pushed object once
      // the doctor is pushing.
      const auto wanted = [stretcher] { return stretcher->IsPickUpOpen(); };
      if (!held && wanted())
        errands.push_back({"take a stretcher", &stretcher->Handle(), kWaitingStretcher, wanted, 2});
    }
  }

 private:
  Stock<EmergencyTutorialManager> lessons_;
};

}  // namespace

std::unique_ptr<Survey> SurveyEmergencies() { return std::make_unique<EmergencySurvey>(); }

}  // namespace bedside
