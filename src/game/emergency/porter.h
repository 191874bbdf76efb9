/// The porter, who does the doctor's stretcher work: from the ambulance to a slot, and from there to a bed.
#pragma once

#include "engine/core/singleton.h"
#include "game/staff/errand.h"

namespace bedside {

class DiagnozeEmptyArea;
class EmptyBed;
class MedicalStretcherController;

/// On a stretcher: the side of it that a porter uses.
class AiPatientReceiverPickUp : public Component {
 public:
  explicit AiPatientReceiverPickUp(MedicalStretcherController& stretcher) : stretcher(stretcher) {}

  MedicalStretcherController& stretcher;
  bool m_IsComingPickUPPatient = false;

  void OnCreate() override;
};

/// The stretchers that porters may fetch, in the order in which they first came out.
class PatientReceiverManager : public SingletonBase<PatientReceiverManager> {
 public:
  void AddToList(AiPatientReceiverPickUp& stretcher) { m_PatientReceiverPickUp.push_back(&stretcher); }
  /// The first that waits and that no porter is coming for, now claimed; or null.
  AiPatientReceiverPickUp* ReturnAiPatientReceiver();

 private:
  std::vector<AiPatientReceiverPickUp*> m_PatientReceiverPickUp;
};

enum class PorterStep { FindPatientEnvironment, GotakePacient, MoveInDiagnozeZone };

class AiPatientReceiverController final : public ErrandWorker<AiPatientReceiverController, PorterStep, Worker> {
 public:
  using AiPatientReceiverStates = PorterStep;

  AiPatientReceiverController()
      : ErrandWorker({.pace = Pace::EveryPhysicsStep,
                      .arrivalRadius = 1,
                      .scope = Scope::EMERGENCY_WORKER,
                      .global = kWalk,
                      .local = kWalk,
                      .saved = true,
                      .hireBurst = true},
                     kJob, Step::FindPatientEnvironment) {}

 private:
  std::string Activity() const override;

  void FindPacient();
  void GoIntoPacientLocation();
  /// A hurt patient goes to a slot first, and one who is well enough to a bed.
  void Push();
  void PushToSlot();
  void PushToBed();
  void GiveUpStretcher();
  MedicalStretcherController& Stretcher() const { return m_PatientInMedicalStretcher->stretcher; }

  static constexpr std::array<Row, 3> kJob = {{
      {Step::FindPatientEnvironment, &AiPatientReceiverController::FindPacient, "waiting for a stretcher"},
      {Step::GotakePacient, &AiPatientReceiverController::GoIntoPacientLocation, "fetching a stretcher"},
      {Step::MoveInDiagnozeZone, &AiPatientReceiverController::Push, ""},
  }};

  AiPatientReceiverPickUp* m_PatientInMedicalStretcher = nullptr;
  DiagnozeEmptyArea* m_DiagnozeEmptyArea = nullptr;
  EmptyBed* m_EmptyBed = nullptr;
};

}  // namespace bedside
