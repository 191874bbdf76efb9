/// A floor while it is being built from its file: what a prefab may ask for, link to and promise.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/data/content.h"
#include "game/foundation/medicine_type.h"

namespace bedside {

class Room;

/// One line of the floor's `fixtures`. Its root is placed and turned; the prefab builds under it, facing +Z.
struct Fixture {
  std::string id;
  std::string prefab;
  ContentNode node;
  Object& root;
  Room* room;  ///< The one that it stands in; null outdoors.

  ContentNode operator[](std::string_view key) const { return node[key]; }
};

/// It lives until the building ends, before any hook runs: never capture it, or a Fixture, in something that outlasts
/// that. Mistakes in the file throw a ContentError.
class Floor {
 public:
  /// A place where somebody must be able to stand.
  struct Spot {
    const Fixture* fixture;
    const Object* object;
  };

  /// Tag an obstacle so if it is gone by the time the floor is finished, such as a locked door.
  static constexpr const char* kPassingTag = "Passing";
  /// The default facing: towards the camera.
  static constexpr float kSouth = 180;

  /// Builds the whole floor; call it inside a Wiring, as a scene's builder is.
  explicit Floor(ContentNode file);
  Floor(const Floor&) = delete;

  const ContentNode& File() const { return file_; }
  int Number() const { return number_; }

  /// Makes a root object for a manager, with a T on it.
  template <class T, class... Args>
  T& AddManager(Args&&... args) {
    return Object::Create(TypeName(typeid(T))).Add<T>(std::forward<Args>(args)...);
  }
  /// The same, saved in one record for all floors, under its class's name.
  template <class T>
  T& AddSharedManager() {
    T& manager = AddManager<T>();
    SaveAs(manager.object(), manager.object().name);
    return manager;
  }
  /// Gives the object a record of this floor's own. `name` is the fixture's id, with a suffix if it has several.
  void MakeSaved(Object& object, const std::string& name);
  /// Gives the object a record that all floors share.
  void SaveAs(Object& object, const std::string& identifier);

  /// Runs `wire` once every fixture and section is built: links between fixtures are made here.
  void Later(std::function<void()> wire) { later_.push_back(std::move(wire)); }

  /// The same, after all of those: for what needs the table of levels, which is itself built by one.
  void Last(std::function<void()> wire) {
    Later([this, wire] { Later(wire); });
  }

  std::deque<Fixture>& Fixtures() { return fixtures_; }
  Fixture& FixtureOf(const ContentNode& id);
  Room& RoomOf(const ContentNode& id) const;
  const std::vector<Room*>& Rooms() const { return rooms_; }
  Room* RoomAt(Vec3 position) const;

  /// The first T in the fixture that `id` names.
  template <class T>
  T& Link(const ContentNode& id) {
    T* found = FixtureOf(id).root.GetInChildren<T>();
    if (!found) id.Fail("\"" + id.As<std::string>() + "\" has no " + TypeName(typeid(T)));
    return *found;
  }
  /// The same for a list of ids, which may be absent.
  template <class T>
  std::vector<T*> LinkAll(const ContentNode& ids) {
    std::vector<T*> all;
    for (const ContentNode& id : ids.Items()) all.push_back(&Link<T>(id));
    return all;
  }
  /// Every T built so far, active or not, in the file's order.
  template <class T>
  std::vector<T*> All() const {
    return FindAll<T>(Search::IncludeInactive);
  }
  /// The floor's one T, such as a manager or a part of the HUD.
  template <class T>
  T& The() const {
    // Prefabs ask for the same few managers over and over, and each search walks the whole scene.
    Known& known = known_[typeid(T)];
    if (known.alive && *known.alive) return *static_cast<T*>(known.found);
    T* found = Find<T>(Search::IncludeInactive);
    if (!found) file_.Fail("this floor needs a " + TypeName(typeid(T)));
    known = {found, dynamic_cast<const Tracked&>(*found).AliveFlag()};
    return *found;
  }

  /// Keeps walkers out of a rectangle of the floor, in `owner`'s space, for as long as `owner` is active.
  static Object& Block(Object& owner, Vec2 size, Vec2 centre = {0, 0});
  /// Adds a child of `parent` to stand on. The checks see to it that it can be reached.
  Object& AddSpot(const Fixture& fixture, Object& parent, std::string name, Vec2 at, float yaw = 0);
  const std::vector<Spot>& Spots() const { return spots_; }
  /// Leaves a spot out of the checks that nobody walks to: a cot's mattress, on which a newborn is laid from its
  /// stretcher, is neither on the floor nor reached on foot.
  void Unspot(const Object& spot);

  /// Notes a breach of a content rule for `playtest check`; the game itself goes on.
  void Require(bool holds, const ContentNode& where, const std::string& rule);
  const std::vector<std::string>& Breaches() const { return breaches_; }

 private:
  void AddFixture(const ContentNode& line);

  ContentNode file_;
  int number_;
  std::vector<Room*> rooms_;
  std::deque<Fixture> fixtures_;
  std::deque<std::function<void()>> later_;
  std::vector<Spot> spots_;
  std::set<std::string> save_identifiers_;
  std::vector<std::string> breaches_;
  struct Known {
    void* found = nullptr;
    std::shared_ptr<const bool> alive;
  };
  mutable std::unordered_map<std::type_index, Known> known_;
};

/// [x, z] on the ground.
Vec3 ReadPlace(const ContentNode& node);
/// north, east, south, west, or degrees clockwise from north.
float ReadFacing(const ContentNode& node, float fallback);
MedicineType ReadMedicineType(const ContentNode& node);
std::vector<MedicineType> ReadMedicineTypes(const ContentNode& list);

}  // namespace bedside
