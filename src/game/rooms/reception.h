/// The reception: visitors queue at the desk, pay when they are served, sit a while in the lobby and leave.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/foundation/worker_contracts.h"
#include "game/hud/label_kind.h"

namespace bedside {

class AiPatientActivitie;
class AiPatientController;
class ClientPayMoney;
class Collider;
class Label;
class UIBarTimer;

class ReceptionDeskManager : public Component {
 public:
  static constexpr int kBillsPerVisitor = 2;

  std::vector<Object*> m_WaitingPositions;  ///< The queue's places, head first.
  Object* m_ClientSpawnPosition = nullptr;  ///< Where visitors come from and go to.
  float m_ClientSpawnTime = 6;              ///< Real seconds between arrivals.
  int m_Cost = 5;                           ///< Of each of the bills that a visitor pays.
  ClientPayMoney* m_ClientPayMoney = nullptr;
  LabelEnum m_LabelEnum = LabelKind("Reception_Bar_Label");
  Object* m_LabelPosition = nullptr;
  Collider* m_Collider = nullptr;
  Object* m_Rug = nullptr;  ///< The doctor's pad.

  /// One step of a service that takes `maxServiceTime`. It waits while the lobby has no free seat.
  void ClientService(float maxServiceTime);
  void EnableCostumerServiceTimerImage();
  void DisableCostumerServiceTimerImage();
  /// Takes the doctor's trigger and pad away.
  void CloseToPlayer();
  void SpawnCLients();
  bool IsFirstClientPaid() const { return m_FirstClientPaid; }
  const std::vector<AiPatientController*>& Queue() const { return m_AiControllers; }

  void OnCreate() override;

 private:
  Routine ActivateClients();
  void CheckIn(AiPatientActivitie& seat);

  std::vector<AiPatientController*> m_AiControllers;
  Label* m_Label = nullptr;
  UIBarTimer* m_CostumerServiceTimer = nullptr;
  RoutineHandle arrivals_;
  float m_ClientServiceTime = 0;
  bool m_FirstClientPaid = false;
};

/// Serves the desk in the doctor's place. He saves nothing: his zone hires him again at every load.
class Receptionist : public Component, public IWorkerStats {
 public:
  ReceptionDeskManager* m_ReceptionDesk = nullptr;
  float m_ClientServiceWaitTime = 3;  ///< Seconds for each visitor.

  void Upgrade() override;
  void StopAction() override {}
  void ActivateInGameStart() override { object().SetActive(true); }

  void OnFirstFrame() override;
  void OnFrame() override { m_ReceptionDesk->ClientService(m_ClientServiceWaitTime); }
};

/// Ends a visitor's stay on a seat of the lobby.
class LobbySeat : public Component {
 public:
  AiPatientActivitie* m_Spot = nullptr;
  float m_StaySeconds = 8;

  void OnEnable() override;

 private:
  Routine Stay();
};

}  // namespace bedside
