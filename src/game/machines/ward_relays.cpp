/*
 * Turns the calls of the clips into work, output and effects. Starts go to the machine's
 * StartMachineWorking and outputs to its StartSpawnMedicine, while liquids, particles and the
 * bandage's blend weight are driven from here. The pill relay sums its pours in a level of its
 * own; the syrup and syringe relays go to fixed levels, 0 or 1.
 */
#include "game/machines/ward_relays.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "game/machines/liquid.h"
#include "game/machines/recipe_machine.h"

namespace bedside {
namespace {

constexpr float kPourSeconds = 1;
/// Of the pill machine's jar, for each ingredient.
constexpr float kPourLevel = 0.5f;
constexpr float kMixSeconds = 3;
constexpr float kSyrupDrainSeconds = 6;
constexpr float kSyringeFillSeconds = 2;
constexpr float kSyringeOutputDelay = 0.1f;

}  // namespace

void PillMachineAnimationEvents::OnCreate() {
  m_Liquid->SetLevel(m_LiquidFuel);
  m_Liquid->SetColor(m_DefaultFront);
}

void PillMachineAnimationEvents::CheckIfCanStartMakeMedicine() { m_PillMachine->StartMachineWorking(); }

// The sum is cleared at once, so the next batch counts from 0, but the default colour returns only
// when the drain is complete. Set earlier, it would recolour the liquid still in the jar.
void PillMachineAnimationEvents::SpawnMedicine() {
  m_LiquidFuel = 0;
  m_Liquid->FillTo(m_LiquidFuel, kPourSeconds).OnComplete([this] { m_Liquid->SetColor(m_DefaultFront); });
  m_PillMachine->StartSpawnMedicine();
}

// Adds to the stored target, not to the level on show, so a pour that begins before the last one
// ends still aims at the full sum: 0.5, then 1.
void PillMachineAnimationEvents::IncreaseLiquidBottleFuel() {
  m_LiquidFuel += kPourLevel;
  m_Liquid->FillTo(m_LiquidFuel, kPourSeconds);
}

// The blend takes as long as the pour, so colour and level settle together.
void PillMachineAnimationEvents::IncreaseLiquidBagFuel() {
  IncreaseLiquidBottleFuel();
  m_Liquid->BlendTo(m_BagFrontColor, kPourSeconds);
}

void PillMachineAnimationEvents::MixingColor() { m_Liquid->BlendTo(m_MixingFront, kMixSeconds); }

void SyrupMachineAnimationEvent::OnCreate() {
  m_Liquid->SetLevel(0);
  m_Liquid->SetColor(m_LiquidFrontColor);
}

// A start that the machine refuses leaves the liquid where it is.
void SyrupMachineAnimationEvent::CheckIfCanStartMakeMedicine() {
  if (m_SyrupMachine->StartMachineWorking()) DecreaseLiquidValue();
}

void SyrupMachineAnimationEvent::SpawnMedicine() {
  DecreaseLiquidValue();
  m_SyrupMachine->StartSpawnMedicine();
}

void SyrupMachineAnimationEvent::LiquidIncreasevalue() { m_Liquid->FillTo(1, kPourSeconds); }

void SyrupMachineAnimationEvent::DecreaseLiquidValue() {
  // The ease makes the drain start slowly: from a level of 1, half the time brings it down only to
  // 0.75.
  m_Liquid->FillTo(0, kSyrupDrainSeconds).SetEase(Ease::InQuad);
}

void SyrupMachineAnimationEvent::ActivateWaterParticals() {
  for (ParticleEmitter* water : m_WaterParticalSystems) water->Play();
}

void SyrupMachineAnimationEvent::DiActivateWaterParticals() {
  for (ParticleEmitter* water : m_WaterParticalSystems) water->Stop();
}

void SyringeMachineAnimationEvents::StartMachineWorking() { m_SyringeMachine->StartMachineWorking(); }

void SyringeMachineAnimationEvents::SpawnSyringeMedicine() {
  After(kSyringeOutputDelay, [this] { m_SyringeMachine->StartSpawnMedicine(); });
}

void SyringeMachineAnimationEvents::ActivateSyrupFlued() { m_Liquid->FillTo(1, kSyringeFillSeconds); }
void SyringeMachineAnimationEvents::ResetSyrupFlued() { m_Liquid->SetLevel(0); }
void SyringeMachineAnimationEvents::ActivateLaserParticals() { m_LaserParticalSystem->Play(); }
void SyringeMachineAnimationEvents::ActivateSyrupWaterParticals() { m_SyrupWaterParticals->Play(); }
void SyringeMachineAnimationEvents::DiActivateSyrupWaterParticals() { m_SyrupWaterParticals->Stop(); }

// The reset comes before the tween, as a second run would otherwise begin at the weight of 1 that
// the first one left.
void BandageMachineAnimationEvents::AnimateIngridient() {
  m_BandageMachine->StartSpawnMedicine();
  ResetShapeKeys();
  tween::To(*this, m_Model->blend_weight, 1, m_Time).SetEase(Ease::Linear);
}

void BandageMachineAnimationEvents::ResetShapeKeys() {
  // Killed first, or a tween still running would overwrite the 0 at its next step.
  tween::Kill(*this);
  m_Model->blend_weight = 0;
}

void BandageMachineAnimationEvents::DisableObject() { m_BandageMachine->ResetAnimationObject(); }

}  // namespace bedside
