/// The content rules of a floor's table. Each breach would stall the game without a word.
#include <fmt/format.h>

#include <set>

#include "engine/core/content_path.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "game/economy/emergency_call.h"
#include "game/emergency/ambulance.h"
#include "game/emergency/emergency_tutorial.h"
#include "game/emergency/first_aid.h"
#include "game/foundation/game_config.h"
#include "game/guidance/tutorial_steps.h"
#include "game/items/medicine_manager.h"
#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/machines/machine_line.h"
#include "game/machines/recipe_machine.h"
#include "game/patients/recipe_table.h"
#include "game/player/player_controller.h"
#include "game/progression/medicine_entries.h"
#include "game/progression/progression_manager.h"
#include "game/progression/purchase_zone.h"
#include "game/rooms/empty_bed.h"
#include "game/rooms/treatment.h"
#include "game/staff/nurse.h"
#include "game/staff/waitress.h"
#include "world/floor/floor.h"
#include "world/floor/room.h"
#include "world/prefabs/staff_rules.h"
#include "world/progression/entry.h"

namespace bedside {
namespace {

constexpr int kGemsInTheGame = 100;
// Values of the unlock counter on the first floor.
constexpr int kFirstPatientAt = 5, kMostlySyrupAt = 18;

/// Parts such as a treatment's pad hide until they are needed; whether they are there is a matter of their fixture.
const Object& RootOf(const Object& part) { return part.Parent() ? RootOf(*part.Parent()) : part; }

/// The counter runs on from floor to floor, and starts at 1. A floor that has no file yet unlocks nothing.
int CounterAtStart(int floorNumber) {
  int counter = 1;
  // For the first floor the loop does not run and the result is 1. If the files of floors 1 and 2
  // raise the counter by 20 and 15, floor 3 starts at 36.
  for (int lower = 1; lower < floorNumber; ++lower) {
    const std::filesystem::path file = ContentPath("floors/floor_" + std::to_string(lower) + ".yaml");
    if (std::filesystem::exists(file)) counter += CounterRaisesIn(ContentNode::Load(file));
  }
  return counter;
}

// Compares the table's prices with the built-in list by id. The ids are counted just as in
// TableBuilder::Build, without the key rooms, so a new entry in the middle of the table shifts the
// later ones against the list.
void CheckPrices(Floor& floor, const FloorTable& table) {
  const auto prices = FromJsonText<std::map<int, int>>(ProgressionPriceList(floor.Number())(BuiltInConfig()));
  int id = floor.Number() * GameProgressionManager::kIdsPerFloor;
  for (const Entry& entry : table.entries) {
    if (entry.IsKeyRoom()) continue;
    const auto listed = prices.find(++id);
    floor.Require(listed != prices.end() && listed->second == entry.price, entry.node,
                  fmt::format("the built-in price list must have {}:{}", id, entry.price));
  }
  int gems = 0;
  for (const Entry& zone : table.gemZones) {
    // The sum grows inside the condition, so the zone that is blamed is the one that passes the
    // limit. Prices of 40, 50 and 20 fail at the third, with 110; exactly 100 is allowed.
    floor.Require((gems += zone.price) <= kGemsInTheGame, zone.node, "gem zones cost more gems than there are");
  }
}

void CheckOrder(Floor& floor, const FloorTable& table) {
  for (auto entry = table.entries.begin(); entry != table.entries.end(); ++entry) {
    floor.Require(!entry->object->Get<TutorialArrowGivePill>(), entry->node, "this step cannot be finished by play");
    for (const Entry* needed : entry->after) {
      // Searches the entries before this one, by address. An entry that waits for itself is
      // therefore not earlier.
      const bool earlier = std::any_of(table.entries.begin(), entry, [&](const Entry& e) { return &e == needed; });
      floor.Require(needed->RaisesCompletion() || earlier, entry->node,
                    "\"" + needed->id + "\" raises no completion, so what needs it must come later in the table");
    }
  }
}

// Gathers each level's entries without its key, then tests the last of them. ReadLevel refuses a
// level without entries, so back() is valid here.
void CheckLevelEnds(Floor& floor, const FloorTable& table) {
  const int lastLevel = table.entries.back().level;
  for (int level = 0; level <= lastLevel; ++level) {
    std::vector<const Entry*> entries;
    bool hasKey = false;
    for (const Entry& entry : table.entries) {
      if (entry.level != level) continue;
      hasKey |= entry.IsKeyRoom();
      if (!entry.IsKeyRoom()) entries.push_back(&entry);
    }
    const Entry& last = *entries.back();
    // One comparison covers both mistakes: a level with another after it that has no key, and a
    // last level that has one.
    floor.Require(hasKey == (level < lastLevel), last.node, "every level but the last has a key");
    floor.Require(last.IsZone(), last.node, "a level's last entry is a money zone");
    for (const Entry* entry : entries) {
      // Entries that raise no completion are exempt, since they cannot be waited for in this way.
      floor.Require(entry == &last || !entry->RaisesCompletion() || last.WaitsFor(*entry), last.node,
                    "a level's last entry comes after all the others, and so after \"" + entry->id + "\"");
    }
  }
}

/// Plays the table through, and tests each entry against the floor as it is when the entry is offered.
class Rehearsal {
 public:
  Rehearsal(Floor& floor, const FloorTable& table) : floor_(floor), table_(table) {}
  // The rehearsal carves the floor's own navigation mesh, so what is still carved at the end is
  // put back.
  ~Rehearsal() {
    for (const auto& [obstacle, hole] : holes_) Navigation::Mesh().Uncarve(hole);
  }

