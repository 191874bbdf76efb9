/// The dirty state of a bed, and the floor's registry through which cleaners find one.
#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "game/hud/label_kind.h"

namespace bedside {

class Animator;
class EmptyBed;
class Label;
class ParticleEmitter;
class Treatment;
class UIBarTimer;

/// The bed is dirty while this object is active. The doctor and a cleaner add to the same timer.
class CleaningBed : public Component {
 public:
  static inline Event<CleaningBed&> m_AddToList;

  float m_MaxCleaningTime = 2;  ///< Seconds at speed 1.
  LabelEnum m_LabelEnum = LabelKind("CleaningBedLabel");
  Object* m_LabelPosition = nullptr;
  Object* m_AiMovePosition = nullptr;
  Animator* m_Animator = nullptr;
  ParticleEmitter* m_DustParticals = nullptr;
  EmptyBed* m_EmptyBed = nullptr;           ///< Optional.
  Treatment* m_PatientTreatment = nullptr;  ///< Optional.

  /// Makes the bed dirty.
  void ActivateCleaningArea();
  void StartCleaning();
  /// Has no effect while a cleaner is at work.
  void StopCleaning();
  /// Adds cleaning time; true when the bed is clean.
  bool CleanBed(float amount);
  /// True only from the completion until the spot switches off.
  bool IsBedClean() const { return m_BedClean; }

  /// A cleaner is at work here.
  void AiStartCleaning(bool started) { m_AiStartCleaning = started; }
  /// A cleaner has taken the spot.
  void SetAiCleaning(bool taken) { m_IsGoingCleanAiCleaner = taken; }
  bool IsAICleaning() const { return m_IsGoingCleanAiCleaner; }
  Object* ReturnAiMovePosition() const { return m_AiMovePosition; }

  void OnCreate() override { m_AddToList(*this); }

 private:
  void ResetTriggers();
  void Finish();

  Label* m_Label = nullptr;
  UIBarTimer* m_DiagnozeTimerBar = nullptr;
  float time = 0;
  bool m_CleaningStarts = false;
  bool m_IsGoingCleanAiCleaner = false;
  bool m_AiStartCleaning = false;
  bool m_BedClean = false;
};

class CleaningSpotManager : public SingletonBase<CleaningSpotManager> {
 public:
  /// The first dirty bed that no cleaner has taken, now taken; or null.
  CleaningBed* ReturnCleaningEmptySpot();

  void OnEnable() override;

 private:
  std::vector<CleaningBed*> m_CleaningBedList;
};

}  // namespace bedside
