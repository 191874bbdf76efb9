/*
 * Runs the art and music spots as a loop of three parts. The room's queue hands a patient to a
 * station, the station prescribes and opens the spot's treatment, and the treatment's closing
 * routine takes the payment, discharges the patient and asks the station for the next one. That
 * last call keeps the loop going: without it the spot would stay empty after its first patient.
 * OnFirstFrame makes the first call.
 */
#include "game/rooms/art_music.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/model/model.h"
#include "game/hud/label.h"
#include "game/items/medicine.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"

namespace bedside {

namespace {

constexpr float kPaintingWait = 3;  ///< Before the first stroke, between the first two stages, and to clear up.
constexpr float kWaitForHealh = 5;  ///< Over the last stage of a picture.
constexpr float kListenSeconds = 3;
constexpr float kCanvasShrinkSeconds = 0.3f;

/// The patient settles into its therapy, with its props out.
void BeginTherapy(AiPatientController& patient) {
  patient.ActivateAfterDiagnozeObjects();
  patient.m_Animator->SetBool("SpetcialLoop", true);
}

// Undoes BeginTherapy. A routine that calls one must call the other, or the patient would leave
// with its props out and its loop still playing.
void EndTherapy(AiPatientController& patient) {
  patient.DiActivateAfterDiagnozeObjects();
  patient.m_Animator->SetBool("SpetcialLoop", false);
}

}  // namespace

void TherapySpotQueue::StartMoveIntoMusicTherapyRoom(AiPatientActivitie& spot, TherapySpotStation& station) {
  StartRoutine(HandOver(spot, nullptr, [&station] { station.ActivateMusicTherapy(); }));
}

void TherapySpotStation::OnFirstFrame() {
  TimedStation::OnFirstFrame();
  MovePatientToDiagnoze();
}

void TherapySpotStation::MovePatientToDiagnoze() {
  if (!m_TherapyManager) return;  // No room lists the spot, and the floor's check says so.
  m_TherapyManager->StartMoveIntoMusicTherapyRoom(*m_PatientActivitie, *this);
}

void TherapySpotStation::CompleteService() {
  // The prescription comes before the treatment opens, so the treatment starts with a patient who
  // already has one.
  PrescribeOnTheSpot(*m_PatientActivitie->ReturnAiController(), *m_Recept);
  Close(Closing::Deactivate);
  m_Treatment->ActivatePacientTreatment();
}

void ArtTherapyTreatment::ActivatePacientTreatment() {
  Treatment::ActivatePacientTreatment();
  // The parent is switched, not the rug itself, so all that hangs under it appears together;
  // LastHealhPacient switches it off again.
  m_RugPlane->object().Parent()->SetActive(true);
}

Tween ArtTherapyTreatment::GiveMedicineToPacient(Medicine& item) {
  // The player records the item before handing it over and a nurse does too; a line never takes more than it needs.
  IncreaseMedineGivedCount(item.ReturnMedicineType());
  return Treatment::GiveMedicineToPacient(item);
}

const Object& ArtTherapyTreatment::LandingPoint(const Medicine& item) {
  return item.ReturnMedicineType() == MedicineType::PaintCanvas ? *m_PaintCanvasMovePosition : *m_PaintSetMovePosition;
}

void ArtTherapyTreatment::OnItemLanded(Medicine& item) {
  // Read before the base call, so nothing below depends on the state in which that call leaves the
  // item.
  const bool canvas = item.ReturnMedicineType() == MedicineType::PaintCanvas;
  Treatment::OnItemLanded(item);
  (canvas ? m_PaintCanvas : m_PaintSet)->SetActive(true);
}

// Counted from the start, the first stage shows at 3 s, the second at 6 s, and the last at 11 s
// together with the payment. The next patient is called at 14 s, when the canvas starts to shrink.
Routine ArtTherapyTreatment::LastHealhPacient() {
  AiPatientController& patient = Patient();
  StartHealEffects();
  m_RugPlane->object().Parent()->SetActive(false);
  BeginTherapy(patient);
  m_PaintPallet->SetActive(false);
  // Stays in use across the waits below, so m_Drawing must be left unchanged while somebody
  // paints.
  const Drawing& drawing = Random::Pick(m_Drawing);
  co_await Seconds(kPaintingWait);

  // The model is set before the object is shown, or the last picture of the patient before would
  // appear first.
  m_SpriteRender->SetModel(drawing.m_Sprites[0]);
  m_SpriteRender->object().SetActive(true);
  co_await Seconds(kPaintingWait);
  m_SpriteRender->SetModel(drawing.m_Sprites[1]);
  co_await Seconds(kWaitForHealh);

  m_SpriteRender->SetModel(drawing.m_Sprites[2]);
  StopHealEffects();
  m_PaintPallet->SetActive(true);
  m_PaintSet->SetActive(false);
  EndTherapy(patient);
  Discharge();
  m_RugPlane->ResetRugPlane();
  // Uses the reference taken at the top, as the patient has already been discharged here.
  Pay(patient, &object());
  OnPatientHealed();
  co_await Seconds(kPaintingWait);

  m_ArtTherapyDiagnoze->MovePatientToDiagnoze();
  // Named as references so that the callback captures the objects themselves. The shrinking
  // outlasts this routine, which ends right after Close.
  Object& canvas = *m_PaintCanvas;
  Model& picture = *m_SpriteRender;
  tween::Scale(canvas, 0, kCanvasShrinkSeconds).SetEase(Ease::InBack).OnComplete([&canvas, &picture] {
    canvas.SetActive(false);
    // Back to full size once hidden, or the next canvas would be put up at scale zero.
    canvas.SetLocalScale(Vec3{1});
    picture.object().SetActive(false);
  });
  Close();
}

void MusicTherapyTreatment::ActivatePacientTreatment() {
  Treatment::ActivatePacientTreatment();
  m_RugPlane->object().Parent()->SetActive(true);
}

void MusicTherapyTreatment::OnItemLanded(Medicine& item) {
  const bool orange = item.ReturnMedicineType() == MedicineType::VinylOrange;
  Treatment::OnItemLanded(item);
  (orange ? m_VinylOrange : m_VinylBlue)->SetActive(true);
}

// Unlike the easel there is nothing to clear up slowly: payment, discharge and the call for the
// next patient all follow in one go after the three seconds.
Routine MusicTherapyTreatment::LastHealhPacient() {
  AiPatientController& patient = Patient();
  StartHealEffects();
  m_RugPlane->object().Parent()->SetActive(false);
  BeginTherapy(patient);
  m_Animator->SetTrigger("Start");
  co_await Seconds(kListenSeconds);

  Pay(patient, &object());
  OnPatientHealed();
  // Both are hidden, whichever was played, so no check of the record is needed.
  m_VinylBlue->SetActive(false);
  m_VinylOrange->SetActive(false);
  m_Animator->SetTrigger("End");
  StopHealEffects();
  EndTherapy(patient);
  Discharge();
  m_RugPlane->ResetRugPlane();
  m_MusicTherapy->MovePatientToDiagnoze();
  Close();
}

}  // namespace bedside