  // Alternates between offering what has become ready and completing one offered entry, until
  // nothing is on offer. The first carving comes before the first Offer, because that already
  // tests paths. One order of play is tried, not all of them.
  void Run() {
    const std::vector<MedicineType>& known = floor_.The<MedicineManager>().m_MedicinePickUpPosition;
    const std::vector<MedicineType>& simple = floor_.The<MedicineManager>().m_SimpleDiseasies;
    registered_.insert(known.begin(), known.end());
    simple_.insert(simple.begin(), simple.end());
    CarveWhatStands();
    std::deque<const Entry*> onOffer;
    for (Offer(onOffer); !onOffer.empty(); Offer(onOffer)) {
      // The player could put anything off, but what needs nothing of him happens at once.
      auto next = std::ranges::find_if_not(onOffer, &Entry::RaisesCompletion);
      // When all that is on offer needs the player, the entry that has been waiting longest is
      // taken.
      if (next == onOffer.end()) next = onOffer.begin();
      // This refers to the entry in the table and not to the slot in the queue, so it outlives the
      // erase below.
      const Entry& entry = **next;
      onOffer.erase(next);
      Complete(entry);
    }
    // Whatever is not done now waits for something that cannot happen, such as two entries that
    // each come after the other.
    const auto stuck =
        std::ranges::find_if(table_.entries, [&](const Entry& entry) { return !done_.contains(&entry); });
    if (stuck != table_.entries.end()) floor_.Require(false, stuck->node, "this entry is never offered");
    floor_.Require(counter_ <= floor_.The<EmergencyCallEventManager>().m_MaxProgression, table_.entries.back().node,
                   fmt::format("the floor's `event.to` must be at least {}", counter_));
  }

 private:
  void Offer(std::deque<const Entry*>& onOffer) {
    constexpr float kTolerance = 0.6f;  // The doctor need only touch a pad.
    const Vec3 start = floor_.The<PlayerController>().object().Position();
    for (const Entry& entry : table_.entries) {
      // With nothing to wait for, this is true at once, so such entries are offered in the first
      // round.
      const bool ready = std::ranges::all_of(entry.after, [&](const Entry* needed) { return done_.contains(needed); });
      // An entry is marked as offered only once it is ready, because the insert is skipped before
      // that. The failed insert later keeps it from being offered twice.
      if (!ready || !offered_.insert(&entry).second) continue;
      onOffer.push_back(&entry);
      // An entry without a spot has nowhere to be walked to and passes.
      floor_.Require(!entry.spot || Navigation::Mesh().CanReach(start, *entry.spot, kTolerance), entry.node,
                     "this cannot be reached when it is offered");
      floor_.Require(!entry.node.Has("on") || IsThere(ReadObject(floor_, entry.node["on"])), entry.node,
                     "what this teaches is not there yet");
    }
  }

