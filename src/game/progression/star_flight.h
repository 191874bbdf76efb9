/// The stars that fly from a purchase to the star bar.
#pragma once

#include "game/audio/sounds.h"
#include "game/progression/icon_flight.h"
#include "game/progression/local_upgrades.h"
#include "game/progression/purchase_zone.h"

namespace bedside {

class StartUIPooler final : public MoneyUIPooler {
 public:
  using MoneyUIPooler::MoneyUIPooler;

  Object& CreateStar() { return SpawnMoneyUI(); }
  Object& SpawnStarUI() { return CreateStar(); }
};

class StartUiSpawner final : public IconFlight {
 public:
  /// One star has landed.
  static inline Event<> IncreaseStars;

  // The base gets a reference to the static event, which LevelProgressionBar does not hear
  // directly: it listens to the manager's update instead.
  StartUiSpawner() : IconFlight({.startScale = 0.5f, .tumbles = true}, IncreaseStars) {}

  // Plays the sound once for the whole burst, whereas SpawnStarUI launches a single icon silently.
  void GiveStars(const Object& place) {
    The::Sounds->starSpawn.Play();
    Burst(place);
  }
  void SpawnStarUI(const Object& place, float delay) { Launch(place, delay); }

  void OnEnable() override {
    // Zones and stations each have an event of their own; both bring the object from which the
    // stars set out.
    Listen(PurchareArea::m_GiveStars, &StartUiSpawner::GiveStars);
    Listen(LocalUpgradesManager::m_GiveStars, &StartUiSpawner::GiveStars);
  }
};

}  // namespace bedside
