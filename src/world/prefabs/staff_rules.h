/// The content rules that keep staff from waiting for something that never comes.
#pragma once

#include <functional>
#include <set>

namespace bedside {

class AiNurseWorkerController;
class Floor;
class Recept;
class Treatment;

/// The prescription tables of the nurse's places, of those that pass `inUse`.
std::set<const Recept*> TablesOf(Floor& floor, const AiNurseWorkerController& nurse,
                                 const std::function<bool(const Treatment&)>& inUse);

/// Follows each medicine that a nurse's patients can ask for back to its shelf, its machine and its ingredients.
void CheckStaff(Floor& floor);

}  // namespace bedside
