/// A patient's own copy of a recipe, with its price and its bubble, and the choice of which bubble shows.
#pragma once

#include "engine/core/object.h"
#include "game/foundation/unlock_contracts.h"
#include "game/foundation/upgrades_database.h"
#include "game/hud/label_kind.h"
#include "game/hud/show_ui.h"
#include "game/patients/recipe.h"

namespace bedside {

class Animator;
class Label;
class PacientReceptLabel;

class PacientRecept : public Component, public IShowUI, public IUpgradeable {
 public:
  struct MedicineCost {
    MedicineType m_MedicineType;
    int m_Cost;  ///< Of one item.
  };

  static inline Event<IShowUI&> m_AddToList;

  std::vector<MedicineCost> m_MedicineCosts;
  LabelEnum m_LabelEnum = LabelKind("PacientRoom");
  Object* m_LabelPosition = nullptr;  ///< Over the head of the standing patient.
  Animator* m_Animator = nullptr;     ///< Its clips carry the body onto a seat, and the bubble goes with it.

  /// The kind by which the bubble is chosen when the next prescription shows.
  void SetMedicineType(MedicineType type) { m_MedicineType = type; }
  /// Copies the recipe and prices it; later upgrades leave that price alone.
  void ActivateRecept(const PacientTreatmentRecept& recipe);
  PacientTreatmentRecept& ReturnPacientRecept() { return m_Recept; }
  int ReturnCost() const { return m_Cost; }
  void IncreaseMedineGivedCount(MedicineType type);
  /// A true answer also closes the prescription.
  bool IsAllMedicineGived();
  bool IsReceptActivated() const { return m_IsReceptActivated; }

  void ActivateLabelUI();
  void UpdateReceptText();
  void FollowPatient();
  void CanShowRecept(bool allowed) { m_CanShowRecept = allowed; }
  Label& ReturnReceptLabel() const { return *m_Label; }

  void ActivateLabel() override;
  void DisableLabel() override;
  bool IsLabelActivate() const override { return m_IsReceptActivated; }
  bool CanShowReceptLabel() const override { return m_CanShowRecept; }
  Object& ReturnTransform() const override { return object(); }

  void CheckForUpgrades() override;
  /// Gives the table the prices that the value upgrades of a scope have reached.
  static void ApplyValueUpgrades(UpgradesDatabase::UpgradeScopeType scope, std::vector<MedicineCost>& costs);

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  void UpdateCost();

  PacientTreatmentRecept m_Recept;
  MedicineType m_MedicineType{};
  int m_Cost = 0;
  Label* m_Label = nullptr;
  PacientReceptLabel* m_PacientReceptLabel = nullptr;
  bool m_ReceptIsActivated = false;  ///< The bubble is shown.
  bool m_IsReceptActivated = false;  ///< Something is still to be given.
  bool m_CanShowRecept = true;
};

/// On the doctor: shows the bubble of the nearest patient only.
class PatientReceptManager : public Component {
 public:
  void AddToList(IShowUI& bubble) { m_PatientTreatmentList.push_back(&bubble); }

  void OnEnable() override;
  void OnFrame() override;

 private:
  std::vector<IShowUI*> m_PatientTreatmentList;
  IShowUI* m_SelectedPatientTreatment = nullptr;
};

}  // namespace bedside
