/// A toilet: every use pays, and after a few the paper runs out until somebody brings a roll.
#pragma once

#include "engine/core/object.h"
#include "game/foundation/medicine_type.h"
#include "game/hud/label_kind.h"

namespace bedside {

class AiPatientActivitie;
class ClientPayMoney;
class Collider;
class Label;
class Medicine;
class RugPlane;
class ToiletParentActivitie;

class Toilet : public Component {
 public:
  static constexpr int kBillsPerUse = 5;  ///< Of 1 each.

  AiPatientActivitie* m_AiPatientActivitie = nullptr;
  ToiletParentActivitie* m_ToiletParentActivitie = nullptr;
  int m_MinUsableObject = 3;  ///< A roll lasts for this many uses at least,
  int m_MaxUsableObject = 5;  ///< and for fewer than this.
  Object* m_ToiletPaper = nullptr;
  MedicineType m_PaperType = MedicineType::Toilet_Paper;  ///< What a roll is.
  RugPlane* m_RugPlane = nullptr;
  Collider* m_BoxCollider = nullptr;  ///< On only while paper is needed.
  Object* m_AiMovePosition = nullptr;
  LabelEnum m_LabelEnum = LabelKind("NeedToiletPaperLabel");
  Object* m_LabelPosition = nullptr;
  ClientPayMoney* m_ClientPayMoney = nullptr;
  Object* m_MoneyPayPosition = nullptr;
  Object* m_ParentMoneyPayPosition = nullptr;

  /// A use is over; the toilet's clip calls this.
  void IncreaseUsingCount();
  void NeedToiletPaperActivation();
  /// The need ends at once; the toilet is usable when the roll has landed.
  void GiveToiletPaper(Medicine& roll);
  bool IsNeededToiletPaper() const { return m_NeedToilet; }

  void ActivateRugPlane();
  void DiActivateRugPlane();
  /// A cleaner is bringing a roll.
  void IsComingNurse(bool coming) { m_IsComingNurse = coming; }
  bool ReturnIsComingNurse() const { return m_IsComingNurse; }
  Object* ReturnAiMovePosition() const { return m_AiMovePosition; }
  Label* ReturnLabelRecept() const { return m_Label; }

  void OnCreate() override;

 private:
  void SetUsableObjectIndex();
  void SendParentAndChildHome(AiPatientActivitie& parentSpot);

  Label* m_Label = nullptr;
  int m_HowMuchUsedObject = 0;
  int m_UsableObjectIndex = 0;
  bool m_NeedToilet = false;
  bool m_IsComingNurse = false;
};

}  // namespace bedside
