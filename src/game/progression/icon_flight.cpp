/*
 * Sends pooled icons from a world position to a HUD target. Burst staggers the launches; Launch
 * scatters the start and runs the tweens, and each landing returns the icon, raises the shared
 * event and pulses the counter.
 */
#include "game/progression/icon_flight.h"

#include "engine/core/random.h"
#include "engine/graphics/camera.h"

namespace bedside {
namespace {

constexpr int kIconsPerBurst = 5;
constexpr float kIconInterval = 0.02f;
constexpr float kFlightSeconds = 0.8f;

float Scatter() { return Random::Range(-1.f, 1.f); }

}  // namespace

void IconFlight::Burst(const Object& place) {
  // The delays run from 0 to 0.08 seconds, so with a flight of 0.8 the last icon lands after 0.88.
  for (int i = 0; i < kIconsPerBurst; ++i) Launch(place, kIconInterval * static_cast<float>(i));
}

void IconFlight::Launch(const Object& place, float delay) {
  Object& icon = pool->SpawnMoneyUI();
  icon.SetPosition(Camera::Main()->WorldToUi(place.Position() + Vec3{Scatter(), Scatter(), Scatter()}));
  icon.SetLocalScale(style_.startScale);
  tween::Scale(icon, m_MovePosition->LocalScale(), kFlightSeconds).SetDelay(delay).SetEase(Ease::InCubic);
  if (style_.tumbles) {
    icon.SetRotation(Euler(0, 0, static_cast<float>(Random::Range(0, 360))));
    tween::Rotate(icon, m_MovePosition->Rotation(), kFlightSeconds).SetDelay(delay).SetEase(Ease::InOutSine);
  }
  tween::Move(icon, m_MovePosition->Position(), kFlightSeconds)
      .SetDelay(delay)
      .SetEase(Ease::InCubic)
      .OnComplete([this, &icon] {
        // The icon stays out of the pool until its move ends, as the tweens still drive it.
        pool->ReturnToPool(icon);
        landed_();
        PulseCounter(*m_MovePosition->Parent());
      });
}

}  // namespace bedside
