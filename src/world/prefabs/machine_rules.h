/// The rules that a machine's recipe, clips and upgrade must keep for it not to stall.
#pragma once

namespace bedside {

class ContentNode;
class Floor;
class RecipeMachine;
struct MachineKind;

/// Blames each breach on `row`.
void CheckMachine(Floor& floor, const RecipeMachine& machine, const MachineKind& kind, const ContentNode& row);

}  // namespace bedside
