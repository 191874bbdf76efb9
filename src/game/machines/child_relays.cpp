/*
 * Runs the liquids and the cloth that accompany a machine's work. For the paste and the child
 * pills, the check here starts the machine and, if that succeeds, a timed sequence of fills; the
 * blanket's morph is instead begun and reset by its machine. The timings are fixed here and do not
 * follow the length of the work.
 */
#include "game/machines/child_relays.h"

#include "engine/core/time.h"
#include "engine/model/model.h"
#include "game/machines/liquid.h"
#include "game/machines/recipe_machine.h"

namespace bedside {
namespace {

constexpr float kMixPause = 1, kMixSeconds = 2.5f;
constexpr float kPasteHigh = 1, kPasteLow = 0.3f;
constexpr float kPasteRiseSeconds = 1.5f, kPasteFallSeconds = 0.5f;

constexpr float kPillPourSeconds = 0.5f, kPillDrainSeconds = 1, kBottleFillSeconds = 1;

/// Of the morph, a second.
constexpr float kClothRate = 0.2f;

}  // namespace

void ToothPastaMachineAnimationEvent::OnCreate() {
  m_WaterMeshRender->SetLevel(kPasteLow);
  m_WaterMeshRender->SetColor(m_DefaultWaterColor);
}

void ToothPastaMachineAnimationEvent::CheckIfCanStartMakeMedicine() {
  if (m_ToothPastaMachine->StartMachineWorking()) StartMixing();
}

// Counted from the start, the colour blends from 1 to 3.5 seconds, then the level falls for 0.5,
// and the default colour returns at about 4, once the paste is low.
void ToothPastaMachineAnimationEvent::StartMixing() {
  After(kMixPause, [this] { m_WaterMeshRender->BlendTo(m_MixingColor, kMixSeconds); });
  After(kMixPause + kMixSeconds, [this] { DecreaseWaterLevel(); });
}

void ToothPastaMachineAnimationEvent::IncreaseWaterLevel() { m_WaterMeshRender->FillTo(kPasteHigh, kPasteRiseSeconds); }

void ToothPastaMachineAnimationEvent::DecreaseWaterLevel() {
  m_WaterMeshRender->FillTo(kPasteLow, kPasteFallSeconds).OnComplete([this] {
    m_WaterMeshRender->SetColor(m_DefaultWaterColor);
  });
}

void ToothPastaMachineAnimationEvent::SpawnMedicine() { m_ToothPastaMachine->StartSpawnMedicine(); }

void KidPillMachineAnimationEvent::OnCreate() {
  m_MachineLiquidMeshRender->SetLevel(m_MachineDecreaseLiquidValue);
  for (Liquid* bottle : m_BottleLiquids) bottle->SetLevel(m_BottleDecreaseValue);
}

void KidPillMachineAnimationEvent::CheckIfCanStartMakeMedicine() {
  if (m_KidPillMachine->StartMachineWorking()) StartMachineLiquidMovement();
}

// With the default levels the machine fills from 0 to 1 in half a second, then drains over the
// next second.
void KidPillMachineAnimationEvent::StartMachineLiquidMovement() {
  m_MachineLiquidMeshRender->FillTo(m_MachineIncreaseLiquidValue, kPillPourSeconds);
  for (Liquid* bottle : m_BottleLiquids) bottle->FillTo(m_BottleDecreaseValue, kPillPourSeconds);
  After(kPillPourSeconds,
        [this] { m_MachineLiquidMeshRender->FillTo(m_MachineDecreaseLiquidValue, kPillDrainSeconds); });
}

void KidPillMachineAnimationEvent::IncreaseBottle(size_t bottle) {
  // A machine with a single bottle ignores the call for the second.
  if (bottle < m_BottleLiquids.size()) m_BottleLiquids[bottle]->FillTo(m_BottleIncreaseValue, kBottleFillSeconds);
}

void BlanketUpgradeMachineAnimationEvent::CheckIfCanStartMakeMedicine() {
  m_BlanketUpgradeMachine->StartMachineWorking();
}

void BlanketUpgradeMachineAnimationEvent::ActivateBlenShapeKeyAnimation() {
  // Two routines at once would both write the same weight.
  blending_.Stop();
  blending_ = StartRoutine(ActivateBlendShapeKeysAnim());
}

Routine BlanketUpgradeMachineAnimationEvent::ActivateBlendShapeKeysAnim() {
  // Counts from 0 whatever weight the model has, at 0.2 a second, so the cloth is whole after
  // about 5 seconds. The cap below turns a last step that overshoots into exactly 1.
  float value = 0;
  while (m_Ingridient2MeshRender->blend_weight < 1) {
    co_await NextFrame();
    value += kClothRate * Time::Delta();
    m_Ingridient2MeshRender->blend_weight = std::min(value, 1.f);
  }
}

void BlanketUpgradeMachineAnimationEvent::ResetBlendShapeKeysAnim() {
  // Left running, it would carry on from where it was, and find the next cycle's cloth already whole.
  blending_.Stop();
  m_Ingridient2MeshRender->blend_weight = 0;
}

}  // namespace bedside
