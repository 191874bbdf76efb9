/// The operation room: its table with the bed that porters bring patients to, its preparation and station; the
/// after-operation bed; and the surgeon. Rooms of the same pattern build their tables from its parts.
#pragma once

#include "engine/core/math.h"

namespace bedside {

class AiPatientActivitie;
class AiPatientReceiverSpawner;
class Animator;
class Floor;
class LifeMonitor;
class Object;
class OperationStation;
struct Fixture;

/// The room's porters, who push its patients from the elevator to their beds.
AiPatientReceiverSpawner& AddPorters(Object& root);
LifeMonitor& AddTableMonitor(Object& root, Vec2 at, float yaw);
/// Where the doctor stands at the table around `place`: the station goes on it.
Object& AddStationSpot(Floor& floor, const Fixture& fixture, Object& place);
/// Gives the station its pad, with the picture of what is done there, trigger, labels, effects and pile, and hides it
/// until its patient is prepared.
void WireOperationStation(Floor& floor, Fixture& fixture, Object& place, OperationStation& operation,
                          AiPatientActivitie& spot, Animator& animator, const std::string& padIcon);

}  // namespace bedside
