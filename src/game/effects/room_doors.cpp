/*
 * Counts people into and out of a doorway; the animator's bool stays true until the last has left.
 */
#include "game/effects/room_doors.h"

#include "engine/animation/animator.h"
#include "game/audio/sounds.h"

namespace bedside {

void AutomaticDoor::Enter(SoundEffect& opening) {
  ++index;
  m_Animator->SetBool(m_AnimationString, true);
  opening.Play3D(object().Position());
}

void AutomaticDoor::Exit(SoundEffect& closing) {
  // With two inside, the first exit leaves 1 and returns. An exit at zero is ignored.
  if (index == 0 || --index > 0) return;
  m_Animator->SetBool(m_AnimationString, false);
  closing.Play3D(object().Position());
}

void RoomDoors::EnterRoom() { Enter(The::Sounds->doorOpen); }
void RoomDoors::ExitRoom() { Exit(The::Sounds->doorClose); }

void DoorLab::EnterLab() { Enter(The::Sounds->doorLabOpen); }
void DoorLab::ExitLab() { Exit(The::Sounds->doorLabClose); }

}  // namespace bedside
