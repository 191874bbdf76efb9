/// How a patient looks and moves: ill, after the diagnosis and healthy; and the smile on the way out.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/model/model_asset.h"
#include "engine/ui/sprite.h"
#include "game/foundation/medicine_type.h"
#include "game/foundation/skin_type.h"
#include "game/patients/patient_kinds.h"

namespace bedside {

class AiPatientActivitie;
class Animator;
class Model;
class ParticleEmitter;
struct OverrideSet;
namespace ui {
class Image;
}

struct PacientDesease {
  MedicineType m_MedicineNeeded{};
  DeseasesType m_DeseasesType{};
  SkinType m_SkinType{};
  ModelHandle m_MeshDesease, m_MeshAfterDiagnozeArea, m_MeshHealty;  ///< An empty one keeps the present mesh.
  std::vector<Object*> Objects;                                      ///< Props that show the disease.
  std::vector<Object*> AfterDiagnozeObjects;
  const OverrideSet* m_AnimationOverrideControllerDesease = nullptr;
  const OverrideSet* m_AnimationOverrideControllerAfterDiagnoze = nullptr;
};

class PacientSkinChange : public Component {
 public:
  std::vector<PacientDesease> m_PacientDeseases;
  Model* m_SkinnedMeshRenderer = nullptr;
  ParticleEmitter* m_Particals = nullptr;
  Animator* m_Animator = nullptr;

  /// With no record for that disease the look stays as it is.
  void ChangeSkinDeasease(MedicineType medicine, DeseasesType disease) { Select(medicine, disease, std::nullopt); }
  void ChangeBornChildSkinDeasease(MedicineType medicine, DeseasesType disease, SkinType skin) {
    Select(medicine, disease, skin);
  }
  void ChangeSkinAfterDiagnoze();
  void SkinChangeHealty();

  void DeseasesAnimationActivate() { Apply(m_PacientDeaseseSelect.m_AnimationOverrideControllerDesease); }
  void OverrideAnimationsAfterDiagnoze() { Apply(m_PacientDeaseseSelect.m_AnimationOverrideControllerAfterDiagnoze); }
  void HealthyPacientAnimations() { OverrideAnimationsAfterDiagnoze(); }

  void EnableObjects() { Show(m_PacientDeaseseSelect.Objects, true); }
  void DisableObjects() { Show(m_PacientDeaseseSelect.Objects, false); }
  void ActivateAfterDiagnozeObjects() { Show(m_PacientDeaseseSelect.AfterDiagnozeObjects, true); }
  void DiActivateAfterDiagnozeObjects() { Show(m_PacientDeaseseSelect.AfterDiagnozeObjects, false); }

  /// The body, which can be disabled to hide it: it shares its object with the whole patient.
  Model& ReturnMeshObject() const { return *m_SkinnedMeshRenderer; }
  SkinType ReturnSkinType() const { return m_PacientDeaseseSelect.m_SkinType; }

 private:
  void Select(MedicineType medicine, DeseasesType disease, std::optional<SkinType> skin);
  void Wear(const ModelHandle& mesh);
  void Apply(const OverrideSet* animations);
  static void Show(const std::vector<Object*>& props, bool shown);

  PacientDesease m_PacientDeaseseSelect;
};

class AiPatientSmiles : public Component {
 public:
  ui::Image* m_SmileObject = nullptr;
  std::vector<ui::Sprite> m_Sprites;

  void ActivateSmile();
};

/// Gives a patient the clips for the spot that it uses.
class Activities : public Component {
 public:
  using ActivitieAnimations = std::map<ActivitiesObjectEnum, const OverrideSet*>;

  Animator* m_Animator = nullptr;
  ActivitieAnimations m_ActivitieAnimations;

  /// The spot's own, or else those of its kind; with neither, the present ones stay.
  void OverrideAnimations(const AiPatientActivitie& spot);
};

}  // namespace bedside
