/*
 * Runs a therapy spot as a loop between a station and a treatment. The station asks the room for a
 * family, examines the child once it has settled, gives it a prescription and opens the treatment.
 * The landed toy decides the props and animations, and after the play the treatment takes the pay,
 * frees both spots and has the station call the next family.
 */
#include "game/rooms/child_therapy.h"

#include "engine/animation/animator.h"
#include "game/hud/label.h"
#include "game/items/medicine.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"

namespace bedside {

void ChildTherapyManager::StartMoveIntoChildTherapyRoom(AiPatientActivitie& parentSpot, AiPatientActivitie& childSpot,
                                                        ChildTherapyDiagnoze& station) {
  CallFamily(parentSpot, childSpot, [&station] { station.ActivateChildTherapy(); });
}

void ChildTherapyDiagnoze::OnFirstFrame() {
  TimedStation::OnFirstFrame();
  MovePatientToDiagnoze();
}

void ChildTherapyDiagnoze::MovePatientToDiagnoze() {
  m_ChildTherapyManager->StartMoveIntoChildTherapyRoom(*m_ParentActivitie, *m_ChildPatientActivitie, *this);
}

void ChildTherapyDiagnoze::CompleteService() {
  AiPatientController& child = *m_ChildPatientActivitie->ReturnAiController();
  child.FollowRecept(false);
  // A spot without a label point leaves the label's position as it was.
  if (const Object* label = m_ChildPatientActivitie->ReturnReceptLabelPosition()) {
    child.SetPositionLabel(label->Position());
  }
  child.SetRecept(m_Recept->ReturnRecept(child.ReturnDeseasesType()));
  // The station closes before the treatment opens, so the two halves of the spot take turns.
  Close(Closing::Deactivate);
  m_ChildTherapyTreatment->ActivatePacientTreatment();
}

Tween ChildTherapyTreatment::GiveMedicineToPacient(Medicine& item) {
  // The player records the toy before handing it over and the doctor does not; a line never takes more than it
  // needs, so recording it again is harmless.
  IncreaseMedineGivedCount(item.ReturnMedicineType());
  return Treatment::GiveMedicineToPacient(item);
}

void ChildTherapyTreatment::OnItemLanded(Medicine& item) {
  // Whatever isn't a letter cube counts as the bear; LastHealhPacient picks its trigger and its
  // tidying up from this choice.
  m_MedicineType =
      item.ReturnMedicineType() == MedicineType::LetterCube ? MedicineType::LetterCube : MedicineType::TeddyBear;
  const bool cubes = m_MedicineType == MedicineType::LetterCube;
  for (Object* cube : m_LetterCube) cube->SetActive(cubes);
  if (m_Bear) m_Bear->SetActive(!cubes);
  Patient().m_Animator->SetOverrides(cubes ? m_LetterCubeAnimatorOverrideController : m_BearAnimatorOverrideController);
  Treatment::OnItemLanded(item);
}

Routine ChildTherapyTreatment::LastHealhPacient() {
  const bool cubes = m_MedicineType == MedicineType::LetterCube;
  AiPatientController& child = Patient();
  AiPatientController& parent = *Parent();
  StartHealEffects();
  if (m_Animator) m_Animator->SetTrigger(cubes ? "LetterCube" : "TeddyBear");
  // Hides the pad's parent object and so everything under it; it comes back just before Close.
  m_RugPlane->object().Parent()->SetActive(false);
  child.DiactivateSkinObjects();
  child.m_Animator->SetBool("SpetcialLoop", true);
  co_await Seconds(kPlaySeconds);

  child.m_Animator->SetBool("SpetcialLoop", false);
  StopHealEffects();
  // The cubes stay out 2 seconds longer, while the bear goes at once.
  if (cubes) {
    After(kAfterPlaySeconds, [this] {
      for (Object* cube : m_LetterCube) cube->SetActive(false);
    });
  } else if (m_Bear) {
    m_Bear->SetActive(false);
  }
  // Read now and carried by value, so the later payment needs nothing from a child already on its
  // way out.
  const int cost = child.ReturnCost();
  // Paid, counted and freed once the family is on its way, after this treatment has closed.
  After(kAfterPlaySeconds, [this, &parent, cost] {
    // The play takes 6.2 seconds and the delay 2, so this comes about 8.2 seconds after the play
    // began.
    Pay(cost, nullptr);
    OnPatientHealed();
    parent.ActivateEndActivitie();
    m_AiPatientActivitie->EnvironmentUsingFinish();
    m_ParentActivitie->EnvironmentUsingFinish();
    // Called once both spots are freed, so that the next family can take them.
    m_ChildTherapyDiagnoze->MovePatientToDiagnoze();
  });
  parent.LeaveHospitalBool();
  child.ActivateEndActivitie();
  child.FollowParent(parent);
  child.ChangeSkinHealty();
  m_RugPlane->object().Parent()->SetActive(true);
  Close();
}

}  // namespace bedside
