/// Assembles any worker on a fixture's root. His prefab then only links what he serves:
///
///     auto& nurse = fixture.root.Add<AiNurseWorkerController>();
///     AssembleCarrier(floor, fixture, nurse, "nurse");
#pragma once

#include <string>
#include <vector>

namespace bedside {

class Carrier;
class ContentNode;
class MedicinePickUpPosition;
class Floor;
class Worker;
struct Fixture;

/// Gives him his body, his level bars and, if his design has one, his save record. He is inactive until he is hired,
/// unless the fixture says `active: true`.
void AssembleStandingWorker(Floor& floor, Fixture& fixture, Worker& worker, const std::string& model);
/// The same, with legs. The fixture's place is his home.
void AssembleWorker(Floor& floor, Fixture& fixture, Worker& worker, const std::string& model);
/// The same, with a stack, a place for his bubble, and the bin that the fixture's key `bin` names.
void AssembleCarrier(Floor& floor, Fixture& fixture, Carrier& carrier, const std::string& model);

/// Where carriers take the items of the fixtures that `ids` names: a machine's outputs, not its ingredient stands.
std::vector<MedicinePickUpPosition*> LinkSources(Floor& floor, const ContentNode& ids);

}  // namespace bedside
