/// Small pieces that prefabs are put together from. Positions are (x, z) on the ground, in the parent's space.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/foundation/medicine_type.h"

namespace bedside {

class Animator;
class Arrow;
class Floor;
class IMedicneSpawner;
class MedicineHolder;
class MedicinePickUpPosition;
class ParticleEmitter;
class RugPlane;
class Sprite;
struct Fixture;

inline constexpr Vec2 kPadSize{1.3f, 1.3f};
/// For pads that lie in a close row.
inline constexpr Vec2 kSmallPadSize{1.15f, 1.15f};
/// For the pads of a machine's row: small enough that, a short drag apart, no place between two takes him on both.
inline constexpr Vec2 kMachinePadSize{0.9f, 0.9f};
/// Of a character's own trigger.
inline constexpr float kBodyRadius = 0.3f;

/// A dashed pad, with the icon of a model on it if one is named. It lies on an object of its own under a new holder,
/// `pad.object().Parent()`, which is the one to pop in and out.
RugPlane& AddPad(Object& parent, Vec2 at = {0, 0}, Vec2 size = kPadSize, const std::string& icon = "");
Sprite& AddPadIcon(RugPlane& pad, const std::string& model);
/// Across the screen a pad takes a character this far beyond his body's round: as far as the staff's hands are drawn.
/// The doctor's, drawn slimmer, are within it.
inline constexpr float kArmsReach = 0.12f;
/// Tags the object and gives it a trigger that a character touches while he stands on a pad of that size around it,
/// or while his arms are drawn over it from either side across the screen. Its object must already stand as it will
/// stay.
Collider& AddTrigger(Object& object, std::string tag, Vec2 padSize = kPadSize);
/// The same for an area by a door or over a room, which is no pad: he may stand in it and on a pad at once.
Collider& AddSensor(Object& object, std::string tag, Vec2 size);
/// The camera looks north at a slant, so that walking up the screen onto a pad or a plate his body is drawn over it
/// while his feet are still this far short of it.
inline constexpr float kCameraSideReach = 0.6f;
/// Lets a trigger reach that much further on the side nearer the camera, whichever way its object is turned: a player
/// who stops as soon as he sees the doctor on it has arrived. Its object must already stand as it will stay.
void ReachTowardsCamera(Collider& trigger);
/// A station's trigger, on the place where the doctor or the staff stand to work it, which may be turned to face the
/// patient: it lies over the pad drawn there, as the pad is turned, and reaches as every other pad does, across the
/// screen and towards the camera. The place and the pad must already stand as they will stay.
Collider& AddStationTrigger(Object& place, const RugPlane& pad);
/// Makes a character's object one that sets off triggers.
Collider& AddBodyTrigger(Object& character);

/// A pad with its trigger and a workers' spot, on a new child, from which the spawner's items are taken.
MedicinePickUpPosition& AddPickUpPosition(Floor& floor, const Fixture& fixture, Object& parent,
                                          IMedicneSpawner& spawner, Vec2 at, Vec2 padSize = kPadSize);
/// The stack in a character's hands; it switches his animator between "empty_handed" and "carry".
MedicineHolder& AddCarriedStack(Object& character, Animator& animator);
/// Its tip bobs just above `tip`. It is active; switch its object off until it is wanted.
Arrow& AddArrow(Object& parent, Vec3 tip = {0, 1.2f, 0});
/// A preset on a new child, waiting to be played.
ParticleEmitter& AddParticles(Object& parent, std::string_view preset, Vec3 at = Vec3(0));

/// Items are centred, so one that stands on something is half of this above it.
float ItemHeight(MedicineType type);
/// Notes a breach if the floor's pool cannot make the kind.
void RequireItem(Floor& floor, const Fixture& fixture, MedicineType type);

}  // namespace bedside
