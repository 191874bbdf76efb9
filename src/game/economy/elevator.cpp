/*
 * Puts the elevator into use and turns the doctor's arrival into one opening of the floor list.
 * ElevatorTrigger filters the physics contacts and raises an event, Greet records it in
 * hasEnteredElevator, and OnFrame acts on that flag once the doctor stands still and the screen is
 * free.
 */
#include "game/economy/elevator.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/audio/sounds.h"
#include "game/economy/elevator_panel.h"
#include "game/economy/offline_earnings.h"
#include "game/economy/sidebar_buttons.h"
#include "game/foundation/tags.h"
#include "game/items/rug_plane.h"
#include "game/player/mover.h"
#include "game/player/player_controller.h"

namespace bedside {

void ElevatorTrigger::Report(const Collider& other, bool inside) {
  if (!other.HasTag(tags::kPlayer) || !other.object().GetInParents<PlayerController>()) return;
  // Reports go out on a change only, so a repeated contact in the same direction is silent.
  if (std::exchange(isPlayerInside, inside) != inside) onPlayerEnter(inside);
}

void ElevatorController::OnEnable() {
  Listen(elevatorTrigger->onPlayerEnter, &ElevatorController::Greet);
  Listen(m_ActivateNotification, [this] { hudButton->ActivateNotificationButton(); });
}

void ElevatorController::OnFrame() {
  if (!inUse_ && (floorNumber > 1 || offline->IsUnlocked(0))) ComeIntoUse();
  if (!hasEnteredElevator || !PlayerController::Instance()->m_Mover->IsStandingStill() || !IsScreenFree()) return;
  // Clearing the flag stops the list from reopening each frame after it is closed; the doctor has
  // to leave and come back.
  hasEnteredElevator = false;
  hudButton->DisableNotificationButton();
  elevatorPanel->ShowPopup();
}

void ElevatorController::ComeIntoUse() {
  inUse_ = true;
  tween::PopOut(*barrier);
  tween::PopIn(*pad->object().Parent());
  elevatorTrigger->object().SetActive(true);
  sidebar->ActivateElevatorButton();
}

void ElevatorController::Greet(bool inside) {
  hasEnteredElevator = inside;
  pad->SetLit(inside);
  doors->SetBool("Open", inside);
  (inside ? The::Sounds->elevatorChime : The::Sounds->doorClose).Play3D(object().Position());
}

}  // namespace bedside
