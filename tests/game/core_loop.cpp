/*
 * Carries out the doctor's errands by walking him to places and waiting for what his presence
 * there brings about. Each helper ends on a state of the floor rather than after a fixed time, and
 * a wait that fails throws. Heal builds on Fetch, which runs a machine if need be, and both rely
 * on the shared stack of carried items. Open has to come first, since the others look up objects
 * on the floor it plays.
 */
#include "core_loop.h"

#include "game/items/pick_up_position.h"
#include "game/items/trash.h"
#include "game/machines/recipe_machine.h"
#include "game/rooms/reception.h"
#include "game/rooms/toilet.h"

namespace bedside {

// Config and save are filled in before Play, so that the floor starts with them. The count is
// saved as text: 18 becomes "18" in the JSON.
void CoreLoopTest::Open(int unlocked) {
  game_config = R"("InterstitialFromLevel":1000,"StartedPackFromLevel":1000)";
  saved_before["GameManager"] =
      R"({"GameManager":{"IsFirstPlay":"False","HowMuchObjectUnlocked":")" + std::to_string(unlocked) + R"("}})";
  Play(ReadFile(ContentPath("../tests/floors/core_loop.yaml")).value());
}

// Throws because a fatal gtest assertion would only return from this helper and let the test run
// on.
void CoreLoopTest::Await(const std::string& what, const std::function<bool()>& condition, double seconds) {
  if (!RunUntil(condition, seconds)) throw std::runtime_error("Waited in vain for " + what);
}

// The first check also guards the last one, which reads the patient at the desk. A hard patient
// needs no waiting place, so full seats do not hold him back.
bool CoreLoopTest::CanExamine() const {
  return Office().IsPacientReadyForDiagnoze() &&
         (FirstFreeSpot(Office().m_WaitingMedicinePositions) ||
          Office().m_PacientDiagnozeZone->ReturnAiController()->ReturnDeseasesType() == DeseasesType::Hard);
}

// The patient is taken from the desk before the doctor walks there, since the diagnosis sends him
// on.
AiPatientController& CoreLoopTest::Examine() {
  DoctorDiagnozeManager& office = Office();
  Await("a patient at the desk", [&] { return office.IsPacientReadyForDiagnoze(); });
  AiPatientController& patient = *office.m_PacientDiagnozeZone->ReturnAiController();
  WalkTo(office.object());
  Await(
      "the diagnosis", [&] { return patient.IsReceptActivated(); }, 3);
  return patient;
}

void CoreLoopTest::EmptyHands() {
  const MedicineHolder& stack = Stack();
  if (stack.IsEmpty()) return;
  WalkTo(The<Trash>().object());
  Await("empty hands", [&] { return stack.IsEmpty(); });
}

// Returns at once if the medicine is already in hand. Otherwise it runs the machine only when
// nothing lies ready, then picks up from the output. Every medicine other than Pill is fetched
// from the syrup machine.
void CoreLoopTest::Fetch(MedicineType medicine) {
  const MedicineHolder& stack = Stack();
  if (stack.IsHolderHaveThisMedicine(medicine)) return;
  const MachineLine& line = The<MachineLine>(medicine == MedicineType::Pill ? "pill_machine" : "syrup_machine");
  if (!line.output->object().IsActive() || !line.output->MedicinePickUp()) {
    // The waits below read an empty stack as delivered and a filled one as picked up, so anything
    // left in hand would mislead them.
    EmptyHands();
    for (MedicinePickUpPosition* stand : line.stands) {
      Await("the machine to open", [&] { return line.machine->IsNeededIngridiant(stand->ReturnType()); });
      // One trip per round, until the machine wants no more of this kind. The second at the end
      // lets the delivery settle before the need is read again.
      while (line.machine->IsNeededIngridiant(stand->ReturnType())) {
        WalkTo(stand->object());
        Await("an ingredient", [&] { return !stack.IsEmpty(); });
        WalkTo(line.machine->object());
        Await("the machine to take it", [&] { return stack.IsEmpty(); });
        Run(1);
      }
    }
    Await("the batch", [&] { return line.output->object().IsActive(); });
  }
  if (!stack.IsEmptySlot()) EmptyHands();
  WalkTo(line.output->object());
  Await("the medicine", [&] { return stack.IsHolderHaveThisMedicine(medicine); });
}

void CoreLoopTest::Heal(Treatment& treatment) {
  Await("the treatment to open", [&] { return treatment.IsObjectActivate(); });
  const PacientTreatmentRecept& recipe = *treatment.ReturnPacientRecept();
  for (const MedicineRequirement& line : recipe.m_Medicine) {
    // The count is read afresh for each trip. With 2 missing, the first hand-over may bring it to
    // 1 and cause another trip, and 0 ends the loop. One trip can also cover several.
    while (const int missing = line.Missing()) {
      Fetch(line.m_MedicineType);
      WalkTo(treatment.object());
      // A patient whom the doctor passed on the way may have had the item.
      Await("the hand-over",
            [&] { return line.Missing() < missing || !Stack().IsHolderHaveThisMedicine(line.m_MedicineType); });
    }
  }
  Await(
      "the heal", [&] { return !treatment.IsObjectActivate(); }, 2);
}

void CoreLoopTest::Clean(CleaningBed& bed) {
  WalkTo(bed.object());
  Await(
      "a clean bed", [&] { return !bed.object().IsActive(); }, 3);
}

void CoreLoopTest::Collect(ClientPayMoney& pile) {
  WalkTo(pile.object());
  Await("an empty pile", [&] { return pile.Bills().empty(); });
}

void CoreLoopTest::Refill() {
  const Toilet& toilet = The<Toilet>();
  // Needed for the next wait, which takes any item in hand for the roll.
  EmptyHands();
  WalkTo(The<MedicinePickUpPosition>("paper").object());
  Await("a roll", [&] { return !Stack().IsEmpty(); });
  WalkTo(toilet.object());
  Await("the refill", [&] { return !toilet.m_AiPatientActivitie->IsItemUnusuable(); });
}

void CoreLoopTest::ServeReception() {
  const ReceptionDeskManager& desk = The<ReceptionDeskManager>();
  // The pile may already hold money, so only a rise above this total shows a new payment.
  const int before = desk.m_ClientPayMoney->Total();
  WalkTo(desk.object());
  Await("a visitor to pay", [&] { return desk.m_ClientPayMoney->Total() > before; });
}

}  // namespace bedside
