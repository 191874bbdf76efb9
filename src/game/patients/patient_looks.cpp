/*
 * Picks the record that fits a patient's disease and applies its meshes, props and clips as the
 * visit goes on. Select copies the record into m_PacientDeaseseSelect, which the later changes of
 * mesh, props and clips read, so it has to run before them. The smile and the clips of a spot are
 * handled apart from that record.
 */
#include "game/patients/patient_looks.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "engine/ui/image.h"
#include "game/patients/activity_spot.h"

namespace bedside {

void PacientSkinChange::Select(MedicineType medicine, DeseasesType disease, std::optional<SkinType> skin) {
  for (const PacientDesease& look : m_PacientDeseases) {
    if (look.m_MedicineNeeded != medicine || look.m_DeseasesType != disease) continue;
    // Without a given skin, a record of any skin type fits.
    if (skin && look.m_SkinType != *skin) continue;
    // A look without clips of its own changes the clothes alone, and the patient moves on as it did.
    const bool keepsClips = !look.m_AnimationOverrideControllerDesease;
    // Copied first, since the next assignment overwrites the clips to be kept. Only the selected
    // copy is patched; the record in the list keeps its empty ones.
    const PacientDesease before = m_PacientDeaseseSelect;
    m_PacientDeaseseSelect = look;
    if (keepsClips) {
      m_PacientDeaseseSelect.m_AnimationOverrideControllerDesease = before.m_AnimationOverrideControllerDesease;
      m_PacientDeaseseSelect.m_AnimationOverrideControllerAfterDiagnoze =
          before.m_AnimationOverrideControllerAfterDiagnoze;
    }
    Wear(look.m_MeshDesease);
    if (!keepsClips) DeseasesAnimationActivate();
    if (look.Objects.empty()) return;
    EnableObjects();
  }
}

void PacientSkinChange::ChangeSkinAfterDiagnoze() {
  Wear(m_PacientDeaseseSelect.m_MeshAfterDiagnozeArea);
  m_Particals->Play();
  DisableObjects();
}

void PacientSkinChange::SkinChangeHealty() {
  Wear(m_PacientDeaseseSelect.m_MeshHealty);
  DisableObjects();
}

void PacientSkinChange::Wear(const ModelHandle& mesh) {
  if (mesh) m_SkinnedMeshRenderer->SetModel(mesh);
}

void PacientSkinChange::Apply(const OverrideSet* animations) {
  if (animations) m_Animator->SetOverrides(animations);
}

void PacientSkinChange::Show(const std::vector<Object*>& props, bool shown) {
  for (Object* prop : props) prop->SetActive(shown);
}

void AiPatientSmiles::ActivateSmile() {
  constexpr float kShownSeconds = 1.4f;
  Object& smile = m_SmileObject->object();
  m_SmileObject->sprite = Random::Pick(m_Sprites);
  // The pop-out is created when the pop-in has ended, so the 1.4 s count from the smile's full
  // size.
  tween::PopIn(smile).OnComplete([&smile] { tween::PopOut(smile).SetDelay(kShownSeconds); });
}

void Activities::OverrideAnimations(const AiPatientActivitie& spot) {
  if (spot.m_OwnAnimations) return m_Animator->SetOverrides(spot.m_OwnAnimations);
  // find adds nothing for an unlisted kind, while the index operator would insert a null set.
  const auto found = m_ActivitieAnimations.find(spot.m_InteractiveObjectName);
  if (found != m_ActivitieAnimations.end()) m_Animator->SetOverrides(found->second);
}

}  // namespace bedside
