/// Builds a machine, with its stands and pads, from its row in content/tables/machines.yaml.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/machines/machine_line.h"
#include "game/machines/output_stand.h"
#include "game/machines/recipe_machine.h"

namespace bedside {

class Floor;
class Model;
struct Catalog;
struct Fixture;

/// A machine that is built but for its relay, and whatever else only it has.
struct MachineParts {
  Floor& floor;
  Fixture& fixture;
  RecipeMachine& machine;
  Object& body;
  Model& model;
  Animator& animator;
  /// One for each product of the row, in its order, and where each one's recipe shows.
  std::vector<OutputStand*> outputs{};
  std::vector<Object*> recipeSpots{};

  /// Makes the clips' events of that name call a relay's method.
  template <class Relay>
  void On(std::string_view event, Relay& relay, void (Relay::*method)()) const {
    animator.On(event, [&relay, method] { (relay.*method)(); });
  }
  /// The event runs the start check.
  void Starts(std::string_view event) const {
    animator.On(event, [&machine = machine] { machine.StartMachineWorking(); });
  }
  /// The event starts the output.
  void Lays(std::string_view event) const { On(event, machine, &RecipeMachine::StartSpawnMedicine); }
};

struct MachineKind {
  std::string name;  ///< Of its prefab and its row.
  std::function<RecipeMachine&(Object&)> addMachine;
  std::function<OutputStand&(Object&)> addOutput;
  /// Adds the relay, and any parts that only this machine has.
  std::function<void(const MachineParts&)> addRelay{};
  // For the checks: the clip events that run the start check and that lay the output, where clips do.
  std::string startEvent{}, outputEvent{};
  std::string look{};  ///< Its model and animator, if not those of its name.
  /// The prefab of the other of its pair, which its floor line names by id as its `pair`.
  std::string pair{};

  const std::string& Look() const { return look.empty() ? name : look; }
};

/// For a MachineKind's `addMachine` and `addOutput`.
template <class T>
T& AddA(Object& object) {
  return object.Add<T>();
}

/// Adds the prefab and its rules. Seen from the front it is a row, with a pad before each: the first ingredient's
/// stand, the machine, the output (one for each product of a row that has two), the second stand. The output's pad is
/// never there together with the others, so no walk crosses a wrong one.
void RegisterMachine(Catalog& catalog, const MachineKind& kind);

}  // namespace bedside
