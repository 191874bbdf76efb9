/// The rules that a machine's recipe, clips and upgrade must keep for it not to stall.
#pragma once

namespace bedside {

class ContentNode;
class Floor;
class RecipeMachine;
struct MachineKind;

/// The rules of one placed machine: that its intake zone can shrink alone, and shares nothing that it closes with
/// another machine. Blames each breach on `where`.
void CheckIntake(Floor& floor, const RecipeMachine& machine, const ContentNode& where);

/// The rules of its row. Blames each breach on `row`.
void CheckMachine(Floor& floor, const RecipeMachine& machine, const MachineKind& kind, const ContentNode& row);

}  // namespace bedside
