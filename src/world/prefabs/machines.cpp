#include "world/prefabs/machines.h"

#include <map>
#include <utility>

#include "engine/core/content_path.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/audio/animation_sound.h"
#include "game/audio/sounds.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/machines/liquid.h"
#include "world/building/scenery.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/machine_rules.h"
#include "world/prefabs/parts.h"
#include "world/prefabs/storage.h"

namespace bedside {
namespace {

// The row, in the fixture's space: +X is to the left of someone who faces it. Its pads stand so far apart that the
// doctor is never on two at once, and each is one short drag from the next.
constexpr Vec2 kBodyAt{0.68f, -0.7f}, kTableAt{-0.93f, -0.75f};
constexpr Vec2 kStandsAt[] = {{2.32f, -0.35f}, {-2.7f, -0.35f}};
constexpr Vec2 kIntakeAt{0.7f, 0.55f}, kPickUpAt{-0.92f, 0.55f};
constexpr Vec2 kBlockAt{0, -0.72f};
constexpr float kBlockDepth = 1.45f, kBareWidth = 3.2f, kStandWidth = 1;
/// Between the tables of a machine with two products, which push the second stand along.
constexpr float kTablePitch = 1.8f;

// The table is empty while the recipe shows, so that is where a bubble hides least.
constexpr Vec3 kRecipeOverTable{0, 0.9f, 0.8f}, kBarOverTable{-0.15f, 1.35f, -0.75f};
constexpr float kTableTop = 0.56f;
constexpr Vec2 kSlotPitch{0.48f, 0.42f};
constexpr int kSlotColumns = 2;
constexpr float kHopHeight = 0.45f;

constexpr std::pair<const char*, SoundEffect Sounds::*> kSoundEvents[] = {{"Pour", &Sounds::machinePour},
                                                                          {"Thump", &Sounds::machineThump},
                                                                          {"Bubble", &Sounds::machineBubble},
                                                                          {"Whirr", &Sounds::machineWhirr},
                                                                          {"Zap", &Sounds::machineZap}};

ContentNode RowOf(const MachineKind& kind) {
  static const ContentNode table = ContentNode::Load(ContentPath("tables/machines.yaml"));
  const ContentNode row = table[kind.name];
  row.CheckKeys({"product", "label", "color", "work", "batch", "every", "flight", "from", "via", "recipe", "effects"});
  return row;
}

/// Filled from the back, so that it is emptied from the front.
void AddSlots(OutputStand& output, const ContentNode& batch) {
  // The content's schema holds it to what the table has room for.
  const int count = batch.As<int>();
  const Vec2 last(kSlotColumns - 1, (count - 1) / kSlotColumns);
  const float height = kTableTop + ItemHeight(output.m_MedicineType) / 2;
  for (int i = 0; i < count; ++i) {
    const Vec2 at = (Vec2(i % kSlotColumns, i / kSlotColumns) - last / 2.f) * kSlotPitch;
    output.m_SpawnMedicine.push_back({&output.object().AddChild("Slot", OnMap(at, height))});
  }
}

/// The products of a row: one, or a list.
std::vector<ContentNode> ProductsOf(const ContentNode& row) {
  if (!row["product"].IsList()) return {row["product"]};
  return row["product"].Items();
}

Vec2 TableAt(size_t index) { return kTableAt - Vec2(static_cast<float>(index) * kTablePitch, 0); }

MedicinePickUpPosition& AddOutput(Floor& floor, Fixture& fixture, const MachineKind& kind, MachineParts& parts,
                                  const ContentNode& product) {
  const ContentNode row = RowOf(kind);
  const size_t index = parts.outputs.size();
  Model& table = AddScenery(fixture.root, "output_table", OnMap(TableAt(index)), 0);
  table.tint = PaletteColor(row["color"].As<std::string>());

  OutputStand& output = kind.addOutput(table.object());
  if (index == 0) parts.machine.m_MedicineSpawner = &output;
  parts.outputs.push_back(&output);
  parts.recipeSpots.push_back(&fixture.root.AddChild("Recipe", OnMap(TableAt(index)) + kRecipeOverTable));
  output.m_MedicineType = ReadMedicineType(product);
  RequireItem(floor, fixture, output.m_MedicineType);
  output.m_SpawnTime = row["every"].Or(1.f);
  output.m_MoveTime = row["flight"].Or(1.f);
  output.m_JumpPower = kHopHeight;
  output.m_SpawnPosition = {&parts.body.AddChild("From", row["from"].Or(Vec3(0)))};
  output.m_MovePosition = {&parts.body.AddChild("Via", row["via"].Or(Vec3(0)))};
  output.m_MachineAnimator = &parts.animator;
  AddSlots(output, row["batch"]);

  MedicinePickUpPosition& pickUp =
      AddPickUpPosition(floor, fixture, fixture.root, output, TableAt(index) - kTableAt + kPickUpAt, kMachinePadSize);
  AddPadIcon(*pickUp.m_RugPlane, ModelNameOf(output.m_MedicineType));
  pickUp.object().SetActive(false);
  output.m_MedicinePickUp = &pickUp.object();
  output.m_Rugplane = pickUp.m_RugPlane;

  ParticleEmitter& glitter = AddParticles(table.object(), "glitter", kUp);
  output.m_EndSpawnMedicine.Add([&glitter] {
    glitter.Play();
    The::Sounds->machineReady.Play3D(glitter.object().Position());
  });
  return pickUp;
}

void AddIntake(Floor& floor, Fixture& fixture, RecipeMachine& machine) {
  Object& zone = machine.object();
  // It takes what he carries as he walks on, standing still or not: it is drawn in by half his width (less his arms
  // across the screen), which keeps each ingredient's flight as it was timed, and reaches towards the camera as far as
  // the pads beside it, so that coming from one of them along the row he meets it.
  machine.m_Collider = &AddTrigger(zone, IMachine::kIntakeTag, kMachinePadSize - kBodyRadius);
  ReachTowardsCamera(*machine.m_Collider);
  // Such an intake opens together with its label.
  machine.m_Collider->SetEnabled(machine.design().intake != RecipeMachine::Intake::OneItem);
  machine.m_RugPlane = &AddPad(zone, {0, 0}, kMachinePadSize);
  AddScenery(machine.m_RugPlane->object(), "drop_mark", Vec3(0), 0).is_static = false;
  machine.m_AiMovePosition = &floor.AddSpot(fixture, fixture.root, "Feeder", kIntakeAt, 180);
}

/// An ingredient flies to a bone of the model, where a prop takes its place.
void AddRecipeLine(Floor& floor, Fixture& fixture, const MachineParts& parts, MachineLine& places,
                   const ContentNode& line) {
  const float pushedAlong = places.stands.size() == 1 ? static_cast<float>(parts.outputs.size() - 1) * kTablePitch : 0;
  line.CheckKeys({"item", "need", "bone", "trigger"});
  RecipeMachine& machine = parts.machine;
  const MedicineType item = ReadMedicineType(line["item"]);
  RequireItem(floor, fixture, item);

  const std::string boneName = line["bone"].As<std::string>();
  const int bone = parts.model.asset()->FindBone(boneName);
  if (bone < 0) line["bone"].Fail("the model has no such bone");
  Object*& spot =
      item == machine.design().firstSpotTakes ? machine.m_Ingridiant1MoveSpot : machine.m_IngridiantMoveSpot;
  spot = &parts.body.AddChild("Landing", parts.model.asset()->bones()[bone].pivot);
  Object& prop = parts.body.AddChild("Prop");
  prop.SetActive(false);
  prop.Add<Model>(ModelNameOf(item)).FollowBone(&parts.model, boneName);
  machine.m_MedicineAnimationList.push_back({item, &prop, line["trigger"].Or("")});

  MedicinePickUpPosition* stand = nullptr;
  if (IsIngredient(item)) {
    if (places.stands.size() == std::size(kStandsAt)) line.Fail("there is no room for a third stand");
    Object& root = fixture.root.AddChild("Stand", OnMap(kStandsAt[places.stands.size()] - Vec2(pushedAlong, 0)));
    stand = places.stands.emplace_back(&AddStand(floor, fixture, root, item, StandSize::Narrow));
  }
  machine.m_IngridiantNeed.push_back(
      {.m_IngridiantType = item, .m_IngridiantNeed = line["need"].Or(1), .m_MedicinePIckUpPosition = stand});
}

/// One of a clip event's verbs: play or stop particles, fill or tint the liquid, show or hide a bone, or move the blend
/// shape. A stop names the event whose particles it stops; a fill may hide a bone once it has run.
void AddEffect(const MachineParts& parts, const std::string& event, const ContentNode& effect,
               std::map<std::string, ParticleEmitter*>& emitters) {
  effect.CheckKeys({"particles", "at", "stop", "fill", "tint", "seconds", "show", "hide", "blend", "hide_after"});
  const float seconds = effect["seconds"].Or(0.f);
  if (effect.Has("particles")) {
    ParticleEmitter& emitter = AddParticles(parts.body, effect["particles"].As<std::string>(), effect["at"].As<Vec3>());
    emitters[event] = &emitter;
    parts.On(event, emitter, &ParticleEmitter::Play);
  }
  if (effect.Has("stop")) {
    const auto stopped = emitters.find(effect["stop"].As<std::string>());
    if (stopped == emitters.end()) effect["stop"].Fail("no event before this one plays particles of that name");
    parts.On(event, *stopped->second, &ParticleEmitter::Stop);
  }
  Liquid* liquid = parts.body.Get<Liquid>();
  if ((effect.Has("fill") || effect.Has("tint")) && !liquid) liquid = &parts.body.Add<Liquid>(parts.model);
  if (effect.Has("fill")) {
    const float level = effect["fill"].As<float>();
    std::string emptied;
    if (effect.Has("hide_after")) {
      emptied = effect["hide_after"].As<std::string>();
      if (seconds <= 0) effect["hide_after"].Fail("only a fill that takes its time can hide a bone after it");
      if (parts.model.asset()->FindBone(emptied) < 0) effect["hide_after"].Fail("the model has no such bone");
    }
    parts.animator.On(event, [liquid, level, seconds, emptied, &model = parts.model] {
      if (seconds <= 0) return liquid->SetLevel(level);
      // Killed by the next fill, it hides nothing.
      Tween filling = liquid->FillTo(level, seconds);
      if (!emptied.empty()) filling.OnComplete([&model, emptied] { model.ShowBone(emptied, false); });
    });
  }
  if (effect.Has("tint")) {
    const Color color = PaletteColor(effect["tint"].As<std::string>());
    parts.animator.On(event, [liquid, color, seconds] {
      if (seconds > 0) {
        liquid->BlendTo(color, seconds);
      } else {
        liquid->SetColor(color);
      }
    });
  }
  for (const auto& [verb, shown] : {std::pair{"show", true}, std::pair{"hide", false}}) {
    if (!effect.Has(verb)) continue;
    const std::string bone = effect[verb].As<std::string>();
    if (parts.model.asset()->FindBone(bone) < 0) effect[verb].Fail("the model has no such bone");
    parts.animator.On(event, [&model = parts.model, bone, shown] { model.ShowBone(bone, shown); });
  }
  if (effect.Has("blend")) {
    const float weight = effect["blend"].As<float>();
    parts.animator.On(event, [&model = parts.model, weight, seconds] {
      tween::Kill(model);
      if (seconds > 0) {
        tween::To(model, model.blend_weight, weight, seconds).SetEase(Ease::Linear);
      } else {
        model.blend_weight = weight;
      }
    });
  }
}

void AddEffects(const MachineParts& parts, const ContentNode& effects) {
  auto& relay = parts.body.Add<AnimationSound>();
  for (const auto& [event, sound] : kSoundEvents) {
    parts.animator.On(event, [&relay, effect = &((*The::Sounds).*sound)] { relay.Sfx3D(effect); });
  }
  std::map<std::string, ParticleEmitter*> emitters;
  for (const ContentNode& event : effects.Members()) {
    if (!event.IsList()) {
      AddEffect(parts, event.Key(), event, emitters);
      continue;
    }
    for (const ContentNode& effect : event.Items()) AddEffect(parts, event.Key(), effect, emitters);
  }
  parts.On("ResetAnimationObject", parts.machine, &RecipeMachine::ResetAnimationObject);
}

void BuildMachine(Floor& floor, Fixture& fixture, const MachineKind& kind) {
  const ContentNode row = RowOf(kind);
  Object& body = fixture.root.AddChild("Machine", OnMap(kBodyAt));
  RecipeMachine& machine = kind.addMachine(fixture.root.AddChild("Intake", OnMap(kIntakeAt)));
  MachineParts parts{floor, fixture, machine, body, body.Add<Model>(kind.Look()), body.Add<Animator>(kind.Look())};
  machine.m_Animator = &parts.animator;
  machine.m_WorkingTime = row["work"].As<float>();
  machine.m_ReceptIngridiantLabelEnum = static_cast<LabelEnum>(row["label"].AsIndex(LabelKindNames()));
  machine.m_WorkingLabelPosition = &fixture.root.AddChild("Bar", OnMap(kTableAt) + kBarOverTable);

  auto& places = fixture.root.Add<MachineLine>();
  places.machine = &machine;
  for (const ContentNode& product : ProductsOf(row)) {
    MedicinePickUpPosition& output = AddOutput(floor, fixture, kind, parts, product);
    if (places.output) {
      places.otherOutputs.push_back(&output);
    } else {
      places.output = &output;
    }
  }
  machine.m_ReceptIngridiantLabelPosition = parts.recipeSpots[0];
  AddIntake(floor, fixture, machine);
  for (const ContentNode& line : row["recipe"].Items()) AddRecipeLine(floor, fixture, parts, places, line);
  // One block from end to end of the row, its stands included, so that it has no nook to be caught in.
  const float widening = static_cast<float>(parts.outputs.size() - 1) * kTablePitch;
  float low = -kBareWidth / 2 - widening, high = kBareWidth / 2;
  for (const MedicinePickUpPosition* stand : places.stands) {
    const float at = stand->object().Parent()->LocalPosition().x;
    low = std::min(low, at - kStandWidth / 2);
    high = std::max(high, at + kStandWidth / 2);
  }
  Floor::Block(fixture.root, {high - low, kBlockDepth}, {(low + high) / 2, kBlockAt.y});
  AddEffects(parts, row["effects"]);
  if (kind.addRelay) kind.addRelay(parts);
}

}  // namespace

void RegisterMachine(Catalog& catalog, const MachineKind& kind) {
  catalog.machines.emplace_back(kind.name, kind.pair);
  std::vector<std::string_view> keys;
  if (!kind.pair.empty()) keys.push_back("pair");
  catalog.prefabs[kind.name] = {keys, [kind](Floor& floor, Fixture& fixture) { BuildMachine(floor, fixture, kind); }};
  catalog.rules.push_back([kind](Floor& floor) {
    bool first = true;
    for (Fixture& fixture : floor.Fixtures()) {
      if (fixture.prefab != kind.name) continue;
      const RecipeMachine& machine = *fixture.root.Get<MachineLine>()->machine;
      CheckIntake(floor, machine, fixture.node);
      if (std::exchange(first, false)) CheckMachine(floor, machine, kind, RowOf(kind));
    }
  });
}

}  // namespace bedside
