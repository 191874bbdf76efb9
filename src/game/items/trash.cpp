/*
 * Throws an item into the bin: it shrinks while it flies to the bin's inner point, and only on
 * arrival does it go back to its pool and the particles play.
 */
#include "game/items/trash.h"

#include "engine/graphics/particle_emitter.h"
#include "game/audio/sounds.h"
#include "game/items/medicine.h"
#include "game/items/rug_plane.h"

namespace bedside {
namespace {

constexpr float kThrowSeconds = 0.2f;

}  // namespace

void Trash::MoveMedicineToTrashBox(Medicine& item) {
  The::Sounds->trash.Play3D(object().Position());
  Object& thrown = item.object();
  thrown.SetParent(nullptr);
  // An earlier tween still running on the item would pull against the two started below.
  tween::Kill(thrown);
  tween::Scale(thrown, 0, kThrowSeconds).SetEase(Ease::OutSine);
  tween::Move(thrown, m_IntoTrashMovingPoint->Position(), kThrowSeconds)
      .SetEase(Ease::OutSine)
      .OnComplete([this, &item] {
        item.OnMedicineReturnToPool();
        m_ParticalsTrash->Play();
      });
}

void Trash::ActivateRugPlane() { m_RugPlane->SetLit(true); }

void Trash::DiActivateRugPlane() { m_RugPlane->SetLit(false); }

}  // namespace bedside
