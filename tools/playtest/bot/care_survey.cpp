/// The errands that need nothing but the doctor's time.
#include "engine/physics/collider.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/office.h"
#include "game/rooms/reception.h"
#include "game/rooms/timed_station.h"
#include "playtest/bot/survey.h"

namespace bedside {
namespace {

/// The office examines a simple patient only when a chair is free for afterwards.
bool HasRoomAfter(const TimedStation& station) {
  const auto* office = dynamic_cast<const DoctorDiagnozeManager*>(&station);
  // A station that is not an office casts to null and passes. In an office without a free chair, a
  // Hard patient still passes.
  return !office || FirstFreeSpot(office->m_WaitingMedicinePositions) ||
         office->m_PacientDiagnozeZone->ReturnAiController()->ReturnDeseasesType() == DeseasesType::Hard;
}

// For the same distance and wait, examining and cleaning count three times as much as checking in.
class CareSurvey final : public Survey {
 public:
  void AddErrands(std::vector<Errand>& errands) override {
    for (TimedStation* station : stations_()) {
      // Kept inside the errand and asked again on later turns, so it captures the station and
      // reads its state anew instead of storing an answer.
      const auto wanted = [station] {
        return station->IsPacientReadyForDiagnoze() && station->m_Collider->IsActiveAndEnabled() &&
               HasRoomAfter(*station);
      };
      if (wanted()) errands.push_back({"examine", &station->object(), 6, wanted, 3});
    }
    for (CleaningBed* bed : beds_()) {
      const auto wanted = [bed] { return bed->object().IsActive() && !bed->IsAICleaning(); };
      if (wanted()) errands.push_back({"clean", &bed->object(), 6, wanted});
    }
    for (ReceptionDeskManager* desk : desks_()) {
      // The empty test must come before the look at the head of the queue. Those further back do
      // not matter: the desk waits until the first has no target left.
      const auto wanted = [desk] {
        return desk->m_Collider->IsActiveAndEnabled() && !desk->Queue().empty() && desk->Queue()[0]->IsTargetNull();
      };
      if (wanted()) errands.push_back({"check in", &desk->object(), 2, wanted, 1});
    }
  }

 private:
  Stock<TimedStation> stations_;
  Stock<CleaningBed> beds_;
  Stock<ReceptionDeskManager> desks_;
};

}  // namespace

std::unique_ptr<Survey> SurveyCare() { return std::make_unique<CareSurvey>(); }

}  // namespace bedside
