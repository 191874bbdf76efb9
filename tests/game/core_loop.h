/// A fixture on the core loop's floor, with the doctor's errands done by touch.
#pragma once

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/items/medicine_holder.h"
#include "game/machines/machine_line.h"
#include "game/patients/patient.h"
#include "game/player/player_controller.h"
#include "game/rooms/bed_treatment.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/office.h"
#include "support/game_test.h"

namespace bedside {

class CoreLoopTest : public GameTest {
 protected:
  void Open(int unlocked);

  MedicineHolder& Stack() const { return *The<PlayerController>().m_MedicineHolder; }
  DoctorDiagnozeManager& Office() const { return The<DoctorDiagnozeManager>(); }
  /// The office's patient is ready, and has somewhere to go.
  bool CanExamine() const;

  /// Returns the patient.
  AiPatientController& Examine();
  void EmptyHands();
  /// Runs the machine first if its output is empty.
  void Fetch(MedicineType medicine);
  void Heal(Treatment& treatment);
  void Clean(CleaningBed& bed);
  void Collect(ClientPayMoney& pile);
  void Refill();
  void ServeReception();
  /// Throws after `seconds`, which ends the test.
  void Await(const std::string& what, const std::function<bool()>& condition, double seconds = 30);
};

}  // namespace bedside
