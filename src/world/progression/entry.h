/// One line of a floor's table as it was read, kept for the content rules.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/content.h"
#include "game/foundation/medicine_type.h"
#include "game/progression/progression_table.h"

namespace bedside {

class Floor;
class Room;

struct Entry {
  ContentNode node;
  ContentNode subject;  ///< The value of its verb, which is the line's first key.
  std::string id;       ///< What `after` calls it.
  int level = 0;        ///< From 0.

  Object* object = nullptr;  ///< Has its IUnlock.
  ProgressionTags tag{};
  int price = 0;
  std::vector<const Entry*> after = {};
  std::optional<Vec3> spot = {};  ///< Where the player must stand.
  // What doing it changes.
  std::vector<Object*> reveals = {};
  Object* removes = nullptr;
  std::vector<Room*> opens = {};

  bool IsZone() const { return tag == ProgressionTags::PurchareObject; }
  bool IsKeyRoom() const { return tag == ProgressionTags::UnlockWithKeyObjects; }
  bool RaisesCounter() const { return IsZone() || tag == ProgressionTags::AdditionalUnlockObjects; }
  bool RaisesCompletion() const { return RaisesCounter() || IsKeyRoom() || tag == ProgressionTags::Tutorial; }
  /// Directly or through others.
  bool WaitsFor(const Entry& other) const;
};

class FloorTable : public Component {
 public:
  std::deque<Entry> entries;  ///< In the table's order; each level's key room follows its entries.
  std::deque<Entry> gemZones;

  /// Fails unless exactly one entry has that id.
  const Entry& Named(const ContentNode& id) const;
};

/// A fixture's root, or with "fixture/Name" a part of it.
Object& ReadObject(Floor& floor, const ContentNode& reference);
/// One item, or the items of a list.
std::vector<ContentNode> OneOrMany(const ContentNode& node);

/// A new root at `place` that is saved under the entry's verb and id.
Object& AddEntryObject(Floor& floor, Entry& entry, Vec3 place);
/// Hides what the entry reveals until it is done.
const std::vector<Object*>& HideUntilDone(Floor& floor, Entry& entry, const ContentNode& references);

// One builder for each family of verbs.
void BuildZone(Floor& floor, Entry& entry);
void BuildRubbish(Floor& floor, Entry& entry);
void BuildBox(Floor& floor, Entry& entry);
void BuildLesson(Floor& floor, Entry& entry);
void BuildKeyRoom(Floor& floor, Entry& entry);

void CheckProgression(Floor& floor);
/// How many of a floor file's entries raise the unlock counter, without building the floor.
int CounterRaisesIn(const ContentNode& file);

}  // namespace bedside
