#include "world/prefabs/storage.h"

#include "engine/core/content_path.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/audio/sounds.h"
#include "game/currency/money.h"
#include "game/foundation/tags.h"
#include "game/items/desk.h"
#include "game/items/dispenser.h"
#include "game/items/drop_zone.h"
#include "game/items/medicine_manager.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/items/shelf.h"
#include "game/items/supply_box.h"
#include "game/items/trash.h"
#include "game/items/warehouse.h"
#include "game/staff/pharmacy_worker.h"
#include "world/building/scenery.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/parts.h"

namespace bedside {
namespace {

constexpr float kPadGap = 0.1f;

/// Where a pad lies that is just in front of furniture of that footprint.
Vec2 InFrontOf(Vec2 footprint, Vec2 padSize = kPadSize) { return {0, (footprint.y + padSize.y) / 2 + kPadGap}; }

void AddFurniture(Object& root, std::string_view model, Vec2 footprint) {
  AddScenery(root, model, Vec3(0), 0);
  Floor::Block(root, footprint);
}

/// A place for an item that stands on `surface`.
Object& AddSlot(Object& parent, MedicineType item, Vec3 surface) {
  return parent.AddChild("Slot", surface + kUp * ItemHeight(item) / 2.f);
}

/// The offset of one of `count` things in a centred row.
float InRow(int index, int count, float pitch) { return (static_cast<float>(2 * index + 1 - count) / 2) * pitch; }

MedicineType ItemOf(Floor& floor, const Fixture& fixture) {
  const MedicineType item = ReadMedicineType(fixture["item"]);
  RequireItem(floor, fixture, item);
  return item;
}

int CountOf(const ContentNode& node, int fallback, int most) {
  const int count = node.Or(fallback);
  if (count < 1 || count > most) node.Fail("must be from 1 to " + std::to_string(most));
  return count;
}

void AddPools(Floor& floor) {
  auto& items = floor.AddManager<MedicinePooler>();
  for (size_t i = 0; i < MedicineTypeNames().size(); ++i) {
    const auto type = static_cast<MedicineType>(i);
    if (!HasModel(ModelNameOf(type))) continue;
    items.m_Medicine.push_back(
        {.m_MedicineType = type, .m_High = ItemHeight(type), .pickupSoundAddon = &The::Sounds->takePillToCarry});
  }
  floor.AddManager<MoneyObjectPool>();
  floor.AddManager<WareHouseManager>();

  auto& unlocked = floor.AddManager<MedicineManager>();
  static const ContentNode office = ContentNode::Load(ContentPath("tables/patients.yaml"))["office"];
  office.CheckKeys({"after", "mostly", "share", "rest", "fallback"});
  unlocked.m_SimpleDraw = {.m_AfterUnlock = office["after"].As<int>(),
                           .m_Mostly = ReadMedicineType(office["mostly"]),
                           .m_Rest = ReadMedicineType(office["rest"]),
                           .m_Fallback = ReadMedicineType(office["fallback"]),
                           .m_Share = office["share"].As<float>()};
  const ContentNode known = floor.File()["medicines"];
  if (!known) return;
  known.CheckKeys({"unlocked", "simple", "emergency"});
  unlocked.m_MedicinePickUpPosition = ReadMedicineTypes(known["unlocked"]);
  unlocked.m_SimpleDiseasies = ReadMedicineTypes(known["simple"]);
  unlocked.m_EmergencyDiseasies = ReadMedicineTypes(known["emergency"]);
}

void BuildStand(Floor& floor, Fixture& fixture) {
  MedicinePickUpPosition& spot = AddStand(floor, fixture, fixture.root, ReadMedicineType(fixture["item"]));
  if (fixture["warehouse"].Or(false)) fixture.root.Add<MedicinePickUpWareHouse>().m_MedicinePickUpPosition = &spot;
}

/// A shelf without its slots: the pad that it is taken from, and the place of its count.
MedicineStackHolder& AddShelfPad(Floor& floor, Fixture& fixture, Vec2 at, Vec2 padSize, Vec3 countAt) {
  Object& object = fixture.root.AddChild("Pick-up", OnMap(at));
  auto& shelf = object.Add<MedicineStackHolder>();
  shelf.m_MedicineType = ItemOf(floor, fixture);
  AddTrigger(object, tags::kPickUpFromTable, padSize);
  shelf.m_RugPlane = &AddPad(object, {0, 0}, padSize, ModelNameOf(shelf.m_MedicineType));
  shelf.m_AiMovePosition = shelf.m_AiNursesMovePosition = &floor.AddSpot(fixture, object, "Taker", {0, 0}, 180);
  shelf.m_LabelMedicineCountEnumPosition = &fixture.root.AddChild("Count", countAt);
  return shelf;
}

Object& AddDropZone(Object& root, MedicineStackHolder& shelf, Vec2 at, Vec2 padSize) {
  Object& object = root.AddChild("Drop zone", OnMap(at));
  auto& zone = object.Add<MedicineDropIntoTable>();
  zone.m_MedicineHolder = &shelf;
  zone.m_RugPlane = &AddPad(object, {0, 0}, padSize);
  AddTrigger(object, tags::kDropZone, padSize);
  AddScenery(zone.m_RugPlane->object(), "drop_mark", Vec3(0), 0).is_static = false;
  return object;
}

/// Two steps of slots. Seen from the front, it is filled from the left pad and taken from at the right one.
void BuildShelf(Floor& floor, Fixture& fixture) {
  constexpr Vec2 kFootprint{1.7f, 0.9f}, kHalfPad{0.95f, 1.2f}, kToOneSide{0.51f, 0};
  constexpr Vec3 kSteps[] = {{0, 0.36f, 0.22f}, {0, 0.68f, -0.18f}};
  constexpr float kUsableWidth = 1.52f;
  AddFurniture(fixture.root, "stepped_shelf", kFootprint);

  const Vec2 front = InFrontOf(kFootprint, kHalfPad);
  MedicineStackHolder& shelf = AddShelfPad(floor, fixture, front - kToOneSide, kHalfPad, {0, 1.35f, -0.45f});
  shelf.m_StartsFull = fixture["full"].Or(false);
  shelf.m_AiMovePosition = &floor.AddSpot(fixture, fixture.root, "Filler", front + kToOneSide, 180);
  auto& clear = shelf.object().Add<ClearOfDropZone>();
  clear.m_Trigger = shelf.object().Get<Collider>();
  clear.m_DropZone = &AddDropZone(fixture.root, shelf, front + kToOneSide, kHalfPad);
  // Facing the camera, its pads lie side by side and he walks up onto them; turned, they lie in a line up the screen,
  // and walking up it he is drawn on the pad before he touches it, as on any other. So the pad reaches towards the
  // camera as others do, but where it is the further one of the two, only while its drop zone is hidden: while the zone
  // shows, it is drawn back from it, as it is from the side, so that he can stand on the zone and fill the shelf.
  const Collider::Shape own = clear.m_Trigger->GetShape();
  const bool facesCamera = glm::dot(fixture.root.Forward(), -kForward) > 0.5f;
  const float zoneTowardsCamera = glm::dot(fixture.root.Right(), -kForward);
  if (facesCamera || std::abs(zoneTowardsCamera) > 0.5f) ReachTowardsCamera(*clear.m_Trigger);
  clear.m_Whole = clear.m_Trigger->GetShape();
  clear.m_DrawnBack = zoneTowardsCamera > 0.5f ? own : clear.m_Whole;
  clear.m_DrawnBack.size.x -= kBodyRadius;
  clear.m_DrawnBack.center.x -= kBodyRadius / 2;

  const int slots = CountOf(fixture["slots"], 6, 8), perStep = (slots + 1) / 2;
  for (int i = 0; i < slots; ++i) {
    const float x = -InRow(i % perStep, perStep, kUsableWidth / static_cast<float>(perStep));
    shelf.m_MedicineStackHolder.push_back(
        {&AddSlot(fixture.root, shelf.m_MedicineType, kSteps[i / perStep] + kRight * x)});
  }
}

void BuildSupplyBox(Floor& floor, Fixture& fixture) {
  constexpr Vec2 kFootprint{1.35f, 0.95f};
  constexpr int kPerRow = 3, kRows = 2;
  constexpr float kPitch = 0.4f, kPacking = 0.36f;
  AddFurniture(fixture.root, "supply_box", kFootprint);

  MedicineStackHolder& contents = AddShelfPad(floor, fixture, InFrontOf(kFootprint), kPadSize, {0, 1.05f, -0.5f});
  ReachTowardsCamera(*contents.object().Get<Collider>());
  contents.m_StartsFull = true;
  const int count = CountOf(fixture["count"], kPerRow * kRows, 2 * kPerRow * kRows);
  for (int i = 0; i < count; ++i) {
    const float layer = ItemHeight(contents.m_MedicineType) * static_cast<float>(i / (kPerRow * kRows));
    const Vec3 at(InRow(i % kPerRow, kPerRow, kPitch), kPacking + layer, InRow(i / kPerRow % kRows, kRows, kPitch));
    contents.m_MedicineStackHolder.push_back({&AddSlot(fixture.root, contents.m_MedicineType, at)});
  }
  fixture.root.Add<CheckToDestroyObject>().m_MedicineStackHolder = &contents;
  floor.MakeSaved(fixture.root, fixture.id);
}

/// The doctor takes from the front; the worker fills it from behind.
void BuildDesk(Floor& floor, Fixture& fixture) {
  constexpr Vec2 kFootprint{1.3f, 0.8f};
  constexpr Vec3 kTray{0, 0.76f, 0};
  AddFurniture(fixture.root, "pharmacy_desk", kFootprint);

  const MedicineType item = ItemOf(floor, fixture);
  auto& pile = AddSlot(fixture.root, item, kTray).Add<TableMedicineHolder>();
  pile.m_MedicineType = item;
  pile.m_MovePosition = &floor.AddSpot(fixture, fixture.root, "Filler", {0, -0.9f});

  Object& front = fixture.root.AddChild("Pick-up", OnMap(InFrontOf(kFootprint)));
  auto& taking = front.Add<ItemPickUpPositionFromDesk>();
  taking.m_TableMedicineHolder = &pile;
  taking.m_LabelPosition = &fixture.root.AddChild("Timer", {0, 1.9f, 0});
  ReachTowardsCamera(AddTrigger(front, tags::kPickUpFromTable));
  AddTrigger(AddPad(front, {0, 0}, kPadSize, ModelNameOf(item)).object(), tags::kRug);
}

void BuildBin(Floor& floor, Fixture& fixture) {
  constexpr Vec2 kBinPadSize{1, 1};
  constexpr Vec2 kFootprint{0.7f, 0.7f};
  constexpr Vec3 kMouth{0, 0.85f, 0};
  AddFurniture(fixture.root, "waste_bin", kFootprint);

  // What he carries is lost there, so unlike other pads it is small, and takes him only once he stands on it: it does
  // not reach towards the camera to meet him as his body is drawn over it.
  Object& front = fixture.root.AddChild("Throw", OnMap(InFrontOf(kFootprint, kBinPadSize)));
  Trash& bin = front.Add<Trash>();
  AddTrigger(front, tags::kTrash, kBinPadSize);
  bin.m_RugPlane = &AddPad(front, {0, 0}, kBinPadSize, "waste_bin");
  bin.m_ParticalsTrash = &AddParticles(fixture.root, "small_puff", kMouth);
  bin.m_IntoTrashMovingPoint = &fixture.root.AddChild("Mouth", kMouth);
  bin.m_AiMovePosition = &floor.AddSpot(fixture, front, "Thrower", {0, 0}, 180);
}

/// Bills are not saved: these lie there again whenever the floor opens.
void BuildLooseBills(Floor&, Fixture& fixture) {
  constexpr int kColumns = 2, kRows = 3;
  constexpr Vec3 kPitch{0.56f, 0.075f, 0.33f};
  const int count = CountOf(fixture["count"], 12, 120);
  for (int i = 0; i < count; ++i) {
    Money& bill = AddBill(fixture.root);
    bill.SetMoneyValue(fixture["value"].Or(1));
    const float height = (static_cast<float>(i / (kColumns * kRows)) + 0.5f) * kPitch.y;
    bill.object().SetLocalPosition(
        {InRow(i % kColumns, kColumns, kPitch.x), height, InRow(i / kColumns % kRows, kRows, kPitch.z)});
  }
}

/// Groups the shelves by room for the store's registry.
void GroupShelves(Floor& floor) {
  std::map<Room*, RoomMedicineStackHolder*> groups;
  for (Fixture& fixture : floor.Fixtures()) {
    if (fixture.prefab != "shelf") continue;
    RoomMedicineStackHolder*& group = groups[fixture.room];
    if (!group) group = &floor.AddManager<RoomMedicineStackHolder>();
    group->m_MedicineStackHolder.push_back(fixture.root.GetInChildren<MedicineStackHolder>());
  }
}

/// Nothing is dropped while the doctor touches a shelf's or a desk's trigger, whichever fixture that belongs to.
void CheckDropZonesAreClear(Floor& floor) {
  const std::vector<Collider*> triggers = floor.All<Collider>();
  for (Fixture& fixture : floor.Fixtures()) {
    for (const MedicineDropIntoTable* zone : fixture.root.GetAllInChildren<MedicineDropIntoTable>()) {
      const Volume standing = Volume::Sphere(zone->object().Position() + kUp * kBodyRadius, kBodyRadius);
      const bool blocked = std::ranges::any_of(triggers, [&](const Collider* trigger) {
        if (!trigger->HasTag(tags::kPickUpFromTable)) return false;
        // Its own shelf's pad is drawn back while the zone shows; another shelf's may be whole then.
        const ClearOfDropZone* clear = trigger->object().Get<ClearOfDropZone>();
        const bool own = clear && clear->m_DropZone == &zone->object();
        return Overlap(own ? trigger->WorldVolume(clear->m_DrawnBack) : trigger->WorldVolume(), standing);
      });
      floor.Require(!blocked, fixture.node, "a drop zone must not overlap the pad of a shelf, box or desk");
    }
  }
}

/// Only the pharmacy worker lays items on a desk: one that none of his routes stocks would stay empty, and the doctor
/// would wait at it for good.
void CheckDesks(Floor& floor) {
  std::vector<const TableMedicineHolder*> stocked;
  for (const AIPharmacyWorkerController* worker : floor.All<AIPharmacyWorkerController>()) {
    for (const MedicinePickUpHold& route : worker->m_MedicinePickUpHold) stocked.push_back(route.m_TableMedicineHolder);
  }
  for (const Fixture& fixture : floor.Fixtures()) {
    const TableMedicineHolder* desk = fixture.root.GetInChildren<TableMedicineHolder>();
    floor.Require(!desk || std::ranges::count(stocked, desk) > 0, fixture.node,
                  "a desk gives only what a worker lays on it: name it in a pharmacy worker's routes");
  }
}

}  // namespace

MedicinePickUpPosition& AddStand(Floor& floor, const Fixture& fixture, Object& root, MedicineType item,
                                 StandSize size) {
  const bool wide = size == StandSize::Wide;
  const Vec2 footprint{wide ? 1.4f : 1, 0.7f}, pad = wide ? kPadSize : kMachinePadSize;
  const int places = wide ? 3 : 2;
  constexpr float kPitch = 0.43f, kTop = 0.6f;
  RequireItem(floor, fixture, item);
  AddFurniture(root, wide ? "supply_stand" : "supply_stand_narrow", footprint);

  auto& dispenser = root.Add<SpawnMedicine>();
  dispenser.m_MedicineType = item;
  for (int i = 0; i < places; ++i) {
    dispenser.m_SpawnMedicine.push_back({&AddSlot(root, item, {InRow(i, places, kPitch), kTop, 0.03f})});
  }
  MedicinePickUpPosition& spot = AddPickUpPosition(floor, fixture, root, dispenser, InFrontOf(footprint, pad), pad);
  AddPadIcon(*spot.m_RugPlane, ModelNameOf(item));
  return spot;
}

void RegisterStorage(Catalog& catalog) {
  catalog.managers.push_back(AddPools);
  catalog.prefabs["stand"] = {{"item", "warehouse"}, BuildStand};
  catalog.prefabs["shelf"] = {{"item", "slots", "full"}, BuildShelf};
  catalog.prefabs["supply_box"] = {{"item", "count"}, BuildSupplyBox};
  catalog.prefabs["desk"] = {{"item"}, BuildDesk};
  catalog.prefabs["bin"] = {{}, BuildBin};
  catalog.prefabs["loose_bills"] = {{"count", "value"}, BuildLooseBills};
  catalog.sections.push_back({"medicines", GroupShelves});
  catalog.rules.push_back(CheckDropZonesAreClear);
  catalog.rules.push_back(CheckDesks);
}

}  // namespace bedside
