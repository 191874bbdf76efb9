/*
 * Moves visitors from the spawn point through the desk's queue to a lobby seat. A routine adds
 * arrivals until each waiting place has its visitor; repeated service calls fill the bar for the
 * one at the head. Check-in then charges it, seats it, moves the rest up and restarts the
 * arrivals. Entry i of the queue belongs to place i, so both change together. Each seat times its
 * own visitor's stay.
 */
#include "game/rooms/reception.h"

#include "engine/core/time.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider.h"
#include "game/audio/sounds.h"
#include "game/hud/label_manager.h"
#include "game/hud/label_widgets.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/patient_flow.h"

namespace bedside {

void ReceptionDeskManager::OnCreate() {
  m_Label = &TakeHiddenLabel(m_LabelEnum);
  m_CostumerServiceTimer = m_Label->object().Get<UIBarTimer>();
  SpawnCLients();
}

void ReceptionDeskManager::SpawnCLients() {
  // Two arrival routines could both pass the size test while one place is left, and the second
  // would then index past the last place.
  if (!arrivals_.IsRunning()) arrivals_ = StartRoutine(ActivateClients());
}

Routine ReceptionDeskManager::ActivateClients() {
  while (m_AiControllers.size() < m_WaitingPositions.size()) {
    co_await RealSeconds(m_ClientSpawnTime);
    AiPatientController& visitor = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
    visitor.OnActivateObject(*m_ClientSpawnPosition, *m_ClientSpawnPosition);
    visitor.SetTarget(m_WaitingPositions[m_AiControllers.size()]);
    m_AiControllers.push_back(&visitor);
  }
}

void ReceptionDeskManager::ClientService(float maxServiceTime) {
  // No time is counted until the head of the queue has no target left.
  if (m_AiControllers.empty() || !m_AiControllers.front()->IsTargetNull()) return;
  const AiPatientActivitiesManager& seats = *AiPatientActivitiesManager::Instance();
  AiPatientActivitie* seat = seats.ReturnInteractiveObject(ActivitiesObjectEnum::Patient_Room_);
  if (!seat) seat = seats.ReturnInteractiveObject(ActivitiesObjectEnum::Waiting_At_Patient_Room_Chair);
  if (!seat) return;
  // The limit is tested before time is added: with 3 seconds and steps of 0.5, six calls fill it
  // and the seventh checks in.
  if (maxServiceTime <= m_ClientServiceTime) return CheckIn(*seat);
  m_CostumerServiceTimer->IncreaseTimerFillAmount(m_ClientServiceTime / maxServiceTime);
  m_ClientServiceTime += Time::Delta();
}

void ReceptionDeskManager::CheckIn(AiPatientActivitie& seat) {
  m_FirstClientPaid = true;
  // With the default cost this is two bills of 5, so 10 for each visitor.
  m_ClientPayMoney->ClientPay(m_Cost, kBillsPerVisitor, nullptr);
  SendTo(*m_AiControllers.front(), seat);
  m_AiControllers.erase(m_AiControllers.begin());
  // The erase shifted the indices, so whoever was second now heads for place 0.
  for (size_t i = 0; i < m_AiControllers.size(); ++i) m_AiControllers[i]->SetTarget(m_WaitingPositions[i]);
  m_ClientServiceTime = 0;
  m_CostumerServiceTimer->ResetFillAmountImage();
  SpawnCLients();
}

void ReceptionDeskManager::EnableCostumerServiceTimerImage() {
  m_Label->LabelActivation(*m_LabelPosition);
  The::Sounds->customerServiceTimerStart.Play();
}

void ReceptionDeskManager::DisableCostumerServiceTimerImage() {
  m_Label->DisableLabel();
  The::Sounds->customerServiceTimerStop.Play();
}

void ReceptionDeskManager::CloseToPlayer() {
  m_Collider->SetEnabled(false);
  m_Rug->SetActive(false);
}

void Receptionist::Upgrade() {
  if (object().IsActiveSelf()) return;
  object().SetActive(true);
  PlayParticles("confetti", object().Position());
}

void Receptionist::OnFirstFrame() {
  m_ReceptionDesk->CloseToPlayer();
  // The label is null until the desk's OnCreate has run.
  if (m_ReceptionDesk->IsCreated()) m_ReceptionDesk->EnableCostumerServiceTimerImage();
}

void LobbySeat::OnEnable() {
  Listen(m_Spot->m_OnActivitieStart, [this] { StartRoutine(Stay()); });
}

Routine LobbySeat::Stay() {
  co_await Seconds(m_StaySeconds);
  AiPatientController& visitor = *m_Spot->ReturnAiController();
  // The spot is released last, after its visitor has been told to leave.
  visitor.LeaveHospitalBool();
  visitor.ActivateEndActivitie();
  m_Spot->EnvironmentUsingFinish();
}

}  // namespace bedside
