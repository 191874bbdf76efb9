/*
 * Carries an operation from the laid-out items to the patient's departure. PreparationTreatment
 * hands each landed item to the station and opens it after the last one, and the station throws
 * those items in when the work starts. PatientOperation then takes the payment and either sends a
 * Simple patient home or leaves a Hard one to CheckFreeBad, which waits for a bed and a stretcher.
 * The patient is known only through the table's spot, so it is read from there before the spot is
 * freed.
 */
#include "game/rooms/operation.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "game/items/medicine.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/elevator_patients.h"
#include "game/rooms/stretcher_contract.h"

namespace bedside {

namespace {

constexpr float kJumpInSeconds = 0.8f, kJumpInHeight = 2, kJumpInSpacing = 0.25f;
constexpr float kLookAgainSeconds = 1;
constexpr float kOntoStretcherSeconds = 1.5f;

}  // namespace

// Blankets of the other severity are left as they are, so hiding needs the same severity as
// showing did.
void ShowBlankets(const std::vector<SurgeryBlanket>& blankets, DeseasesType severity, bool shown) {
  for (const SurgeryBlanket& blanket : blankets) {
    if (blanket.m_DiagnozeType == severity) blanket.m_SurgareBlanket->SetActive(shown);
  }
}

AiPatientController* OperationStation::Patient() const { return m_PaTientActivitie->ReturnAiController(); }

void OperationStation::ActivateOperationEffect() {
  m_XrayAnimator->SetBool("StartWorking", true);
  if (m_HealhParticals) m_HealhParticals->Play();
  if (m_DustParticals) m_DustParticals->Play();
  float delay = 0;
  // The list is emptied as the loop begins, so work that stops and starts again does not throw an
  // item twice.
  for (Medicine* item : std::exchange(m_OperationMedicine, {})) {
    tween::Kill(item->object());
    tween::Jump(item->object(), m_MedicineMovingPosition->Position(), kJumpInHeight, 1, kJumpInSeconds)
        .SetDelay(delay)
        .SetEase(Ease::Linear)
        .OnComplete([item] { item->OnMedicineReturnToPool(); });
    // Three items start at 0, 0.25 and 0.5 seconds, and the last one lands at 0.5 + 0.8 = 1.3
    // seconds.
    delay += kJumpInSpacing;
  }
}

void OperationStation::DisableOperationEffect() {
  if (m_DustParticals) m_DustParticals->Stop();
  if (m_HealhParticals) m_HealhParticals->Stop();
  m_XrayAnimator->SetBool("StartWorking", false);
}

void OperationStation::EndOperation() {
  if (!IsClosedToPlayer()) m_DiagnozeRug->SetActive(false);
  DisableOperationEffect();
}

void PatientOperation::CompleteService() {
  EndOperation();
  AiPatientController& patient = *Patient();
  ShowBlankets(m_SurgaryBlanket, patient.ReturnDeseasesType(), false);
  // Both severities pay here, before their ways part.
  PayHere(patient.ReturnCost());
  if (patient.ReturnDeseasesType() == DeseasesType::Hard) {
    patient.ChangeSkinAfterDiagnoze();
    // The patient keeps the table for now; CheckFreeBad frees it once the stretcher has been
    // taken.
    StartRoutine(CheckFreeBad());
    return;
  }
  patient.ChangeSkinHealty();
  m_PaTientActivitie->EnvironmentUsingFinish();
  patient.ActivateEndActivitie();
  Treatment::OnPatientHealed();
  FreeTable();
}

void PatientOperation::FreeTable() {
  m_EmptyOperationBed->ActivateEmptyBed();
  DisableObject();
}

Routine PatientOperation::CheckFreeBad() {
  PatientBedManager& beds = *PatientBedManager::Instance();
  while (beds.m_CountEmptyBed < 1) co_await Seconds(kLookAgainSeconds);
  // Claimed in the same step as the check, with no wait between: if one bed is left, the count
  // falls to 0 and the next patient to look has to wait.
  --beds.m_CountEmptyBed;

  AiPatientController& patient = *Patient();
  // The patient is about to be seated on the stretcher's spot, so it gives up the table's first.
  m_PaTientActivitie->EnvironmentUsingFinish();
  PatientStretcher& stretcher =
      LiftOntoStretcher(patient, MedicalStretcherType::Orange, *m_MedicalStretcherSpawnPosition,
                        ActivitiesObjectEnum::AfterLegOperationBed);
  stretcher_ = &stretcher;

  // Looked at every frame: a push that began and ended between two looks a second apart would keep the table forever.
  while (!stretcher.IsPacientPick()) co_await NextFrame();
  stretcher_ = nullptr;
  FreeTable();
}

PatientStretcher& OperationStation::LiftOntoStretcher(AiPatientController& patient, MedicalStretcherType type,
                                                      const Object& place, ActivitiesObjectEnum destination) {
  PatientStretcher& stretcher = PatientStretcher::Take(type);
  stretcher.object().PlaceAt(place);
  stretcher.object().SetActive(true);

  // The patient hops over and lies down; only then may the stretcher be taken.
  AiPatientActivitie& spot = *stretcher.m_AiPatientActivitie;
  spot.EnvironmentUsingStarts(patient);
  stretcher.DisablePickUpPosition();
  // The patient is put into its final pose on the stretcher, that pose is read in local terms, and
  // then the old world pose is restored. The hop can so start where the patient was and end
  // exactly where it should lie.
  const Vec3 from = patient.object().Position();
  const Quat turned = patient.object().Rotation();
  patient.SetInterenctiveEmergencyPatient(spot, false);
  const Vec3 to = patient.object().LocalPosition();
  const Quat lying = patient.object().LocalRotation();
  tween::Kill(patient.object());
  patient.object().SetPosition(from);
  patient.object().SetRotation(turned);
  // Local movement keeps the hop aimed at the stretcher. The turn below lasts equally long, and
  // its end opens the pick-up.
  tween::LocalJump(patient.object(), to, 1, 1, kOntoStretcherSeconds).SetEase(Ease::OutQuad);
  tween::LocalRotate(patient.object(), lying, kOntoStretcherSeconds)
      .SetEase(Ease::OutQuad)
      .OnComplete([&stretcher, destination] { stretcher.ActivatePickUpPositionAfterDiagnoze(destination); });
  return stretcher;
}

MedicineMovingPositions* PreparationTreatment::ReturnMovingPosition(MedicineType type) {
  for (MedicineMovingPositions& record : m_MedicineMovingPositions) {
    if (record.m_MedicineType == type) return &record;
  }
  // LandingPoint takes null as a kind without a record and uses the common position.
  return nullptr;
}

void PreparationTreatment::ResetMedicineMovePositionsIndex() {
  // The next patient's piles start from the bottom again.
  for (MedicineMovingPositions& record : m_MedicineMovingPositions) record.index = 0;
}

const Object& PreparationTreatment::LandingPoint(const Medicine& item) {
  MedicineMovingPositions* record = ReturnMovingPosition(item.ReturnMedicineType());
  if (!record) return *m_MedicineMovingPosition;
  const Object& point = *record->m_MedicineMovingPosition;
  // One helper object is made on first use and moved for each item, so a later call also moves the
  // point returned earlier.
  if (!landing_) landing_ = &object().Parent()->AddChild("Landing");
  // With items 0.2 high, the first three of a kind land 0, 0.2 and 0.4 above the point.
  const float raise = stacks_ ? item.ReturnObjectHigh() * static_cast<float>(record->index) : 0;
  ++record->index;
  landing_->SetPosition(point.Position() + kUp * raise);
  landing_->SetRotation(point.Rotation());
  return *landing_;
}

void PreparationTreatment::OnItemLanded(Medicine& item) { m_PatientOperation->AddTolistOperationMedicine(item); }

Routine PreparationTreatment::LastHealhPacient() {
  ResetMedicineMovePositionsIndex();
  m_PatientOperation->ActivatePatientOperation();
  Close();
  co_return;
}

}  // namespace bedside
