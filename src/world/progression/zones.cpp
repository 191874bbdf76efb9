/// The entries that are paid for: `buy`, `hire`, `upgrade`, `remove` and `expand`.
#include "engine/core/content_path.h"
#include "engine/model/model.h"
#include "game/foundation/tags.h"
#include "game/foundation/worker_contracts.h"
#include "game/hud/arrow.h"
#include "game/hud/spot_arrow.h"
#include "game/progression/purchase_zone.h"
#include "world/floor/floor.h"
#include "world/floor/room.h"
#include "world/prefabs/parts.h"
#include "world/progression/entry.h"
#include "world/screens/label_layouts.h"

namespace bedside {
namespace {

constexpr float kDefaultDelay = 0.3f;
constexpr float kLightsUpSeconds = 1;

/// The object with a T in the fixture that `id` names.
template <class T>
Object* HolderOf(Floor& floor, const ContentNode& id) {
  // Casts across from an interface to the Component that implements it. On a reference, a cast
  // that does not fit throws std::bad_cast.
  return &dynamic_cast<Component&>(floor.Link<T>(id)).object();
}

LabelEnum ReadLabelKind(const ContentNode& node) { return static_cast<LabelEnum>(node.AsIndex(LabelKindNames())); }

// Tries the line's own `label` first, then the table's label for the fixture on sale, and last a
// picture with a default label. A `picture` in the line skips the table.
void ChooseLabel(Floor& floor, const Entry& entry, PurchaseZone& zone, const Object& sold) {
  // Loaded on the first call and kept for all later ones.
  static const ContentNode labels = ContentNode::Load(ContentPath("tables/price_labels.yaml"));
  ContentNode kind = entry.node["label"];
  for (const Fixture& fixture : floor.Fixtures()) {
    if (kind || &fixture.root != &sold || entry.node.Has("picture")) continue;
    const ContentNode variant = fixture[fixture.node.Has("type") ? "type" : "item"];
    // A fixture of prefab "bed" and type "blue" is looked up as "bed blue", and one without a
    // variant as "bed". Once a kind is found, the loop passes over the other fixtures.
    kind = labels[variant ? fixture.prefab + " " + variant.As<std::string>() : fixture.prefab];
  }
  if (kind) {
    zone.m_LabenEnum = ReadLabelKind(kind);
    return;
  }
  const Model* model = sold.GetInChildren<Model>();
  zone.picture = entry.node["picture"].Or(model && model->asset() ? model->asset()->name() : "");
  if (!HasModel(zone.picture)) entry.node.Fail("this zone needs a `label` or a `picture`");
  // Depends on Stock having set m_Worker already. Gems override either choice.
  zone.m_LabenEnum = zone.m_Worker ? LabelKind("UnlockNurseLabel") : LabelKind("UnlockBedLabel");
  if (zone.Currency() == ParticleType::GEMS) zone.m_LabenEnum = LabelKind("UnlockNurseGemLabel");
}

/// Sets what the zone sells, and returns that; null for mere space.
Object* Stock(Floor& floor, Entry& entry, PurchaseZone& zone) {
  const std::string& verb = entry.subject.Key();
  if (verb == "buy") {
    // The first of the hidden objects stands for the whole purchase: the zone takes its spot and
    // label from it.
    zone.m_UnlockObject = HideUntilDone(floor, entry, entry.subject);
    return zone.m_UnlockObject.front();
  }
  if (verb == "hire") {
    zone.m_Worker = HolderOf<IWorkerStats>(floor, entry.subject);
    zone.m_Worker->SetActive(false);
    zone.m_UseCameraMovement = entry.node["camera"].Or(true);
    return zone.m_Worker;
  }
  if (verb == "upgrade") return zone.m_ObjectUpgrade = HolderOf<IUpgrade>(floor, entry.subject);
  if (verb == "remove") return zone.m_DisableObject = entry.removes = &ReadObject(floor, entry.subject);
  for (const ContentNode& id : OneOrMany(entry.subject)) entry.opens.push_back(&floor.RoomOf(id));
  // Copies the list of rooms, so the handler does not depend on the entry, only on the rooms
  // themselves.
  zone.m_ActivationEvent.Add([rooms = entry.opens] {
    for (Room* room : rooms) room->Open(kLightsUpSeconds);
  });
  return nullptr;
}

}  // namespace

void BuildZone(Floor& floor, Entry& entry) {
  const ContentNode& line = entry.node;
  const bool gems = line.Has("gems");
  // Only one currency is let through: with `gems` in the line, `price` is not among the allowed
  // keys.
  line.CheckKeys({entry.subject.Key(), "id", "after", gems ? "gems" : "price", "at", "label", "picture", "delay",
                  "arrow", "camera"});
  // Starts at the origin, since the real spot may depend on what Stock finds to sell.
  Object& object = AddEntryObject(floor, entry, Vec3(0));
  entry.tag = ProgressionTags::PurchareObject;
  entry.price = line[gems ? "gems" : "price"].As<int>();
  PurchaseZone& zone = gems ? static_cast<PurchaseZone&>(object.Add<PurchareGemArea>()) : object.Add<PurchareArea>();
  zone.m_ActivationDelayTime = line["delay"].Or(kDefaultDelay);

  const Object* sold = Stock(floor, entry, zone);
  // A given `at` wins over the position of the object sold. Mere space has no such object, so
  // there `at` is read in any case.
  entry.spot = line.Has("at") || !sold ? ReadPlace(line["at"]) : Flat(sold->Position());
  object.SetPosition(*entry.spot);
  if (sold) ChooseLabel(floor, entry, zone, *sold);
  ReachTowardsCamera(AddTrigger(object, gems ? tags::kGemZone : tags::kMoneyZone, Vec2(kPurchasePlateSize)));
  if (!gems) object.Add<ArrowUIHelper>();
  if (line["arrow"].Or(false)) AddArrow(object);
}

}  // namespace bedside
