/*
 * Builds a plain text snapshot of the floor by searching the scene afresh on every call and
 * keeping nothing between calls. The floor's own line comes first, then what is on offer, then
 * patients, workers, machines and shelves. Patients and machines are put into words by helpers
 * here, while a worker describes itself.
 */
#include "playtest/bot/stall_report.h"

#include <fmt/format.h>

#include "game/currency/wallet.h"
#include "game/foundation/game_manager.h"
#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/machines/machine_line.h"
#include "game/machines/recipe_machine.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe.h"
#include "game/progression/progression_manager.h"
#include "game/progression/progression_step.h"
#include "game/staff/worker.h"

namespace bedside {
namespace {

std::string Place(const Object& object) {
  return fmt::format("[{:.1f}, {:.1f}]", object.Position().x, object.Position().z);
}

std::string Describe(const AiPatientController& patient) {
  // Indexed by the number of the control state, so the order must follow that enum. A state past
  // the ninth entry makes at() throw std::out_of_range.
  static constexpr std::array kStates{"entering", "waiting for a bed", "walking to", "at",          "getting up from",
                                      "leaving",  "waiting to use",    "idle at",    "following to"};
  const AiPatientActivitie* spot = patient.ReturnPacientActivitie();
  std::string text = fmt::format("Patient at {}: {} {}", Place(patient.object()),
                                 kStates.at(static_cast<size_t>(patient.ReturnControllState())),
                                 spot ? spot->object().Path() : "no spot");
  // The prescription is read only once it is activated; before that the line ends with the spot.
  if (!patient.IsReceptActivated()) return text;
  for (const MedicineRequirement& line : patient.ReturnRecept().m_Medicine) {
    if (line.Missing() > 0) text += fmt::format(", needs {} {}", line.Missing(), NameOf(line.m_MedicineType));
  }
  return text;
}

std::string Describe(const MachineLine& line) {
  std::string text = "Machine " + line.object().name + ":";
  if (line.machine->IsWorking()) text += " working";
  if (line.machine->IsBusy() && !line.machine->IsWorking()) text += " taking an ingredient";
  // Each recipe with its own stand; asking for the list that workers read would turn a machine of two to its other.
  const std::vector<const std::vector<IgridiantNeeded>*> recipes = line.machine->Recipes();
  for (size_t i = 0; i < recipes.size(); ++i) {
    // Recipe 0 belongs to the main output and recipe i to otherOutputs[i - 1]. With one other
    // output, recipe 1 takes otherOutputs[0] and recipe 2 gets null, so its stand goes unmentioned
    // but its missing ingredients are still listed.
    const MedicinePickUpPosition* output =
        i == 0 ? line.output : (i <= line.otherOutputs.size() ? line.otherOutputs[i - 1] : nullptr);
    if (recipes.size() > 1 && output) text += fmt::format(" [{}]", NameOf(output->ReturnType()));
    if (output && output->object().IsActive()) text += " waiting to be emptied";
    for (const IgridiantNeeded& part : *recipes[i]) {
      if (!part.IsComplete()) text += " lacks " + std::string(NameOf(part.m_IngridiantType));
    }
  }
  return text;
}

}  // namespace

std::string DescribeFloor() {
  const GameProgressionManager* progression = Find<GameProgressionManager>();
  // Without a progression manager there is no level to report, and the pointer is read just below.
  if (!progression) return "No floor is open.\n";
  std::string text = fmt::format("Level {}, {} stars, unlock counter {}, {} cash.\n", progression->LevelIndex() + 1,
                                 progression->Stars(), GameManager::Instance()->m_HowMuchObjectUnlocked,
                                 Wallet().Owned(ParticleType::CASH));
  // Asks for inactive objects too, which the searches below do not, and leaves it to IsOnOffer to
  // choose among them.
  for (const ProgressionStep* step : FindAll<ProgressionStep>(Search::IncludeInactive)) {
    if (!step->IsOnOffer()) continue;
    text +=
        fmt::format("On offer: {} at {} for {}\n", step->object().Path(), Place(step->object()), step->ReturnMoney());
  }
  for (const AiPatientController* patient : FindAll<AiPatientController>()) text += Describe(*patient) + "\n";
  for (const Worker* worker : FindAll<Worker>()) text += worker->Describe() + "\n";
  for (const MachineLine* line : FindAll<MachineLine>()) text += Describe(*line) + "\n";
  for (const MedicineStackHolder* shelf : FindAll<MedicineStackHolder>()) {
    text += fmt::format("Shelf {}: {}\n", shelf->object().Path(), shelf->Count());
  }
  return text;
}

}  // namespace bedside
