/// The kinds of lesson, and the conditions that the general one can wait for.
#pragma once

#include <optional>

#include "game/foundation/medicine_type.h"
#include "game/foundation/tutorial_condition.h"
#include "game/guidance/tutorial_step.h"

namespace bedside {

class ClientPayMoney;
class DoctorDiagnozeManager;
class ItemSource;
class MachineLine;
class MedicinePickUpPosition;
class MedicineStackHolder;
class PacientTreatment;
class PlayerTutorial;
class TimedStation;
class XrayDiagnozeManager;

/// Teaches whatever an Itutorial can judge.
class TutorialArrow final : public TutorialStep {
 public:
  static inline Event<bool> m_UnlockSecondPurchareAreas;

  Itutorial* m_ITutorial = nullptr;
  bool m_ShowLock = false;  ///< Its completion also shows the level's locks.

 private:
  bool IsReady() override { return m_ITutorial->IsReadyForTutorialActivation(); }
  bool IsActionDone() override { return m_ITutorial->IsActionDoneByPlayer(); }
  void AnnounceCompletion() override { m_UnlockSecondPurchareAreas(m_ShowLock); }
};

/// Waits for the first patient at a station, and is done once the station has served one.
template <class Station>
class FirstClientCheck : public TutorialStep {
 public:
  static inline Event<bool> m_UnlockSecondPurchareAreas;

  Event<> m_DisableObject;  ///< It was done, or restored as done.

 protected:
  virtual const Station& Served() const = 0;

 private:
  bool IsReady() override;
  bool IsActionDone() override;
  void AnnounceCompletion() override { m_UnlockSecondPurchareAreas(false); }
  void ShowDone() override;
};

extern template class FirstClientCheck<DoctorDiagnozeManager>;
extern template class FirstClientCheck<XrayDiagnozeManager>;

/// The first examination.
class TutorialArrowClientCheck final : public FirstClientCheck<DoctorDiagnozeManager> {
 public:
  DoctorDiagnozeManager* m_DoctorDiagnozeManager = nullptr;

 private:
  const DoctorDiagnozeManager& Served() const override { return *m_DoctorDiagnozeManager; }
};

/// The first x-ray.
class TutorialArrowFirtXrayClientCheck final : public FirstClientCheck<XrayDiagnozeManager> {
 public:
  XrayDiagnozeManager* m_XrayDiagnozeManager = nullptr;

 private:
  const XrayDiagnozeManager& Served() const override { return *m_XrayDiagnozeManager; }
};

/// The first item taken from a full shelf.
class TutorialArrowClientFirstMedicinePick final : public TutorialStep {
 public:
  static inline Event<bool> m_UnlockSecondPurchareAreas;

  MedicineStackHolder* m_MedicineStack = nullptr;

 private:
  bool IsReady() override { return true; }
  bool IsActionDone() override;
  void AnnounceCompletion() override { m_UnlockSecondPurchareAreas(false); }
};

/// Never points, and is done only by being unlocked from outside: no table may wait for it.
class TutorialArrowGivePill final : public TutorialStep {
 public:
  Event<> disableObjectsEvent;

 private:
  bool IsReady() override { return false; }
  bool IsActionDone() override { return false; }
  void AnnounceCompletion() override {}
  void ShowDone() override { disableObjectsEvent(); }
};

/// The way to the next heal on one chair, for the lessons that wait for one. A restart sends the patients home and
/// empties the doctor's hands: then it is the desk while the chair waits for somebody to be examined, and the medicine
/// while the doctor has none of what the patient needs.
class WayToAHeal {
 public:
  PacientTreatment* treatment = nullptr;
  PlayerTutorial* m_PlayerTutorial = nullptr;

  /// The desk, a source of medicine or the patient; null while a patient is on his way, or has been healed.
  const Object* Next();

 private:
  const Object* ToTheMedicine();

  const TimedStation* office_ = nullptr;  ///< That sends patients to this chair.
  std::vector<ItemSource*> sources_;
  bool found_ = false;
};

/// From a patient waiting for his medicine until he is healed, or until anyone else has paid onto his pile: a player
/// who spends his only pills on the next chair must not be left waiting for this one. Only what is paid once the lesson
/// is under way counts, so that a chair can be taught again later in a floor.
class TutorialFirstHeal final : public Component, public Itutorial {
 public:
  WayToAHeal way;
  ClientPayMoney* pile = nullptr;

  bool IsReadyForTutorialActivation() override;
  bool IsActionDoneByPlayer() override;
  void OnFrame() override;

 private:
  std::optional<int> paidBefore_;  ///< The pile's payments when the lesson was first asked about.
};

/// From a pile being paid onto until it is empty. While it has had nothing since a restart, it leads to the next heal
/// on its chair.
class TutorialCollectPay final : public Component, public Itutorial {
 public:
  WayToAHeal way;
  ClientPayMoney* pile = nullptr;

  bool IsReadyForTutorialActivation() override;
  /// Once it has been paid onto, so that a pile that is still empty is not taken for one that has been emptied.
  bool IsActionDoneByPlayer() override;
  void OnFrame() override;

 private:
  bool paid_ = false;
};

/// Moves a lesson in taking to the bin for as long as the doctor's hands have no room for the item.
class BinDetour final : public Component {
 public:
  MedicinePickUpPosition* source = nullptr;
  Object* binPad = nullptr;

  void OnFrame() override;
};

/// From picking an ingredient up until a machine takes one. Given where the ingredient is taken, it points there for
/// as long as the doctor has none, as after a restart, which empties his hands.
class TutorialPlayerHaveMedicine final : public Component, public Itutorial {
 public:
  PlayerTutorial* m_PlayerTutorial = nullptr;
  Itutorial* m_PillMachine = nullptr;
  MedicineType m_MedicineType{};
  const Object* machine_spot = nullptr;
  const MedicinePickUpPosition* source = nullptr;

  bool IsReadyForTutorialActivation() override;
  bool IsActionDoneByPlayer() override { return m_PillMachine->IsActionDoneByPlayer(); }
  void OnFrame() override;
};

/// From a machine's products being laid until the doctor takes one. A machine keeps nothing over a restart, so while it
/// has neither products nor a full recipe, it leads through what the machine lacks: to an ingredient's stand, or to the
/// machine with the ingredient in hand.
class TutorialTakeProduct final : public Component, public Itutorial {
 public:
  PlayerTutorial* m_PlayerTutorial = nullptr;
  const MachineLine* line = nullptr;

  bool IsReadyForTutorialActivation() override;
  /// Once the products have been on offer, so that an empty stand is not taken for one that has been emptied.
  bool IsActionDoneByPlayer() override;
  void OnFrame() override;

 private:
  /// Where to go first; null when the products are on their way.
  const Object* Detour() const;

  bool offered_ = false;
};

}  // namespace bedside
