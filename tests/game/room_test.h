/// What the tests of one room share: a small floor of its own, played as a returning player with the ads held back,
/// waits that say what they waited for, and items handed over as the doctor or a carrier would.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/items/medicine.h"
#include "game/progression/purchase_zone.h"
#include "game/rooms/treatment_contract.h"
#include "support/game_test.h"

namespace bedside {

class RoomTest : public GameTest {
 protected:
  /// The text of tests/floors/NAME.yaml.
  static std::string FloorFile(const std::string& name) {
    return ReadFile(ContentPath("../tests/floors/" + name + ".yaml")).value();
  }
  /// Past the intro, with `unlocked` objects unlocked, so that patients come at once.
  void PlayRoom(const std::string& floor, int unlocked = 60) {
    game_config = R"("InterstitialFromLevel":1000,"StartedPackFromLevel":1000)";
    saved_before["GameManager"] =
        R"({"GameManager":{"IsFirstPlay":"False","HowMuchObjectUnlocked":")" + std::to_string(unlocked) + R"("}})";
    Play(floor);
  }
  void Await(const std::string& what, const std::function<bool()>& condition, double seconds = 40) {
    if (!RunUntil(condition, seconds)) throw std::runtime_error("Waited in vain for " + what);
  }
  /// Waits until the floor's first zone is on offer, and buys it as a player does: by walking onto it.
  void BuyTheFirstZone(const std::string& what) {
    PurchaseZone& zone = *FindAll<PurchaseZone>(Search::IncludeInactive).front();
    Await(what + " on offer", [&] { return zone.IsOnOffer(); });
    Await("the purchase", [&] {
      thumb.WalkTo(Doctor(), Flat(zone.object().Position()));
      return zone.IsUnlcokedArea();
    });
    thumb.Lift();
  }
  /// Hands an item over as the doctor does: recorded first, then flown in.
  static void Give(IPatientTreatment& treatment, MedicineType type) {
    Medicine& item = *MedicinePooler::Instance()->ReturnMedicine(type);
    item.object().SetPosition(treatment.ReturnAiMovingPosition()->Position() + kUp);
    item.object().SetActive(true);
    treatment.IncreaseMedineGivedCount(type);
    treatment.GiveMedicineToPacient(item);
  }
  /// Hands every missing item over as a carrier does, one flight at a time.
  void GiveAll(IPatientTreatment& treatment) {
    for (const MedicineRequirement& line : treatment.ReturnPacientRecept()->m_Medicine) {
      while (line.Missing() > 0) {
        Give(treatment, line.m_MedicineType);
        Await(
            "the item to land", [&] { return !treatment.IsMedicineGiving(); }, 5);
      }
    }
  }
};

}  // namespace bedside
