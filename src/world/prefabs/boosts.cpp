/*
 * Puts wearable boosts on the doctor and builds the pedestals where they are offered. Registration
 * hands the catalog a manager and a spot builder; the manager, which reads its table of boosts,
 * must exist before a spot is built, because the spot adds itself to the manager's list. A spot
 * starts with its display hidden and its trigger off, and finds its unlock condition last, by
 * searching the floor's entries. The doctor's side is separate: his gear follows his bones,
 * inactive, and is listed by boost type in a component on his object.
 */
#include "world/prefabs/boosts.h"

#include "engine/animation/animation_library.h"
#include "engine/core/content_path.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/effects/rotations.h"
#include "game/player/player_controller.h"
#include "game/progression/boost_manager.h"
#include "game/progression/boost_spot.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/parts.h"
#include "world/progression/entry.h"
#include "world/screens/boost_screens.h"
#include "world/screens/hud.h"

namespace bedside {
namespace {

using enum SpetcialUpgradeType;

/// Hidden until the boost is on.
Object& AddGear(PlayerController& doctor, const char* model, std::initializer_list<const char*> bones, Vec3 offset) {
  // Only this parent is switched off; the parts below stay active themselves, so turning it on
  // shows them together.
  Object& gear = doctor.m_MeshObject->AddChild(model);
  gear.SetActive(false);
  for (const char* bone : bones) {
    Model& part = gear.AddChild(bone, offset).Add<Model>(model);
    part.FollowBone(doctor.m_MeshObject->Get<Model>(), bone);
    part.contact_shadow = 0;
  }
  return gear;
}

/// `clips` names its three override sets.
SpetcialUpgrade Ride(SpetcialUpgradeType type, const std::string& clips, Vec3 stack, Object& gear) {
  // "skates" looks up "skates", "skates_carry" and "skates_push"; cleaning and diagnosing reuse
  // the plain set.
  const OverrideSet* plain = FindOverrides(clips);
  return {.m_UpgradeType = type,
          .m_UpgradeScopteType = UpgradeScopeType::Movement,
          .m_DefaultSpetcialAnim = plain,
          .m_HoldMedicineSpetcialAnim = FindOverrides(clips + "_carry"),
          .m_PuchMedicalStretcialSpetcialAnim = FindOverrides(clips + "_push"),
          .m_CleanTrashSpetcialAnim = plain,
          .m_DiagnozeSpetcialAnim = {{DiagnozeType::DoctorDiagnoze, {plain}}},
          .m_MedicineHolderVector = stack,
          .m_SpetcialObject = &gear};
}

void AddManager(Floor& floor) {
  auto& manager = floor.AddSharedManager<SpetcialUpgradesManager>();
  manager.m_SpetcialUpgradeDatabase = SpetcialUpgradeDatabase::Read(ContentNode::Load(ContentPath("tables/boosts.yaml")));
  AddBoostScreens(manager, floor.The<Hud>());
}

const IUnlock* EntryNamed(Floor& floor, const ContentNode& id) {
  const std::deque<Entry>& entries = floor.The<FloorTable>().entries;
  // The whole id must match. Fail has to leave the function, since the end iterator would be
  // dereferenced right after it.
  const auto found = std::ranges::find(entries, id.As<std::string>(), &Entry::id);
  if (found == entries.end()) id.Fail("there is no entry \"" + id.As<std::string>() + "\"");
  return found->object->Get<IUnlock>();
}

void BuildSpot(Floor& floor, Fixture& fixture) {
  constexpr Vec2 kSize{1.6f, 1.6f};
  constexpr float kTurnSeconds = 5, kShowScale = 1.25f;
  auto& spot = fixture.root.Add<SpetcialUpgradeObject>();
  Object& display = fixture.root.AddChild("Display");
  display.SetActive(false);
  display.Add<Model>("boost_pedestal");
  AddParticles(display, "twinkle", {0, 0.7f, 0}).play_on_enable = true;
  Object& turntable = display.AddChild("Turntable", {0, 0.12f, 0});
  turntable.SetLocalScale(kShowScale);
  turntable.Add<RotationAnim>().m_TimeRotation = kTurnSeconds;

  spot.m_SpetcialUpgradeObject = &display;
  // The model starts empty; the spot keeps a pointer to it, and it turns with the turntable.
  spot.m_MeshFilteSpetcialObject = &turntable.Add<Model>();
  spot.m_WorldPanelPosition = &fixture.root.AddChild("Panel", {0, 2.1f, 0});
  spot.m_Collider = &AddTrigger(fixture.root, SpetcialUpgradeObject::kTag, kSize);
  spot.m_Collider->SetEnabled(false);
  floor.AddSpot(fixture, fixture.root, "Take", {0, 0});
  floor.The<SpetcialUpgradesManager>().m_SpetcialUpgradeObjects.push_back(&spot);
  // Put off because the entry may belong to something built after this spot. The node is copied
  // into the callback, while the floor and the spot are captured by reference and must outlive it.
  floor.Last([&floor, &spot, after = fixture["after"]] { spot.iUnlock = EntryNamed(floor, after); });
}

}  // namespace

void AddBoosts(PlayerController& doctor) {
  constexpr float kDeckHeight = 0.2f;  // By which his clips lift him.
  auto& boosts = doctor.object().Add<SpetcialUpgrades>();
  boosts.m_ParticalSystem = doctor.m_SpawnParticals;
  // The scooter hangs 0.2 below the root bone to cancel the lift of the clips. The magnet gets no
  // clips, only its gear.
  boosts.m_SpetcialUpgrades = {
      Ride(Scooter, "scooter", {0, 1.02f, 0.76f}, AddGear(doctor, "scooter", {"root"}, {0, -kDeckHeight, 0})),
      Ride(RollerSkates, "skates", {0, 0.94f, 0.55f}, AddGear(doctor, "roller_skate", {"leg_l", "leg_r"}, {0, -0.54f, 0})),
      {.m_UpgradeType = Magnet, .m_SpetcialObject = &AddGear(doctor, "worn_magnet", {"body"}, {0, 0, 0})},
  };
}

void RegisterBoosts(Catalog& catalog) {
  catalog.managers.push_back(AddManager);
  catalog.prefabs["boost_spot"] = {{"after"}, BuildSpot};
}

}  // namespace bedside
