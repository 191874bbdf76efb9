/*
 * Lights the pad where there is one, and paces the takes by counting up the waiting time passed
 * in.
 */
#include "game/items/item_source.h"

#include "game/items/rug_plane.h"

namespace bedside {
namespace {

constexpr float kSecondsBetweenTakes = 0.6f;

}  // namespace

void ItemSource::ActivateRugPlane() {
  if (m_RugPlane) m_RugPlane->SetLit(true);
}

void ItemSource::DiActivateRugPlane() {
  if (m_RugPlane) m_RugPlane->SetLit(false);
}

bool ItemSource::PickUpMedicineTimer(float step) {
  // Checked before the step is added: with steps of 0.25, a wait of 0.6 gives false three times
  // and true on the fourth call. The first take of all is due at once.
  if (m_MedicineTakeTime > time) {
    time += step;
    return false;
  }
  m_MedicineTakeTime = kSecondsBetweenTakes;
  time = 0;
  return true;
}

}  // namespace bedside
