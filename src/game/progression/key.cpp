/*
 * Keeps the doctor's key: shown when an event hands it over, flown to a keyhole when used, then
 * put back in its resting pose. m_HaveKey tells whether he holds it, and already turns false at
 * take-off.
 */
#include "game/progression/key.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "game/progression/level_up_panel.h"
#include "game/progression/level_up_panel.h"
#include "game/progression/progression_manager.h"

namespace bedside {

void Key::OnCreate() {
  m_KeyDefaultPosition = m_Key->LocalPosition();
  m_Rotation = m_Key->LocalRotation();
}

void Key::OnEnable() {
  Listen(GameProgressionManager::m_GiveKeyToPlayer, &Key::ActivateKey);
  Listen(LevelUpPanel::m_ActivateKey, &Key::ActivateKey);
}

void Key::ActivateKeyAtTutorial() {
  m_Key->SetActive(true);
  m_HaveKey = true;
}

void Key::ActivateKey() {
  tween::Kill(*m_Key, true);
  ActivateKeyAtTutorial();
  m_Animator->SetTrigger("Key");
  m_ParticalSystem->Play();
}

void Key::FlyTo(const Object& keyhole, Tween::Callback arrived) {
  constexpr float kFlightSeconds = 1;
  // Without a parent the key no longer follows the doctor during its flight.
  m_Key->SetParent(nullptr);
  UseKey();
  // Tweens left from before would pull against the three started below.
  tween::Kill(*m_Key);
  tween::Scale(*m_Key, keyhole.LocalScale(), kFlightSeconds).SetEase(Ease::InOutSine);
  tween::Rotate(*m_Key, keyhole.Rotation(), kFlightSeconds).SetEase(Ease::InOutSine);
  tween::Move(*m_Key, keyhole.Position(), kFlightSeconds).SetEase(Ease::InOutSine).OnComplete([this, arrived] {
    // The key is put away first, so the callback finds it hidden and back under its owner.
    DisableKey();
    arrived();
  });
}

void Key::UseKey() {
  m_Animator->SetEnabled(false);
  m_HaveKey = false;
}

void Key::DisableKey() {
  m_Key->SetActive(false);
  m_Animator->SetEnabled(true);
  // The parent comes first because the local pose below is relative to it.
  m_Key->SetParent(&object());
  m_Key->SetLocalPosition(m_KeyDefaultPosition);
  m_Key->SetLocalRotation(m_Rotation);
  m_Key->SetLocalScale(1);
}

}  // namespace bedside
