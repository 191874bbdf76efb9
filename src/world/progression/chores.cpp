/// The entries `sweep` and `unbox`.
#include "game/progression/chores.h"

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/foundation/tags.h"
#include "game/hud/arrow.h"
#include "game/hud/spot_arrow.h"
#include "world/floor/floor.h"
#include "world/prefabs/parts.h"
#include "world/progression/entry.h"

namespace bedside {
namespace {

/// Wide enough that the body touches it wherever he touches the pile or the box, whichever way it is turned.
constexpr Vec2 kReach{2.3f, 2.3f};
constexpr float kBoxScale = 1.35f;

/// By default it lies where the first thing that it reveals will stand.
template <class T>
T& AddChore(Floor& floor, Entry& entry, const char* tag, LabelEnum label) {
  // Comes first because the chore's place may depend on what it reveals. The reference is to the
  // entry's own list.
  const std::vector<Object*>& reveals = HideUntilDone(floor, entry, entry.node["reveals"]);
  // `at` wins if given. With neither `at` nor anything to reveal this is true as well, so that
  // reveals[0] is never read from an empty list.
  const bool placed = entry.node.Has("at") || reveals.empty();
  Object& object = AddEntryObject(floor, entry, placed ? ReadPlace(entry.node["at"]) : Flat(reveals[0]->Position()));
  // With this tag the entry counts towards the unlock counter and completion.
  entry.tag = ProgressionTags::AdditionalUnlockObjects;

  T& chore = object.Add<T>();
  chore.m_UnlockObject = reveals;
  chore.m_LabelEnum = label;
  chore.m_LabelPosition = &object.AddChild("Timer", {1.1f, 1.5f, 0});
  chore.m_DustParticals = &AddParticles(object, "dust", {0, 0.2f, 0});
  chore.m_Arrow = &AddArrow(object);
  chore.m_Arrow->object().SetActive(false);
  chore.m_TutorialUiArrow = &object.AddChild("Marker");
  // The word `template` is needed because the type of the chore depends on T.
  chore.m_TutorialUiArrow->template Add<ArrowUIHelper>(ArrowUIHelper::ArrowUIType::Tutorial);
  chore.m_TutorialUiArrow->SetActive(false);
  ReachTowardsCamera(AddTrigger(object, tag, kReach));
  return chore;
}

}  // namespace

void BuildRubbish(Floor& floor, Entry& entry) {
  entry.node.CheckKeys({"sweep", "after", "at", "facing", "reveals"});
  auto& rubbish = AddChore<TrashInRooms>(floor, entry, tags::kRubbish, LabelKind("CleaningBedLabel"));
  // Only the child is turned, so the trigger and the label keep their directions.
  rubbish.object().AddChild("Pile", Vec3(0), ReadFacing(entry.node["facing"], Floor::kSouth)).Add<Model>("rubbish");
}

void BuildBox(Floor& floor, Entry& entry) {
  entry.node.CheckKeys({"unbox", "after", "at", "facing", "reveals", "drops"});
  Box& box = AddChore<Box>(floor, entry, tags::kBox, LabelKind("BoxUnboxingLabel"));
  box.m_ActivateObjectAnimation = entry.node["drops"].Or(false);
  // Without `facing` the box stands 15 degrees askew; a given facing replaces that whole default.
  Object& carton = box.object().AddChild("Carton", Vec3(0), ReadFacing(entry.node["facing"], Floor::kSouth + 15));
  // Scales the carton alone, not the trigger around it.
  carton.SetLocalScale(kBoxScale);
  carton.Add<Model>("cardboard_box");
  box.m_Animator = &carton.Add<Animator>("cardboard_box");
}

}  // namespace bedside
