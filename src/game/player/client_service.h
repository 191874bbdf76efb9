/// The doctor serves the station or the reception desk at which he stands still.
#pragma once

#include <vector>

#include "game/foundation/diagnoze_type.h"
#include "game/player/doctor_trigger.h"

namespace bedside {

class IMedicineMachine;
struct OverrideSet;
struct SpetcialUpgrade;

class ClientService : public DoctorTrigger {
 public:
  /// What he holds and how he moves at one kind of station.
  struct DiagnozeItemList {
    DiagnozeType m_DiagnozeType{};
    std::vector<Object*> m_ListObject;
    std::vector<const OverrideSet*> m_AnimationOverride;
  };

  using DoctorTrigger::DoctorTrigger;

  std::vector<DiagnozeItemList> m_Items;

  void SetWorkingSpeed(float speed) { m_ClientServiceSpeed = speed; }
  void ActivateSpetcialUpgrade(const SpetcialUpgrade& upgrade);
  void DisableSpetcialUpgrade(const SpetcialUpgrade& upgrade);

  void OnCreate() override { m_ItemsDefault = m_Items; }
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Serve(IMedicineMachine& station);
  void StopServing(IMedicineMachine& station);
  void ShowTools(DiagnozeType kind, bool shown);

  std::vector<DiagnozeItemList> m_ItemsDefault;
  float m_ClientServiceSpeed = 1;
  bool m_IsActivated = false;
};

}  // namespace bedside