  // First brings the picture of the floor up to date, with the mesh last, and then runs the
  // checks, which all read that picture. A check moved above the updates would judge the floor as
  // it was before this entry.
  void Complete(const Entry& entry) {
    done_.insert(&entry);
    revealed_.insert(entry.reveals.begin(), entry.reveals.end());
    opened_.insert(entry.opens.begin(), entry.opens.end());
    if (entry.removes) removed_.insert(entry.removes);
    for (const Room* room : entry.opens) {
      for (const Room::Door& door : room->doors) {
        // A door goes only when the rooms on both sides are open. Between two locked rooms it
        // stands until the second of them opens. All rooms of this entry are in `opened_` before
        // the loop, so a door between two of them goes too.
        if (IsOpen(door.other_side)) removed_.insert(door.obstacle);
      }
    }
    CarveWhatStands();

    if (const auto* medicine = entry.object->Get<MedicineEntry>()) {
      const MedicineType type = medicine->m_IntriduceMedicineType;
      // Holds for introducing a medicine as well as for registering it. Only a registration goes
      // on to change the lists, and one for emergencies changes neither.
      floor_.Require(IsOnHand(type), entry.node, fmt::format("{} can be neither made nor taken yet", NameOf(type)));
      const auto* listing = entry.object->Get<AddToListMedicine>();
      if (listing && !listing->m_EmergencyMedicine) (listing->m_SimpleMedicine ? simple_ : registered_).insert(type);
    }
    // A hired worker counts as present from here on, which brings her into CheckNurses.
    if (const auto* zone = entry.object->Get<PurchaseZone>(); zone && zone->m_Worker) revealed_.insert(zone->m_Worker);
    CheckNewSpots(entry);
    CheckNewBeds(entry);
    CheckNewSlots(entry);
    CheckNurses(entry);
    Count(entry);
  }

  /// True the first time that it is asked of a thing in use.
  bool CameIntoUse(const Object& thing, const Object& within) {
    // The order of the two tests matters: a thing that is not usable yet is not recorded, so it is
    // asked about again after later entries.
    return IsUsable(within) && inUse_.insert(&thing).second;
  }

  /// What is built later is tested on the finished floor; here it is the doors that are still shut.
  void CheckNewSpots(const Entry& entry) {
    constexpr float kTolerance = 0.3f;
    const Vec3 start = floor_.The<PlayerController>().object().Position();
    for (const auto& [fixture, spot] : floor_.Spots()) {
      if (!CameIntoUse(*spot, fixture->root)) continue;
      floor_.Require(Navigation::Mesh().CanReach(start, spot->Position(), kTolerance), entry.node,
                     spot->Path() + " is in use after this, and cannot be reached yet");
    }
  }

  void CheckNewBeds(const Entry& entry) {
    for (const EmptyBed* bed : beds_) {
      if (!CameIntoUse(bed->object(), bed->object())) continue;
      // Only the first recipe is tested. Prescribable treats that one as the fallback, which needs
      // no registered medicine.
      for (const MedicineRequirement& line : bed->m_Recept->m_PacientTreatmentRecept.front().m_Medicine) {
        floor_.Require(IsOnHand(line.m_MedicineType), entry.node,
                       fmt::format("a bed's first recipe needs {} from here on", NameOf(line.m_MedicineType)));
      }
    }
  }

  void CheckNewSlots(const Entry& entry) {
    for (const DiagnozeEmptyArea* slot : slots_) {
      if (!CameIntoUse(slot->object(), slot->object())) continue;
      for (const AmbulanceCarManager* service : floor_.All<AmbulanceCarManager>()) {
        // Only the first medicine on the list for this stretcher type has to be available.
        const MedicineType first = service->ReturnNeededMedicineList(slot->m_MedicalStretcherType).front();
        floor_.Require(IsOnHand(first) || ComesWithLesson(first), entry.node,
                       fmt::format("a first-aid slot needs {} from here on", NameOf(first)));
      }
    }
  }

  // Looks inside the object that an emergency lesson unlocks, so that object must contain a
  // pick-up spot.
  bool ComesWithLesson(MedicineType type) const {
    return std::ranges::any_of(floor_.All<EmergencyTutorialManager>(), [type](const EmergencyTutorialManager* lesson) {
      return lesson->m_UnlockObject->GetInChildren<MedicinePickUpPosition>()->ReturnType() == type;
    });
  }

