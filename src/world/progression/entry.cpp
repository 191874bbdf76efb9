/*
 * Answers questions about a floor's table and does the work its builders share. References in the
 * table are resolved to objects, and what is found or created is written back into the entry,
 * where the content rules can read it.
 */
#include "world/progression/entry.h"

#include <set>

#include "world/floor/floor.h"

namespace bedside {

// Walks back through `after` with a stack. If C waits for B and B for A, C.WaitsFor(A) is true.
// The set of seen entries ends the walk even when entries wait for each other in a ring.
bool Entry::WaitsFor(const Entry& other) const {
  std::set<const Entry*> seen;
  for (std::vector<const Entry*> open = after; !open.empty();) {
    const Entry* next = open.back();
    open.pop_back();
    if (next == &other) return true;
    if (seen.insert(next).second) open.insert(open.end(), next->after.begin(), next->after.end());
  }
  return false;
}

const Entry& FloorTable::Named(const ContentNode& id) const {
  const std::string name = id.As<std::string>();
  if (std::ranges::count(entries, name, &Entry::id) != 1) {
    id.Fail("there must be exactly one entry \"" + name + "\"");
  }
  return *std::ranges::find(entries, name, &Entry::id);
}

Object& ReadObject(Floor& floor, const ContentNode& reference) {
  const std::string path = reference.As<std::string>();
  const size_t slash = path.find('/');
  if (slash == std::string::npos) return floor.FixtureOf(reference).root;
  const auto fixture = std::ranges::find(floor.Fixtures(), path.substr(0, slash), &Fixture::id);
  // Only the first slash divides; the rest goes to FindChild whole.
  Object* part = fixture == floor.Fixtures().end() ? nullptr : fixture->root.FindChild(path.substr(slash + 1));
  if (!part) reference.Fail("there is no \"" + path + "\"");
  return *part;
}

std::vector<ContentNode> OneOrMany(const ContentNode& node) {
  return node.IsScalar() ? std::vector{node} : node.Items();
}

Object& AddEntryObject(Floor& floor, Entry& entry, Vec3 place) {
  const std::string name = entry.subject.Key() + " " + entry.id;
  entry.object = &Object::Create(name);
  entry.object->SetPosition(place);
  entry.spot = place;
  floor.MakeSaved(*entry.object, name);
  return *entry.object;
}

const std::vector<Object*>& HideUntilDone(Floor& floor, Entry& entry, const ContentNode& references) {
  for (const ContentNode& reference : OneOrMany(references)) {
    // Appends, so a second call for the same entry adds to the list.
    entry.reveals.push_back(&ReadObject(floor, reference));
    entry.reveals.back()->SetActive(false);
  }
  return entry.reveals;
}

}  // namespace bedside
