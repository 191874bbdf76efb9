/*
 * Turns a fixture's root into a worker, layer by layer. A standing or a walking body comes first,
 * and both ways end in Equip, which reads the model and animator back from the root and fills in
 * the rest of the worker. A carrier is a walking worker to which a stack, a bubble and a bin are
 * added afterwards. LinkSources stands apart and turns the ids of fixtures into the places where
 * items are picked up.
 */
#include "world/prefabs/worker_parts.h"

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "engine/ui/theme.h"
#include "game/foundation/tags.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/trash.h"
#include "game/machines/machine_line.h"
#include "game/patients/ai_mover.h"
#include "game/player/enter_room.h"
#include "game/staff/carrier.h"
#include "game/staff/level_bars.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"

namespace bedside {
namespace {

constexpr const char* kAnimator = "worker";
constexpr float kWalkSpeed = 2.5f;
constexpr int kStartCapacity = 2;
constexpr float kNearRadius = 1.8f;  ///< Within which the doctor sees a worker's levels.
constexpr Vec3 kOverHead{0, 1.85f, 0};

constexpr Vec2 kBarSize{84, 24};
constexpr float kBarMargin = 6;

// The icon is a square as high as the bar, 24, and the text starts 4 after it, at 28 of the bar's
// 84. The text is empty at first; the bar keeps a pointer to it.
LocalUpgradeShowBar& AddLevelBar(ui::Layout& column, Worker::UpgradeType kind) {
  ui::Widget& row = ui::Add(column.object(), "Level bar", ui::Sized(kBarSize.x, kBarSize.y));
  ui::AddIcon(row, ui::Left({0, 0}, Vec2(kBarSize.y)), IconOf(kind));
  auto& bar = row.object().Add<LocalUpgradeShowBar>();
  bar.m_UpgradeType = kind;
  bar.m_LocalUpgradeLevelText = &ui::AddText(row, ui::Fill(kBarSize.y + 4, 0, 0, 0), "", ui::kHeading.Sized(19));
  return bar;
}

/// Beside his head, clear of the bubble above it.
LocalUpgradeWorkerUI& AddLevelPanel(Object& character) {
  constexpr Vec2 kBeside{76, 0};
  Object& anchor = character.AddChild("Levels", {0, 1.1f, 0});
  // The whole panel hangs from this anchor, so one switch shows or hides it.
  anchor.SetActive(false);
  ui::Canvas& canvas = ui::AddWorldCanvas(anchor);
  // Makes a plate for a number of bars with a margin of 6 on each side: one bar gives 84 + 12 by
  // 24 + 12, so 96 x 36, and two bars give 96 x 60.
  const auto addBackground = [&](float bars) {
    ui::Image& plate =
        ui::AddPlate(canvas, ui::Center(kBeside, kBarSize * Vec2(1, bars) + 2 * kBarMargin), ui::kWhite, 12);
    plate.shape.outline = 2.2f;
    return &plate.object();
  };
  auto& panel = anchor.Add<LocalUpgradeWorkerUI>();
  panel.m_Background1Slot = addBackground(1);
  panel.m_Background2Slot = addBackground(2);
  ui::Layout& column = ui::AddColumn(canvas, ui::Center(kBeside, Vec2(0)), 0);
  // Runs after this function has returned, whenever the panel wants a bar. The captured column is
  // a widget on the canvas and not a local, so it must stay there as long as the panel does.
  panel.m_LocalUpgradeUIBar = [&column](auto kind) -> LocalUpgradeShowBar& { return AddLevelBar(column, kind); };

  // A child of the character and not of the anchor: the anchor starts inactive, and the trigger
  // must work while the panel is hidden.
  Object& near = character.AddChild("Near");
  near.tag = tags::kWorkerLevels;
  near.Add<Collider>(Collider::Sphere(kNearRadius));
  near.Add<ShowLocalUpgradeUI>().m_LocalUpgradeWorkerUi = &panel;
  return panel;
}

/// All that comes after the body.
void Equip(Floor& floor, Fixture& fixture, Worker& worker, const std::string& model) {
  Object& root = fixture.root;
  root.SetActive(fixture["active"].Or(false));
  // Both are fetched from the root, so the body has to be complete before Equip is called.
  worker.m_MeshRender = root.Get<Model>();
  worker.m_Animator = root.Get<Animator>();
  worker.m_WorkerStat = {model};
  worker.m_UnlockParticals = "stars";
  worker.m_LocalUpgradeWorkerUI = &AddLevelPanel(root);
  root.Add<LocalWorkerUpgrade>();
  // The record goes under the fixture's id, and only for a design that is marked as saved.
  if (worker.design().saved) floor.MakeSaved(root, fixture.id);
}

}  // namespace

void AssembleStandingWorker(Floor& floor, Fixture& fixture, Worker& worker, const std::string& model) {
  fixture.root.Add<Model>(model);
  fixture.root.Add<Animator>(kAnimator);
  Equip(floor, fixture, worker, model);
}

// The walker brings the model and the animator, so it must come before Equip. A standing worker
// gets no mover, body trigger or home.
void AssembleWorker(Floor& floor, Fixture& fixture, Worker& worker, const std::string& model) {
  worker.m_AiMover = &AddWalker(fixture.root, model, kAnimator);
  worker.m_AiMover->SetWalkspeed(kWalkSpeed);
  AddBodyTrigger(fixture.root);
  fixture.root.Add<EnterRoom>();  // Doors open for him.
  floor.AddSpot(fixture, fixture.root, "Home", {0, 0});
  Equip(floor, fixture, worker, model);
}

void AssembleCarrier(Floor& floor, Fixture& fixture, Carrier& carrier, const std::string& model) {
  AssembleWorker(floor, fixture, carrier, model);
  // Needs the animator that Equip has stored in the carrier, so AssembleWorker must run first.
  carrier.m_MedicineHolder = &AddCarriedStack(fixture.root, *carrier.m_Animator);
  carrier.m_MedicineHolder->SetMaxMedicineCapacity(kStartCapacity);
  carrier.m_LabelPosition = &fixture.root.AddChild("Bubble", kOverHead);
  // Put off so that the bin may be built after this carrier. The captured references must still
  // hold when the call runs.
  floor.Later([&floor, &fixture, &carrier] { carrier.m_TrashBox = &floor.Link<Trash>(fixture["bin"]); });
}

// Keeps the order of the ids and drops no duplicates. A machine with an output and two other
// outputs, followed by a plain fixture, gives four places: the output, the two others, then the
// fixture's own. The named fixtures must already be built.
std::vector<MedicinePickUpPosition*> LinkSources(Floor& floor, const ContentNode& ids) {
  std::vector<MedicinePickUpPosition*> sources;
  for (const ContentNode& id : ids.Items()) {
    const MachineLine* line = floor.FixtureOf(id).root.Get<MachineLine>();
    sources.push_back(line ? line->output : &floor.Link<MedicinePickUpPosition>(id));
    if (line) sources.insert(sources.end(), line->otherOutputs.begin(), line->otherOutputs.end());
  }
  return sources;
}

}  // namespace bedside