  /// A nurse takes each medicine from a shelf of her own, and the waitress from a counter. While she has none of one
  /// that her patients may ask for, the doctor must carry it to each of them himself, so the shelf or counter must be
  /// there or for sale by then.
  void CheckNurses(const Entry& entry) {
    for (const AiNurseWorkerController* nurse : floor_.All<AiNurseWorkerController>()) {
      // A nurse may be a part of something larger, so presence is judged by her topmost parent.
      // The sources below are judged in the same way.
      if (!IsUsable(RootOf(nurse->object()))) continue;
      const auto* waitress = dynamic_cast<const AiWaitressWorkerController*>(nurse);
      for (const MedicineType medicine : Prescribable(*nurse)) {
        const auto there = [&](const Component& source, MedicineType kind) {
          const Object& fixture = RootOf(source.object());
          // A source that is for sale is enough, since the player can then buy it.
          return kind == medicine && (IsUsable(fixture) || IsForSale(fixture));
        };
        const bool served =
            waitress ? std::ranges::any_of(waitress->m_CounterOutputs,
                                           [&](const MedicinePickUpPosition* counter) {
                                             return there(*counter, counter->ReturnType());
                                           })
                     : std::ranges::any_of(nurse->m_MedicineStackHolderList, [&](const MedicineStackHolder* shelf) {
                         return there(*shelf, shelf->ReturnMedicineType());
                       });
        if (served) continue;
        // The same lack would turn up again after each later entry, so a nurse and medicine are
        // reported together just once, at the entry that first brings it about.
        if (!blamedNurses_.insert({nurse, medicine}).second) continue;
        floor_.Require(false, entry.node,
                       waitress
                           ? fmt::format("a waitress's customers may order {} after this, and no counter of it in "
                                         "her list is there or for sale",
                                         NameOf(medicine))
                           : fmt::format("a nurse's patients may be prescribed {} after this, and no shelf of it in "
                                         "her list is there or for sale",
                                         NameOf(medicine)));
      }
    }
  }

  // For sale means offered, not yet done, and listed directly among what the entry reveals; a part
  // inside a revealed object does not match.
  bool IsForSale(const Object& thing) const {
    return std::ranges::any_of(offered_, [&](const Entry* entry) {
      return !done_.contains(entry) && std::ranges::find(entry->reveals, &thing) != entry->reveals.end();
    });
  }

  /// What may be prescribed now at the places of hers that are in use: the fallback of each table, and whatever
  /// needs only medicines that are registered.
  std::set<MedicineType> Prescribable(const AiNurseWorkerController& nurse) const {
    const auto inUse = [this](const Treatment& place) { return IsUsable(RootOf(place.object())); };
    std::set<MedicineType> prescribable;
    for (const Recept* table : TablesOf(floor_, nurse, inUse)) {
      for (const PacientTreatmentRecept& recipe : table->m_PacientTreatmentRecept) {
        const auto registered = [&](const MedicineRequirement& line) {
          return line.m_MedicineNeeded <= 0 || registered_.contains(line.m_MedicineType);
        };
        // The fallback is recognised by its address as the first recipe of the table. With a first
        // recipe of pills and a second of syrup, the result is pills alone until syrup is
        // registered, and both after that.
        const bool fallback = &recipe == &table->m_PacientTreatmentRecept.front();
        if (!fallback && !std::ranges::all_of(recipe.m_Medicine, registered)) continue;
        for (const MedicineRequirement& line : recipe.m_Medicine) prescribable.insert(line.m_MedicineType);
      }
    }
    return prescribable;
  }

  void Count(const Entry& entry) {
    const bool first = floor_.Number() == 1;
    const bool needsPatients = entry.price > 0 || entry.tag == ProgressionTags::Tutorial;
    // The counter is read before this entry's own raise. It starts at 1, so four raises bring it
    // to 5. The exchange gives false the first time and true afterwards, so only the first entry
    // that comes too early is reported.
    floor_.Require(!first || !needsPatients || counter_ >= kFirstPatientAt || std::exchange(blamedOpening_, true),
                   entry.node, "patients come only after four unlocks, so four free ones come first");
    if (!entry.RaisesCounter()) return;
    ++counter_;
    if (!first) return;
    // Tested only at the moment when the counter reaches the value, against what this entry has
    // just made available.
    floor_.Require(counter_ != kFirstPatientAt || IsOnHand(MedicineType::Pill), entry.node,
                   "patients come after this unlock, so pills must be on hand");
    const bool listed = registered_.contains(MedicineType::Syrup) && simple_.contains(MedicineType::Syrup);
    // Starting from 1, the counter reaches 18 with the seventeenth raise.
    floor_.Require(counter_ != kMostlySyrupAt || (IsOnHand(MedicineType::Syrup) && listed), entry.node,
                   "most patients need syrup after this unlock, so it must be on hand and registered in both lists");
  }

