/// The entry `teach`: each kind of lesson finds its spot and its condition in the fixture that it is `on`.
#include "game/guidance/tutorial_steps.h"
#include "game/hud/arrow.h"
#include "game/hud/spot_arrow.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/items/shelf.h"
#include "game/machines/machine_line.h"
#include "game/machines/recipe_machine.h"
#include "game/player/player_controller.h"
#include "game/progression/progression_manager.h"
#include "game/rooms/bed_treatment.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/office.h"
#include "game/rooms/xray.h"
#include "world/floor/floor.h"
#include "world/prefabs/parts.h"
#include "world/progression/entry.h"

namespace bedside {
namespace {

// Sets up what all kinds of lesson share: a step of type T on an object of its own for the entry,
// at the spot's position, with an arrow that starts hidden. The step does not yet know what it
// waits for; the caller links that through the returned reference.
template <class T>
T& AddStep(Floor& floor, Entry& entry, const Object& spot) {
  constexpr Vec3 kArrowTip{0, 0.3f, 0};
  T& step = AddEntryObject(floor, entry, Flat(spot.Position())).Add<T>();
  step.m_ArrowObject = &AddArrow(step.object(), kArrowTip).object();
  // The type of `step` depends on T, so without the word `template` the `<` after Add would be
  // parsed as less-than.
  step.m_ArrowObject->template Add<ArrowUIHelper>(ArrowUIHelper::ArrowUIType::Tutorial);
  step.m_ArrowObject->SetActive(false);
  step.m_ActivationDelayTime = entry.node["delay"].Or(0.f);
  // The event is reached through the type T and not through `step`, so all lessons that use
  // TutorialArrow pass the same one.
  floor.The<GameProgressionManager>().HearCompletionOf(T::m_UnlockSecondPurchareAreas);
  return step;
}

// Examine, Xray and Fetch each have a step type that takes the fixture directly. The kinds further
// down use the general TutorialArrow and plug a condition into its m_ITutorial.
void Examine(Floor& floor, Entry& entry) {
  auto& office = floor.Link<DoctorDiagnozeManager>(entry.node["on"]);
  AddStep<TutorialArrowClientCheck>(floor, entry, office.m_RugPlane->object()).m_DoctorDiagnozeManager = &office;
}

void Xray(Floor& floor, Entry& entry) {
  auto& xray = floor.Link<XrayDiagnozeManager>(entry.node["on"]);
  AddStep<TutorialArrowFirtXrayClientCheck>(floor, entry, xray.m_RugPlane->object()).m_XrayDiagnozeManager = &xray;
}

void Fetch(Floor& floor, Entry& entry) {
  auto& shelf = floor.Link<MedicineStackHolder>(entry.node["on"]);
  floor.Require(shelf.m_StartsFull, entry.node, "fetching is taught on a shelf that starts full");
  AddStep<TutorialArrowClientFirstMedicinePick>(floor, entry, shelf.object()).m_MedicineStack = &shelf;
}

// Gives its condition the same treatment and the same pile as Collect does; there the arrow stands
// at the pile, here at the treatment's pad.
void Give(Floor& floor, Entry& entry) {
  auto& treatment = floor.Link<PacientTreatment>(entry.node["on"]);
  auto& step = AddStep<TutorialArrow>(floor, entry, treatment.m_RugPlane->object());
  auto& condition = step.object().Add<TutorialFirstHeal>();
  condition.way.treatment = &treatment;
  condition.way.m_PlayerTutorial = &floor.The<PlayerTutorial>();
  condition.pile = treatment.m_CostumerTips;
  step.m_ITutorial = &condition;
}

void Collect(Floor& floor, Entry& entry) {
  auto& treatment = floor.Link<PacientTreatment>(entry.node["on"]);
  ClientPayMoney& pile = *treatment.m_CostumerTips;
  auto& step = AddStep<TutorialArrow>(floor, entry, pile.object());
  auto& condition = step.object().Add<TutorialCollectPay>();
  condition.way.treatment = &treatment;
  condition.way.m_PlayerTutorial = &floor.The<PlayerTutorial>();
  condition.pile = &pile;
  step.m_ITutorial = &condition;
}

void AddBinDetour(Floor& floor, const ContentNode& bin, TutorialStep& step, MedicinePickUpPosition& source) {
  RugPlane* pad = ReadObject(floor, bin).GetInChildren<RugPlane>();
  // `pad` is dereferenced below, so this relies on Fail not returning.
  if (!pad) bin.Fail("that is no bin");
  auto& detour = step.object().Add<BinDetour>();
  detour.source = &source;
  detour.binPad = &pad->object();
}

// Goes through the pick-up spots under the fixture and teaches the first one that yields `item`.
// The return after it keeps a second matching spot from adding another step to the same entry.
void Take(Floor& floor, Entry& entry) {
  const MedicineType item = ReadMedicineType(entry.node["item"]);
  const Object& fixture = ReadObject(floor, entry.node["on"]);
  for (MedicinePickUpPosition* spot : fixture.GetAllInChildren<MedicinePickUpPosition>()) {
    if (spot->ReturnType() != item) continue;
    auto& step = AddStep<TutorialArrow>(floor, entry, spot->object());
    step.m_ITutorial = spot;
    // A spot is its own condition unless it is the main output of a machine line. In that case the
    // condition set above is replaced by one that knows the line. A spot among the line's other
    // outputs keeps itself as condition.
    if (const MachineLine* line = fixture.Get<MachineLine>(); line && line->output == spot) {
      auto& condition = step.object().Add<TutorialTakeProduct>();
      condition.m_PlayerTutorial = &floor.The<PlayerTutorial>();
      condition.line = line;
      step.m_ITutorial = &condition;
    }
    if (entry.node.Has("bin")) AddBinDetour(floor, entry.node["bin"], step, *spot);
    return;
  }
  // Reached only when no spot under the fixture yields the item.
  entry.node["item"].Fail("that cannot be taken there");
}

// The arrow stands at the machine, while the condition also learns where the item can be picked up
// within the same fixture.
void Feed(Floor& floor, Entry& entry) {
  RecipeMachine& machine = *floor.Link<MachineLine>(entry.node["on"]).machine;
  auto& step = AddStep<TutorialArrow>(floor, entry, machine.object());
  auto& condition = step.object().Add<TutorialPlayerHaveMedicine>();
  condition.m_PlayerTutorial = &floor.The<PlayerTutorial>();
  condition.m_PillMachine = &machine;
  condition.m_MedicineType = ReadMedicineType(entry.node["item"]);
  condition.machine_spot = &machine.object();
  for (MedicinePickUpPosition* spot : ReadObject(floor, entry.node["on"]).GetAllInChildren<MedicinePickUpPosition>()) {
    // There is no break, so the last matching spot wins, unlike in Take. With no match `source`
    // keeps its default, and the lesson is still built.
    if (spot->ReturnType() == condition.m_MedicineType) condition.source = spot;
  }
  step.m_ITutorial = &condition;
}

/// For any other Itutorial.
void Use(Floor& floor, Entry& entry) {
  Itutorial* condition = ReadObject(floor, entry.node["on"]).GetInChildren<Itutorial>();
  if (!condition) entry.node["on"].Fail("there is nothing to teach there");
  // Itutorial is an interface beside Component, so the way to the object is a cast across. The
  // cast is to a reference, so a condition that is no Component throws std::bad_cast instead of
  // giving null.
  AddStep<TutorialArrow>(floor, entry, dynamic_cast<Component&>(*condition).object()).m_ITutorial = condition;
}

}  // namespace

// The value of `teach` is looked up as a function, which is then called at once: `teach: take`
// runs Take. The key check is shared, so `item` and `bin` pass for all kinds, though only Take and
// Feed read `item` and only Take reads `bin`.
void BuildLesson(Floor& floor, Entry& entry) {
  entry.node.CheckKeys({"teach", "on", "item", "bin", "id", "after", "delay"});
  entry.tag = ProgressionTags::Tutorial;
  entry.subject.AsEnum<void (*)(Floor&, Entry&)>({{"examine", Examine},
                                                  {"xray", Xray},
                                                  {"fetch", Fetch},
                                                  {"give", Give},
                                                  {"collect", Collect},
                                                  {"take", Take},
                                                  {"feed", Feed},
                                                  {"use", Use}})(floor, entry);
}

}  // namespace bedside
