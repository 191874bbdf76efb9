/// The base of every station: a bar that fills while somebody serves. A member says what completion does.
#pragma once

#include "engine/core/object.h"
#include "game/hud/label_kind.h"
#include "game/rooms/station.h"

namespace bedside {

class ClientPayMoney;
class Collider;
class RugPlane;
class UIBarTimer;

class TimedStation : public Component, public IMedicineMachine {
 public:
  enum class Rule {
    BySpeed,  ///< Each step adds the server's amount, so a faster server finishes sooner.
    ByClock,  ///< Each step adds its time, whoever serves.
  };
  /// Where the bar shows again once a hired doctor has taken the station over.
  enum class StaffLabel {
    WhenReady,     ///< Where the player sees it, once a patient is ready.
    Always,        ///< Where the player sees it.
    AtStaffPoint,  ///< At the staff's own point.
  };

  DiagnozeType m_DiagnozeType = DiagnozeType::DoctorDiagnoze;
  float m_MaxServiceTime = 2;
  LabelEnum m_LabelEnum = LabelKind("DiagnozeRoomLabel");
  Object* m_LabelPosition = nullptr;
  Object* m_LabelAIPosition = nullptr;
  Object* m_AiMovingPosition = nullptr;
  RugPlane* m_RugPlane = nullptr;
  Object* m_DiagnozeRug = nullptr;  ///< Holds the pad.
  Collider* m_Collider = nullptr;
  ClientPayMoney* m_ClientPay = nullptr;  ///< Its own pile, for a room that pays here; optional.

  /// Its manager or treatment has brought a patient: the station springs up, ready, with its bar.
  void Open();
  bool IsClosedToPlayer() const { return m_ClosedToPlayer; }

  void ClientService(float amount) final;
  bool IsPacientReadyForDiagnoze() const final { return m_PacientReadyForDiagnoze; }
  bool IsPacionInDiagnozeChair() const final { return m_PacientReadyForDiagnoze; }
  DiagnozeType ReturnDiagnozeType() const final { return m_DiagnozeType; }
  Label* GetReturnLabel() const final { return m_Label; }
  Object* ReturnAiMovingPosition() const final { return m_AiMovingPosition; }
  /// These also switch the operation effect.
  void ActivateRugPlane() final;
  void DiActivateRugPlane() final;

  bool CanSetDiagnozePatient(float amount) const override { return m_ClientServiceTime >= ServiceNeeded(amount); }
  void EnableCostumerServiceTimerImage() override {}
  void DisableCostumerServiceTimerImage() override {}
  void DisablePlayerPatientCheckPosition() override {}
  void ActivateLabel() final;
  void ActivateOperationEffect() override {}
  void DisableOperationEffect() override {}

  void OnCreate() override;

 protected:
  explicit TimedStation(Rule rule, StaffLabel staffLabel = StaffLabel::WhenReady)
      : rule_(rule), staffLabel_(staffLabel) {}

  /// Asked at each step with a ready patient; false holds the bar.
  virtual bool PrepareService() { return true; }
  /// The bar is full. By now it is empty and hidden again, and the station is no longer ready.
  virtual void CompleteService() = 0;

  /// The patient is in place: the station is ready and shows its bar.
  void BecomeReady();
  /// Takes the player's trigger and pad away for good.
  void CloseToPlayer();
  enum class Closing {
    KeepRunning,  ///< Shrunk away with its trigger off, while its routines go on.
    Deactivate,
  };
  /// The patient is done with: the station shrinks away until it is opened again.
  void Close(Closing closing);
  /// Bills of 1 onto the station's own pile, if it has one.
  void PayHere(int bills) const;
  float ElapsedService() const { return m_ClientServiceTime; }

  Label* m_Label = nullptr;
  bool m_PacientReadyForDiagnoze = false;
  bool m_IsActiveRugPlane = false;

 private:
  bool m_ClosedToPlayer = false;
  float ServiceNeeded(float amount) const { return m_MaxServiceTime + (rule_ == Rule::ByClock ? amount : 0); }

  const Rule rule_;
  const StaffLabel staffLabel_;
  UIBarTimer* m_CostumerServiceTimer = nullptr;
  float m_ClientServiceTime = 0;
};

}  // namespace bedside