  void CarveWhatStands() {
    for (const NavObstacle* obstacle : obstacles_) {
      const bool stands = obstacle->IsEnabled() && IsThere(obstacle->object());
      // Skips obstacles whose state has not changed: standing and already carved, or gone and not
      // carved. Only the differences touch the mesh.
      if (stands == holes_.contains(obstacle)) continue;
      if (stands) {
        holes_[obstacle] = Navigation::Mesh().Carve(obstacle->WorldFootprint());
      } else {
        // Takes the record out of the map and yields its handle in one step, so the hole is filled
        // once.
        Navigation::Mesh().Uncarve(holes_.extract(obstacle).mapped());
      }
    }
  }

  // No room at all counts as open, and so does a room without a lock.
  bool IsOpen(const Room* room) const { return !room || !room->IsLocked() || opened_.contains(room); }

  bool IsThere(const Object& object) const {
    // Removal outweighs all else. Otherwise an object must be active itself or revealed by an
    // entry, and the same must hold for each parent up to the top, so a part of a hidden fixture
    // is not there.
    if (removed_.contains(&object) || !(object.IsActiveSelf() || revealed_.contains(&object))) return false;
    return !object.Parent() || IsThere(*object.Parent());
  }

  bool IsUsable(const Object& object) const { return IsThere(object) && IsOpen(floor_.RoomAt(object.Position())); }

  // Asks whether a medicine can be had now: from a usable machine whose ingredients are on hand by
  // this same test, from a usable pick-up spot, or from a usable shelf that starts full.
  bool IsOnHand(MedicineType type) const {
    const auto supplied = [&](const IgridiantNeeded& need) { return IsOnHand(need.m_IngridiantType); };
    for (const MachineLine* line : floor_.All<MachineLine>()) {
      if (!IsUsable(line->object())) continue;
      // A machine with two products makes each from a recipe of its own, in the same order.
      const std::vector<const std::vector<IgridiantNeeded>*> recipes = line->machine->Recipes();
      // The first recipe belongs to the main output and the second to otherOutputs[0]. With one
      // other output, i runs through 0 and 1, and further recipes are left out.
      for (size_t i = 0; i < recipes.size() && i <= line->otherOutputs.size(); ++i) {
        const MedicinePickUpPosition& output = i == 0 ? *line->output : *line->otherOutputs[i - 1];
        if (output.ReturnType() == type && std::ranges::all_of(*recipes[i], supplied)) return true;
      }
    }
    const auto stand = [&](const MedicinePickUpPosition* at) {
      return at->ReturnType() == type && IsUsable(at->object());
    };
    const auto shelf = [&](const MedicineStackHolder* at) {
      // A shelf that starts empty yields nothing by itself and does not count as a source.
      return at->m_StartsFull && at->ReturnMedicineType() == type && IsUsable(at->object());
    };
    return std::ranges::any_of(floor_.All<MedicinePickUpPosition>(), stand) ||
           std::ranges::any_of(floor_.All<MedicineStackHolder>(), shelf);
  }

  Floor& floor_;
  const FloorTable& table_;
  // Members are initialised in the order in which they are declared, so `floor_` must stay above
  // the lists and the counter that are read from it.
  const std::vector<NavObstacle*> obstacles_ = floor_.All<NavObstacle>();
  const std::vector<EmptyBed*> beds_ = floor_.All<EmptyBed>();
  const std::vector<DiagnozeEmptyArea*> slots_ = floor_.All<DiagnozeEmptyArea>();
  // Holds the handle of each obstacle that is carved at present; an obstacle that is missing here
  // has no hole in the mesh.
  std::map<const NavObstacle*, int> holes_;
  std::set<const Entry*> offered_, done_;
  // These sets lie over the real floor: the rehearsal records here what play would show or remove,
  // and leaves the objects themselves as they are.
  std::set<const Object*> revealed_, removed_, inUse_;
  std::set<const Room*> opened_;
  std::set<MedicineType> registered_, simple_;
  std::set<std::pair<const AiNurseWorkerController*, MedicineType>> blamedNurses_;
  int counter_ = CounterAtStart(floor_.Number());
  bool blamedOpening_ = false;
};

}  // namespace

// A floor without entries passes untested, and the checks below count on that, since they read the
// table's last entry. The rehearsal comes last, after the simpler rules on prices, order and level
// ends.
void CheckProgression(Floor& floor) {
  const FloorTable& table = floor.The<FloorTable>();
  if (table.entries.empty()) return;
  CheckPrices(floor, table);
  CheckOrder(floor, table);
  CheckLevelEnds(floor, table);
  Rehearsal(floor, table).Run();
}

}  // namespace bedside
