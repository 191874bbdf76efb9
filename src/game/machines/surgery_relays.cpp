/*
 * Passes steps of the surgery machines' animations on to the machines and their stands. For the
 * ointment colour machine and the dropper it runs the start check, and moves the liquid on only if
 * that check has begun the work. For the plating pair it spawns the parts and addresses both
 * machines together.
 */
#include "game/machines/surgery_relays.h"

#include "game/machines/liquid.h"
#include "game/machines/output_stand.h"
#include "game/machines/surgery_machines.h"

namespace bedside {
namespace {

constexpr float kPourSeconds = 1;
/// Of the bowl, for the ointment and then for the paint.
constexpr float kOintmentLevel = 0.35f, kPaintLevel = 0.45f;
constexpr float kDrainSeconds = 3;
constexpr float kTankFull = 1, kTankLow = 0.15f, kTankDrainsAfter = 1;

}  // namespace

void OintmentColorMachineAnimationEvent::OnCreate() {
  m_Liquid->SetLevel(m_LiquidFuel);
  m_Liquid->SetColor(m_DefaultFront);
}

void OintmentColorMachineAnimationEvent::CheckIfCanStartMakeMedicine() {
  if (m_OintmentColorMachine->StartMachineWorking()) RemoveFuel();
}

void OintmentColorMachineAnimationEvent::IncreaseLiquidOintmantFuel() {
  m_LiquidFuel += kOintmentLevel;
  m_Liquid->FillTo(m_LiquidFuel, kPourSeconds);
  // Paint that went in first keeps its colour. The levels add up to 0.8 in either order.
  if (!m_OintmantColorAdd) m_Liquid->BlendTo(m_OintmantFrontColor, kPourSeconds);
}

void OintmentColorMachineAnimationEvent::IncreaseLiquidCOlorIngridientFuel() {
  m_LiquidFuel += kPaintLevel;
  m_Liquid->FillTo(m_LiquidFuel, kPourSeconds);
  m_OintmantColorAdd = true;
  m_Liquid->BlendTo(m_OintmantColorFrontColor, kPourSeconds);
}

void OintmentColorMachineAnimationEvent::RemoveFuel() {
  // The level restarts from 0 at once, but colour and flag wait for the drain to end, so the
  // liquid keeps its tint while it runs out.
  m_LiquidFuel = 0;
  m_Liquid->FillTo(0, kDrainSeconds).OnComplete([this] {
    m_Liquid->SetColor(m_DefaultFront);
    m_OintmantColorAdd = false;
  });
}

void DropperMachineAnimationEvents::OnCreate() { m_Liquid->SetLevel(kTankLow); }

void DropperMachineAnimationEvents::CheckIfCanStartMakeMedicine() {
  if (m_DropperMachine->StartMachineWorking()) StartMachineLiquidMovement();
}

void DropperMachineAnimationEvents::StartMachineLiquidMovement() {
  m_Liquid->FillTo(kTankFull, kPourSeconds);
  // Starts just as the 1-second fill ends; a delay shorter than kPourSeconds would cut into the
  // fill.
  After(kTankDrainsAfter, [this] { m_Liquid->FillTo(kTankLow, kPourSeconds); });
}

void UpgradePartsMachineAnimationEvents::SpawnArm() { m_ArmSpawner->SpawnMedicine(); }
void UpgradePartsMachineAnimationEvents::SpawnLeg() { m_LegSpawner->SpawnMedicine(); }

void UpgradePartsMachineAnimationEvents::DisableGoldParts() {
  m_LegManager->DisableGoldPart();
  m_ArmManager->DisableGoldPart();
}

// Each machine decides for itself whether to reopen, so one that is working or already open can be
// asked too.
void UpgradePartsMachineAnimationEvents::ActivateIngridiantSpots() {
  m_ArmManager->ActivateIngridiantSpot();
  m_LegManager->ActivateIngridiantSpot();
}

}  // namespace bedside
