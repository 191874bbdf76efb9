/*
 * Flies one pooled icon per call from a starting point to the counter by three parallel tweens for
 * size, turn and place. The move tween carries the consequences: when it completes, the wallet
 * changes, the icon goes back to the pool and the counter pulses.
 */
#include "game/currency/ticket_flight.h"

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "game/currency/wallet.h"

namespace bedside {
namespace {

constexpr size_t DEFAULT_CAPACITY = 100;
constexpr size_t kMaxPoolSize = 300;
constexpr float kScatter = 2;
constexpr float kFlightSeconds = 0.8f;

float Scatter() { return Random::Range(-kScatter, kScatter); }

}  // namespace

MoneyUIPooler::MoneyUIPooler(std::function<Object&(Object& parent)> makeIcon)
    : pool_({.create = [this, makeIcon] { return &makeIcon(object()); },
             .on_get = [](Object& icon) { icon.SetActive(true); },
             .on_release = [](Object& icon) { icon.SetActive(false); },
             .on_destroy = [](Object& icon) { icon.Destroy(); },
             .capacity = DEFAULT_CAPACITY,
             .max_free = kMaxPoolSize}) {}

Tween MoneyTicketUiSpawner::SpawnTickerUi(const Object* position, int moneyValue, bool randomPosition, float delaySpawn,
                                          bool saveInstant) {
  Object& icon = m_MoneyUIPooler->SpawnMoneyUI();
  tween::Kill(icon);
  // Without a starting object the icon is scattered whatever randomPosition says. With one, the
  // offset is added in the world, before the projection to the UI; without one, it is itself the
  // UI position, with z at 0.
  const Vec3 offset = !position || randomPosition ? Vec3{Scatter(), Scatter(), Scatter()} : Vec3(0);
  icon.SetPosition(position ? Camera::Main()->WorldToUi(position->Position() + offset) : Vec3(offset.x, offset.y, 0));
  icon.SetRotation(Euler(0, 0, static_cast<float>(Random::Range(0, 360))));

  tween::Scale(icon, m_MovePosition->LocalScale(), kFlightSeconds).SetDelay(delaySpawn).SetEase(Ease::InOutSine);
  const Tween turn =
      tween::Rotate(icon, m_MovePosition->Rotation(), kFlightSeconds).SetDelay(delaySpawn).SetEase(Ease::InOutSine);
  tween::Move(icon, m_MovePosition->Position(), kFlightSeconds)
      .SetDelay(delaySpawn)
      .SetEase(Ease::InCubic)
      .OnComplete([this, &icon, moneyValue, saveInstant] {
        saveInstant ? Wallet().AddTicketText(moneyValue) : Wallet().AddTicket(moneyValue);
        // The flight left the icon at the counter's scale, and the pool only switches icons on and
        // off, so the size is restored here.
        icon.SetLocalScale(1);
        m_MoneyUIPooler->ReturnToPool(icon);
        PulseCounter(*m_MovePosition->Parent());
      });
  return turn;
}

void PulseCounter(Object& counter) {
  constexpr float kSwell = 1.05f;
  constexpr float kHalfPulseSeconds = 0.1f;
  // A second landing may interrupt a pulse halfway. The new one starts from the size reached and
  // still ends at 1.
  tween::Kill(counter);
  tween::Scale(counter, kSwell, kHalfPulseSeconds).SetEase(Ease::InOutSine).OnComplete([&counter] {
    tween::Scale(counter, 1, kHalfPulseSeconds).SetEase(Ease::InOutSine);
  });
}

}  // namespace bedside
