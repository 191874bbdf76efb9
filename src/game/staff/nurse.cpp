#include "game/staff/nurse.h"

#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/items/trash.h"
#include "game/machines/machine.h"
#include "game/rooms/treatment_contract.h"
#include "game/staff/first_of.h"

namespace bedside {
namespace {

constexpr float kWaitAtMachineSeconds = 3;

bool IsFreeForLeftovers(const MedicineRequirement& line) { return line.Missing() > line.m_MedicineAiTake; }

std::vector<MedicineRequirement>* LinesOf(const IPatientTreatment& patient) {
  PacientTreatmentRecept* recipe = patient.IsObjectActivate() ? patient.ReturnPacientRecept() : nullptr;
  return recipe ? &recipe->m_Medicine : nullptr;
}

template <class Test>
bool HasLine(const IPatientTreatment& patient, Test test) {
  const std::vector<MedicineRequirement>* lines = LinesOf(patient);
  return lines && std::ranges::any_of(*lines, test);
}

}  // namespace

bool AiNurseWorkerController::IsOpen(const MedicineRequirement& line) {
  return line.m_MedicineNeeded > std::max(line.m_MedicineAiTake, line.m_MedicineGive);
}

void AiNurseWorkerController::Work() {
  switch (m_AiNurseStates) {
    case FindDiagnozeZone: return ChoosePatient();
    case MedicineNeeded: return PlanFetch();
    case TakeMedicine: return Fetch();
    case GiveMedicineToPatient: return Give();
    case DropMedicine: return Drop();
    case WhereToPutMedicine: return PlaceLeftovers();
    case PutMedicineBackIntoStack: return PutBack();
    case WichIngridientToTake: return ChooseIngredient();
    case PutIngridiant: return FeedMachine();
    case TakeIngridient: return FetchIngredient();
  }
}

std::string AiNurseWorkerController::Activity() const {
  switch (m_AiNurseStates) {
    case FindDiagnozeZone:
      return m_MedicineStackHolder ? "waiting for " + std::string(NameOf(m_MedicineStackHolder->m_MedicineType))
                                   : "waiting for a patient whose medicine is on a shelf";
    case MedicineNeeded:
    case TakeMedicine: return "fetching medicine";
    case GiveMedicineToPatient: return "bringing medicine to a patient";
    case WichIngridientToTake:
    case TakeIngridient:
    case PutIngridiant: return "feeding an upgrade machine";
    default: return "putting leftovers away";
  }
}

void AiNurseWorkerController::Go(AiNurseStates state, const Object* target) {
  m_AiNurseStates = state;
  m_Target = target;
}

void AiNurseWorkerController::ChoosePatient() {
  SetPatient(nullptr);
  const size_t count = m_PacientTreatmentList.size();
  for (size_t i = 0; i < count && !m_PacientTreatment; ++i) {
    // Patients in turn, from the one after her last: a ward's chairs fill again as soon as they are free, and taken
    // from the top the last of them would wait for ever while the others keep her busy.
    const size_t at = (nextAsked_ + i) % count;
    IPatientTreatment& patient = *m_PacientTreatmentList[at];
    if (!patient.IsNurseComing() && !patient.IsPatientHealthy() &&
        HasLine(patient, [this](const auto& line) { return IsOpen(line) && HasStock(line.m_MedicineType); })) {
      m_PacientTreatment = &patient;
      nextAsked_ = at + 1;
    }
  }
  if (!m_PacientTreatment) return WaitForWork();
  m_PacientTreatment->NurseComing(true);
  reserved_ = true;
  HideLack();
  Go(MedicineNeeded);
}

void AiNurseWorkerController::WaitForWork() {
  if (!MovoToTarget()) return;
  m_MedicineStackHolder = FirstOf(m_MedicineStackHolderList, [](const MedicineStackHolder& shelf) {
    return shelf.object().IsActive() && shelf.IsEmpty();
  });
  if (!m_MedicineStackHolder) return WalkHome();
  ShowLack(m_MedicineStackHolder->m_MedicineType);
  m_Target = m_MedicineStackHolder->m_AiNursesMovePosition;
}

void AiNurseWorkerController::PlanFetch() {
  if (!Prescription()) return IsCarrying() ? FindAnotherTaker() : Go(FindDiagnozeZone);
  // A source left over from the last plan would call off every fetch of this one.
  m_MedicineStackHolder = nullptr;
  m_MedicinePickUpPosition = nullptr;
  if (m_MedicineHolder->IsEmptySlot() && (PlanShelfFetch() || PlanUpgradedFetch())) return;
  IsCarrying() ? GoToPatient(*m_PacientTreatment) : Go(FindDiagnozeZone);
}

bool AiNurseWorkerController::PlanShelfFetch() {
  const std::vector<MedicineRequirement>& lines = *Prescription();
  for (line_ = 0; line_ < lines.size(); ++line_) {
    m_MedicineStackHolder = IsOpen(lines[line_]) ? StockedShelf(lines[line_].m_MedicineType) : nullptr;
    if (!m_MedicineStackHolder) continue;
    Go(TakeMedicine, m_MedicineStackHolder->m_AiNursesMovePosition);
    return true;
  }
  return false;
}

bool AiNurseWorkerController::PlanUpgradedFetch() {
  const std::vector<MedicineRequirement>& lines = *Prescription();
  for (line_ = 0; line_ < lines.size(); ++line_) {
    const MedicineType wanted = lines[line_].m_MedicineType;
    // An upgraded medicine is one that a machine of hers lays out; its recipe says what it is made from.
    const auto makes = [&](const MedicinePickUpPosition* output) { return output->ReturnType() == wanted; };
    if (!IsOpen(lines[line_]) || std::ranges::none_of(m_SpetcialMedicinePickUpPositions, makes)) continue;

    m_MedicinePickUpPosition = FirstOf(m_SpetcialMedicinePickUpPositions, [&](const MedicinePickUpPosition& output) {
      return output.object().IsActive() && output.ReturnType() == wanted;
    });
    if (m_MedicinePickUpPosition) {
      Go(TakeMedicine, m_MedicinePickUpPosition->m_AiMovePosition);
      return true;
    }
    const Object* machine = nullptr;
    for (size_t i = 0; i < m_MachineList.size() && !machine; ++i) {
      const Object& each = *m_MachineList[i];
      const IMachine& maker = *each.Get<IMachine>();
      const MedicineStackHolder* shelf =
          each.IsActive() && makes(m_SpetcialMedicinePickUpPositions[i]) ? IngredientShelf(maker) : nullptr;
      if (shelf && maker.IsNeededIngridiant(shelf->m_MedicineType)) machine = &each;
    }
    if (machine) {
      m_Machine = machine->Get<IMachine>();
      Go(WichIngridientToTake);
      return true;
    }
  }
  return false;
}

void AiNurseWorkerController::Fetch() {
  if (!Prescription()) {
    SetPatient(nullptr);
    return IsCarrying() ? Go(DropMedicine, m_TrashBox->m_AiMovePosition) : Go(FindDiagnozeZone);
  }
  if (IsPickingUp()) return;
  if (SourceRanDry()) return Go(MedicineNeeded);
  if (!MovoToTarget()) return;

  MedicineRequirement& line = (*Prescription())[line_];
  const auto then = [this, asTaken = line] { AfterFetching(asTaken); };
  if (m_MedicineStackHolder ? PickUp(*m_MedicineStackHolder, then) : PickUp(*m_MedicinePickUpPosition, then)) {
    ++line.m_MedicineAiTake;
  }
}

bool AiNurseWorkerController::SourceRanDry() const {
  return (m_MedicineStackHolder && m_MedicineStackHolder->IsEmpty()) ||
         (m_MedicinePickUpPosition && !m_MedicinePickUpPosition->object().IsActive());
}

void AiNurseWorkerController::AfterFetching(MedicineRequirement line) {
  if (m_AiNurseStates != TakeMedicine || !Prescription()) return;  // The patient left meanwhile.
  const std::vector<MedicineRequirement>& lines = *Prescription();
  line.m_MedicineAiTake = lines[line_].m_MedicineAiTake;
  if (!IsOpen(line) || !m_MedicineHolder->IsEmptySlot()) Go(MedicineNeeded);
}

void AiNurseWorkerController::ChooseIngredient() {
  m_MedicineStackHolder = IngredientShelf(*m_Machine);
  if (!m_MedicineStackHolder) return Go(MedicineNeeded);
  m_IngridiantType = m_MedicineStackHolder->m_MedicineType;
  Go(TakeIngridient, m_MedicineStackHolder->m_AiNursesMovePosition);
}

void AiNurseWorkerController::FetchIngredient() {
  if (!MovoToTarget() || IsPickingUp()) return;
  if (!PickUp(*m_MedicineStackHolder, [this] { Go(PutIngridiant, m_Machine->ReturnAiMovePosition()); })) {
    Go(MedicineNeeded);
  }
}

void AiNurseWorkerController::FeedMachine() {
  if (m_IsSpetcialIngridiantAdd || !MovoToTarget()) return;
  if (!m_Machine->IsNeededIngridiant(m_IngridiantType)) return Go(MedicineNeeded);
  m_Machine->GiveIngridiant(*Unload(m_IngridiantType));
  m_IsSpetcialIngridiantAdd = true;
  After(kWaitAtMachineSeconds, [this] {
    m_IsSpetcialIngridiantAdd = false;
    Go(MedicineNeeded);
  });
}

void AiNurseWorkerController::Give() {
  if (!Prescription()) return FindAnotherTaker();
  IPatientTreatment& patient = *m_PacientTreatment;
  if (!MovoToTarget() || patient.IsMedicineGiving()) return;

  Medicine* fitting = FirstOf(m_MedicineHolder->ReturnMedicineList(), [&](const Medicine& item) {
    return patient.ReturnPacientRecept()->StillNeeds(item.ReturnMedicineType());
  });
  if (fitting) {
    m_MedicineHolder->RemoveMedicineFromList(*fitting);
    patient.IncreaseMedineGivedCount(fitting->ReturnMedicineType());
    patient.GiveMedicineToPacient(*fitting);
  } else if (IsCarrying()) {
    SetPatient(nullptr);
    PutAway();
  } else {
    Go(HasLine(patient, IsOpen) ? MedicineNeeded : FindDiagnozeZone);
  }
}

void AiNurseWorkerController::FindAnotherTaker() {
  SetPatient(nullptr);
  if (!IsCarrying()) return Go(FindDiagnozeZone);
  IPatientTreatment* taker = FirstOf(m_PacientTreatmentList, [this](const IPatientTreatment& patient) {
    return !patient.IsNurseComing() && HasLine(patient, [this](const auto& line) {
      return IsOpen(line) && m_MedicineHolder->IsHolderHaveThisMedicine(line.m_MedicineType);
    });
  });
  taker ? GoToPatient(*taker) : PutAway();
}

void AiNurseWorkerController::PlaceLeftovers() {
  if (OfferLeftovers()) return;
  m_MedicineStackHolder = FirstOf(m_MedicineStackHolderList, [this](const MedicineStackHolder& shelf) {
    return shelf.object().IsActive() && shelf.ReturnIsNeededMedicine() && shelf.m_MedicineType == CarriedType();
  });
  if (m_MedicineStackHolder) return Go(PutMedicineBackIntoStack, m_MedicineStackHolder->m_AiMovePosition);
  Go(DropMedicine, m_TrashBox->m_AiMovePosition);
}

void AiNurseWorkerController::PutBack() {
  if (!MovoToTarget()) return;
  MedicineStackHolder& shelf = *std::exchange(m_MedicineStackHolder, nullptr);
  if (shelf.ReturnIsNeededMedicine()) shelf.AddMedicine(*Unload(shelf.m_MedicineType));
  Go(IsCarrying() ? WhereToPutMedicine : FindDiagnozeZone);
}

void AiNurseWorkerController::Drop() {
  if (OfferLeftovers() || !MovoToTarget()) return;
  while (IsCarrying()) ThrowAwayOne();
  Go(FindDiagnozeZone);
}

std::vector<MedicineRequirement>* AiNurseWorkerController::Prescription() const {
  return m_PacientTreatment ? LinesOf(*m_PacientTreatment) : nullptr;
}

void AiNurseWorkerController::SetPatient(IPatientTreatment* patient) {
  if (std::exchange(reserved_, false)) m_PacientTreatment->NurseComing(false);
  m_PacientTreatment = patient;
}

void AiNurseWorkerController::GoToPatient(IPatientTreatment& patient) {
  if (&patient != m_PacientTreatment) SetPatient(&patient);
  Go(GiveMedicineToPatient, patient.ReturnAiMovingPosition());
}

bool AiNurseWorkerController::OfferLeftovers() {
  for (const Medicine* item : m_MedicineHolder->ReturnMedicineList()) {
    IPatientTreatment* taker = FirstOf(m_PacientTreatmentList, [item](const IPatientTreatment& patient) {
      return HasLine(patient, [item](const auto& line) {
        return line.m_MedicineType == item->ReturnMedicineType() && IsFreeForLeftovers(line);
      });
    });
    if (!taker) continue;
    GoToPatient(*taker);
    return true;
  }
  return false;
}

MedicineStackHolder* AiNurseWorkerController::StockedShelf(MedicineType type) const {
  return FirstOf(m_MedicineStackHolderList, [type](const MedicineStackHolder& shelf) {
    return shelf.m_MedicineType == type && shelf.object().IsActive() && shelf.IsMedicine();
  });
}

MedicineStackHolder* AiNurseWorkerController::IngredientShelf(const IMachine& machine) const {
  const std::vector<IgridiantNeeded>& recipe = machine.ReturnIngridientList();
  const auto line = std::ranges::find_if_not(recipe, &IgridiantNeeded::IsComplete);
  if (line == recipe.end()) return nullptr;
  return FirstOf(m_MedicineStackHolderList, [&](const MedicineStackHolder& shelf) {
    return shelf.m_MedicineType == line->m_IngridiantType && shelf.object().IsActive();
  });
}

}  // namespace bedside
