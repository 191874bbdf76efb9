/// A machine on a floor of its own, with the doctor and a bin, and the ways to feed and empty it.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/hud/recipe_label.h"
#include "game/items/medicine.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/machines/machine_line.h"
#include "game/machines/output_stand.h"
#include "game/machines/recipe_machine.h"
#include "support/game_test.h"

namespace bedside {

/// Each wait in a chain may end up to a frame late.
constexpr double kSlack = 0.15;

/// `partner` is the other machine of a pair, if it is one.
inline std::string FloorWith(const std::string& prefab, bool active = true, const std::string& partner = "") {
  return fmt::format(
      R"(
floor: 1
rooms:
  - {{id: room, area: [-8, -8, 8, 8], tiles: mint}}
fixtures:
  - {{id: doctor, prefab: doctor, at: [0, -4]}}
  - {{id: line, prefab: {}, at: [0, 2], active: {}{}}}
  - {{id: bin, prefab: bin, at: [6.5, -2]}}
{})",
      prefab, active, partner.empty() ? "" : ", pair: partner",
      partner.empty() ? "" : fmt::format("  - {{id: partner, prefab: {}, at: [0, 6], pair: line}}\n", partner));
}

struct MachineTest : GameTest {
  void Open(const std::string& prefab, bool active = true, const std::string& partner = "") {
    Play(FloorWith(prefab, active, partner));
    line = &The<MachineLine>("line");
    machine = line->machine;
    output = machine->m_MedicineSpawner;
    Run(1.5);
  }

  /// By the doctor's own hand: they carry the items into the intake, and stay there until every one is in.
  void HandOver(const std::vector<MedicineType>& types) {
    MedicineHolder& stack = The<MedicineHolder>("doctor");
    for (MedicineType type : types) stack.AddMedicine(*MedicinePooler::Instance()->PopInAt(type, Doctor()));
    // Timed from the last hand-over, which may come on the way.
    EXPECT_TRUE(RunUntil([&] { return stack.IsEmpty() || thumb.WalkTo(Doctor(), machine->object().Position()); }, 30));
    SecondsUntil([&] { return stack.IsEmpty(); });
    thumb.Lift();
  }
  std::vector<MedicineType> RecipeOf(const std::vector<IgridiantNeeded>& recipe) const {
    std::vector<MedicineType> types;
    for (const IgridiantNeeded& line : recipe) types.insert(types.end(), line.m_IngridiantNeed, line.m_IngridiantType);
    return types;
  }

  /// Gives one as a worker does, and answers where it was when it vanished into the machine.
  Vec3 LandingOf(MedicineType type) {
    SecondsUntil([&] { return machine->IsNeededIngridiant(type); });
    Medicine& item = *MedicinePooler::Instance()->PopInAt(type, Doctor());
    machine->GiveIngridiant(item);
    Vec3 last = item.object().Position();
    SecondsUntil([&] {
      if (item.object().IsActiveSelf()) last = item.object().Position();
      return !item.object().IsActiveSelf();
    });
    return last;
  }

  /// As a worker does it.
  void Give(MedicineType type) {
    ASSERT_TRUE(machine->IsNeededIngridiant(type)) << NameOf(type);
    machine->GiveIngridiant(*MedicinePooler::Instance()->PopInAt(type, Doctor()));
  }
  void GiveRecipe() {
    for (const IgridiantNeeded& need : machine->ReturnIngridientList()) {
      SecondsUntil([&] { return machine->IsNeededIngridiant(need.m_IngridiantType); });
      Give(need.m_IngridiantType);
    }
  }
  /// From the output, or another stand of the machine.
  std::vector<Medicine*> TakeAll(MedicinePickUpPosition* stand = nullptr) {
    if (!stand) stand = line->output;
    std::vector<Medicine*> taken;
    while (Medicine* item = stand->MedicinePickUp()) {
      stand->TakeMedicine();
      taken.push_back(item);
    }
    return taken;
  }

  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time::Now();
    EXPECT_TRUE(RunUntil(condition, 20));
    return Time::Now() - start;
  }
  bool IsOffered() const { return line->output->object().IsActive(); }
  bool IsOpen() const { return machine->m_Collider->IsEnabled(); }
  bool IsRecipeShown() const {
    const MedicineMakingLabel* label = machine->RecipeLabel();
    return label && label->object().IsActive();
  }
  bool ShowsAnyProp() const {
    return std::ranges::any_of(
               machine->m_MedicineAnimationList,
               [](const auto& entry) { return entry.m_MedicineObject && entry.m_MedicineObject->IsActive(); }) ||
           std::ranges::any_of(machine->m_Holders, [](const auto& holder) { return holder.m_Object->IsActive(); });
  }
  bool WantsAnything() const {
    return std::ranges::any_of(machine->ReturnIngridientList(), [&](const IgridiantNeeded& need) {
      return machine->IsNeededIngridiant(need.m_IngridiantType) || machine->IsGivingIngridient(need.m_IngridiantType);
    });
  }

  MachineLine* line = nullptr;
  RecipeMachine* machine = nullptr;
  OutputStand* output = nullptr;
};

}  // namespace bedside
