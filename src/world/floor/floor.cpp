/*
 * Builds a floor in the constructor and answers the questions that prefabs ask meanwhile. Managers
 * come first, then saving, the building, the fixtures, the catalog's sections, and finally the
 * queued steps that link one thing to another. A step can rely only on what came before it: rooms
 * can't be found while managers are being made, nor a fixture before its own line is reached.
 * Mistakes in the file stop the build, while breaches noted by `Require` are merely collected.
 */
#include "world/floor/floor.h"

#include "engine/navigation/nav_obstacle.h"
#include "game/foundation/game_config.h"
#include "game/foundation/scene_loader.h"
#include "game/saving/saveable_entity.h"
#include "world/floor/building.h"
#include "world/floor/catalog.h"
#include "world/floor/floor_scenes.h"
#include "world/floor/room.h"
#include "world/prefabs/foundation.h"

namespace bedside {

Floor::Floor(ContentNode file) : file_(std::move(file)), number_(file_["floor"].As<int>()) {
  const Catalog& catalog = TheCatalog();
  std::vector<std::string_view> section_keys;
  for (const Catalog::Section& section : catalog.sections) section_keys.push_back(section.key);
  // Each section's key is allowed at the top of the file, so a new section needs no change here.
  file_.CheckKeys({"floor", "rooms", "doorways", "grounds", "dressing", "fixtures"}, section_keys);
  if (number_ < 1 || number_ > FloorCount()) file_["floor"].Fail("there is no such floor");

  for (const Catalog::Step& add_managers : catalog.managers) add_managers(*this);
  AddSaving(*this);
  rooms_ = BuildBuilding(file_);
  for (const ContentNode& line : file_["fixtures"].Items()) AddFixture(line);
  for (const Catalog::Section& section : catalog.sections) section.build(*this);
  // A step may queue more steps while this runs, as `Last` does. The index and the fresh `size()`
  // pick those up, and a deque doesn't move the function that is running when it grows at its end.
  for (size_t i = 0; i < later_.size(); ++i) later_[i]();
}

void Floor::AddFixture(const ContentNode& line) {
  const std::string id = line["id"].As<std::string>();
  const std::string prefab_name = line["prefab"].As<std::string>();
  const auto prefab = TheCatalog().prefabs.find(prefab_name);
  if (prefab == TheCatalog().prefabs.end()) line["prefab"].Fail("there is no prefab \"" + prefab_name + "\"");
  if (std::ranges::count(fixtures_, id, &Fixture::id) > 0) line["id"].Fail("\"" + id + "\" is taken");
  line.CheckKeys({"id", "prefab", "at", "facing", "active"}, prefab->second.keys);

  // The root is placed, turned and switched on or off before the prefab builds under it, and its
  // position decides the fixture's room.
  Object& root = Object::Create(id);
  root.SetPosition(OnMap(line["at"].Or(Vec2(0))));
  root.SetRotation(Yaw(ReadFacing(line["facing"], kSouth)));
  root.SetActive(line["active"].Or(true));
  // The fixture is stored before its prefab runs, so the prefab gets the lasting one. A deque
  // keeps references to it valid as later fixtures are added, which `Spot` relies on.
  prefab->second.build(*this, fixtures_.emplace_back(Fixture{id, prefab_name, line, root, RoomAt(root.Position())}));
}

void Floor::MakeSaved(Object& object, const std::string& name) { SaveAs(object, FloorSceneName(number_) + "/" + name); }

void Floor::SaveAs(Object& object, const std::string& identifier) {
  // One set covers both the floor's own records and the shared ones, so a clash between any two is
  // caught before the component is added.
  if (!save_identifiers_.insert(identifier).second) file_.Fail("two objects are saved as \"" + identifier + "\"");
  object.Add<SaveableEntity>(identifier);
}

Fixture& Floor::FixtureOf(const ContentNode& id) {
  const std::string name = id.As<std::string>();
  // Finds only the fixtures built so far. A link to one further down the file has to wait in
  // `Later`.
  const auto found = std::ranges::find(fixtures_, name, &Fixture::id);
  if (found == fixtures_.end()) id.Fail("there is no fixture \"" + name + "\"");
  return *found;
}

Room& Floor::RoomOf(const ContentNode& id) const {
  const std::string name = id.As<std::string>();
  const auto found = std::ranges::find(rooms_, name, &Room::Id);
  if (found == rooms_.end()) id.Fail("there is no room \"" + name + "\"");
  return **found;
}

Room* Floor::RoomAt(Vec3 position) const {
  const auto found = std::ranges::find_if(rooms_, [&](const Room* room) { return room->Contains(position); });
  return found == rooms_.end() ? nullptr : *found;
}

Object& Floor::Block(Object& owner, Vec2 size, Vec2 centre) {
  Object& obstacle = owner.AddChild("Obstacle");
  obstacle.Add<NavObstacle>(size, centre);
  return obstacle;
}

Object& Floor::AddSpot(const Fixture& fixture, Object& parent, std::string name, Vec2 at, float yaw) {
  Object& spot = parent.AddChild(std::move(name), OnMap(at), yaw);
  spots_.push_back({&fixture, &spot});
  return spot;
}

void Floor::Unspot(const Object& spot) {
  // Compares objects by identity, so a spot that was never added changes nothing.
  std::erase_if(spots_, [&](const Spot& each) { return each.object == &spot; });
}

void Floor::Require(bool holds, const ContentNode& where, const std::string& rule) {
  if (!holds) breaches_.push_back(where.Where() + ": " + rule);
}

Vec3 ReadPlace(const ContentNode& node) { return OnMap(node.As<Vec2>()); }

float ReadFacing(const ContentNode& node, float fallback) {
  if (!node) return fallback;
  // The first character decides: "east" is looked up by name, while "90" and "-90" are read as
  // degrees. The cast is needed because `isalpha` is undefined for negative character values.
  if (!std::isalpha(static_cast<unsigned char>(node.As<std::string>()[0]))) return node.As<float>();
  return node.AsEnum<float>({{"north", 0}, {"east", 90}, {"south", 180}, {"west", 270}});
}

MedicineType ReadMedicineType(const ContentNode& node) {
  // The index is cast straight to the enum, so `MedicineTypeNames` must list the names in the
  // order of the enum's values.
  return static_cast<MedicineType>(node.AsIndex(MedicineTypeNames()));
}

std::vector<MedicineType> ReadMedicineTypes(const ContentNode& list) {
  std::vector<MedicineType> types;
  for (const ContentNode& item : list.Items()) types.push_back(ReadMedicineType(item));
  return types;
}

}  // namespace bedside
