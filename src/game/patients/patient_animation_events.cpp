/*
 * Binds the named events of the clips to calls on the patient, its looks and this component, once
 * at creation. The handlers keep references, so the patient and the looks must live as long as the
 * animator can send events.
 */
#include "game/patients/patient_animation_events.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "game/patients/patient.h"

namespace bedside {

// The patient, its animator and its looks must be set before this runs. The names have to match
// those in the clips letter by letter, odd spellings included.
void PatientAnimationEvents::OnCreate() {
  AiPatientController& patient = *m_AiPAtientController;
  PacientSkinChange& looks = *m_PatientSkinChange;
  Animator& animator = patient.ReturnAnimator();
  animator.On("LeaveHostipalAnimationEvent", [&patient] { patient.LeaveHospitalAnimationEvent(); });
  animator.On("StartAnotherActivitieAnimationEvent", [&patient] { patient.LeaveOrStartAnotherActivitieAnimator(); });
  animator.On("ChildDisableUnusableActivities", [&patient] { patient.ChildDisableUseUnusableActivites(); });
  animator.On("ChangeSkinHealty", [&patient] { patient.ChangeSkinHealty(); });
  animator.On("ActivateSmile", [&patient] { patient.ActivateSmile(); });
  animator.On("DeseasesAnimationChange", [&looks] { looks.DeseasesAnimationActivate(); });
  animator.On("ActivateObjectsPropsDeseases", [&looks] { looks.EnableObjects(); });
  animator.On("DiactivatePropsObjectDeseases", [&looks] { looks.DisableObjects(); });
  animator.On("HealthAnimationActivate", [&looks] { looks.OverrideAnimationsAfterDiagnoze(); });
  animator.On("PlayPartical", [this] { PlayPartical(); });
  animator.On("ActivateCrutches", [this] { ActivateCrutches(); });
  animator.On("DiActivateCrutches", [this] { DiActivateCrutches(); });
}

void PatientAnimationEvents::PlayPartical() {
  constexpr int kEventsPerEffect = 4;
  // index runs 0, 1, 2, 3 and back to 0, so calls 1, 5 and 9 play the effects.
  if (index == 0) {
    for (ParticleEmitter* effect : m_ParticalSystem) effect->Play();
  }
  index = (index + 1) % kEventsPerEffect;
}

void PatientAnimationEvents::ShowCrutches(bool shown) {
  for (Object* crutch : m_Crutches) crutch->SetActive(shown);
}

}  // namespace bedside
