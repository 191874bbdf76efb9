/*
 * Turns a floor's `levels` into the list of unlocks that the game works through, and adds the
 * progression manager, the star bar and the help button. Each line of content becomes an Entry,
 * and the first key of the line picks the function that builds its object. Once all lines are
 * read, the entries are linked to what they wait for and copied as labels into
 * GameProgressionManager. Ids are given by position in the table, and CheckPrices counts them
 * again in the same way, so the two must stay in step. CounterRaisesIn reads a file without
 * building anything, to learn how far another floor moves the unlock counter.
 */
#include "world/progression/progression.h"

#include "game/emergency/emergency_tutorial.h"
#include "game/foundation/game_manager.h"
#include "game/guidance/help_button.h"
#include "game/guidance/need_sources.h"
#include "game/guidance/purchase_guide.h"
#include "game/progression/area_lock.h"
#include "game/progression/medicine_entries.h"
#include "game/progression/progression_manager.h"
#include "game/progression/purchase_zone.h"
#include "game/progression/star_bar.h"
#include "game/progression/star_flight.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/progression/entry.h"
#include "world/screens/hud.h"

namespace bedside {
namespace {

// GameManager must already be on the floor, since it is handed the new manager here. The guide and
// the NeedPadsClear sit on the manager's own object.
void AddManager(Floor& floor) {
  auto& manager = floor.AddManager<GameProgressionManager>();
  manager.m_FloorIndex = floor.Number();
  floor.MakeSaved(manager.object(), manager.object().name);
  floor.The<GameManager>().m_GameProgressionManager = &manager;
  manager.object().Add<PurchaseGuide>().m_Progression = &manager;
  manager.object().Add<NeedPadsClear>();
}

void AddStarBar(Floor& floor) {
  constexpr Vec2 kStarSize{62, 62};
  Hud& hud = floor.The<Hud>();
  ui::Widget& body = ui::Add(hud.canvas, "Star bar", Hud::kStarBar);
  body.keeps_labels_out = true;
  const ui::Bar bar = ui::AddBar(body, ui::Fill(18, 3, 0, 3), ui::kSun);
  bar.fill->Place(ui::Fill(16, 3, 3, 3));
  bar.text->Place(ui::Fill(28, 0, 6, 0));
  ui::Image& star = ui::AddIcon(body, ui::Left({-12, 2}, kStarSize), ui::kStarIcon);

  auto& progress = body.object().Add<LevelProgressionBar>();
  progress.m_Slider = bar.fill;
  progress.m_StarCountText = bar.text;
  progress.m_StarObject = &star.object();
  progress.m_LevelText = &ui::AddText(star, ui::Center({0, -2}, {36, 32}), "", ui::kLabel.Sized(24));

  Object& icons = ui::Add(hud.flyingIcons, "Stars").object();
  auto& flight = icons.Add<StartUiSpawner>();
  // The landing takes the star's own placement within the bar, so that flying stars end where the
  // star is drawn.
  flight.m_MovePosition = &ui::Add(body, "Landing", star.placement()).object();
  // The pool keeps this factory after the function has returned, so it captures by value. Its
  // stars have the size of the one in the bar.
  flight.pool = &icons.Add<StartUIPooler>([=](Object& parent) -> Object& {
    return ui::AddIcon(parent, ui::Center({0, 0}, kStarSize), ui::kStarIcon).object();
  });
}

void AddHelpButton(Floor& floor) {
  Hud& hud = floor.The<Hud>();
  ui::Button& button = ui::AddIconButton(hud.left, "Help", ui::Center({0, 0}, ui::kIconButtonSize),
                                         ui::Sprite::Symbol("search"), ui::kTeal);
  // Starts hidden. Both components below go on the HUD's object and not on the button's, so hiding
  // the button does not deactivate them.
  button.SetActive(false);
  hud.object().Add<HelpButtonHolder>().m_HelpButton = &button.object();
  // The HelpButton component is created once, while the handler is being made, and not at each
  // click.
  button.on_click.Add([&help = hud.object().Add<HelpButton>()] { help.ActivateHelpButton(); });
}

// Shared by `register` and `introduce`. The object is named after the verb and the id, so
// `register: syrup` without an `id` gives "register syrup". No spot is set, so the rehearsal asks
// for no path to such an entry.
template <class T>
T& AddMedicineEntry(Entry& entry, ProgressionTags tag) {
  entry.object = &Object::Create(entry.subject.Key() + " " + entry.id);
  entry.tag = tag;
  T& medicine = entry.object->Add<T>();
  medicine.m_IntriduceMedicineType = ReadMedicineType(entry.subject);
  return medicine;
}

void BuildRegistration(Floor&, Entry& entry) {
  entry.node.CheckKeys({"register", "list", "id", "after"});
  auto& registration = AddMedicineEntry<AddToListMedicine>(entry, ProgressionTags::MedicineAddToList);
  static constexpr std::string_view kLists[] = {"unlocked", "simple", "emergency"};
  const std::string_view list = kLists[entry.node["list"].AsIndex(kLists)];
  // "unlocked" is the case in which both flags stay false.
  registration.m_SimpleMedicine = list == "simple";
  registration.m_EmergencyMedicine = list == "emergency";
}

void BuildIntroduction(Floor&, Entry& entry) {
  entry.node.CheckKeys({"introduce", "as", "id", "after"});
  auto& introduction = AddMedicineEntry<IntriduceNewMedicine>(entry, ProgressionTags::MedicineIntriduce);
  static constexpr std::string_view kKinds[] = {"medicine", "emergency", "patient"};
  // Without `as` the index is 0, which is "medicine" and leaves both flags false.
  const std::string_view kind = kKinds[entry.node.Has("as") ? entry.node["as"].AsIndex(kKinds) : 0];
  introduction.m_IsEmergencyMedicine = kind == "emergency";
  introduction.m_IntriduceNewPatient = kind == "patient";
}

/// For a fixture that is an IUnlock by itself.
template <ProgressionTags tag>
void LinkFixture(Floor& floor, Entry& entry) {
  // One function serves both `offer` and `await`, so the permitted verb is whichever key the line
  // began with.
  entry.node.CheckKeys({entry.subject.Key(), "id", "after"});
  // Nothing is created: the entry takes over the object of a fixture that is already built. The
  // cast goes across from the interface to Component and throws if the fixture is none.
  entry.object = &dynamic_cast<Component&>(floor.Link<IUnlock>(entry.subject)).object();
  entry.tag = tag;
  if (const auto* lesson = entry.object->Get<EmergencyTutorialManager>()) entry.reveals = {lesson->m_UnlockObject};
}

using Builder = void (*)(Floor&, Entry&);

// The result is also compared with BuildZone, BuildRubbish and BuildBox to tell what sort of entry
// a line is. A zone verb that was given a wrapper function here would no longer count as a zone in
// ReadLevel or raise the counter in CounterRaisesIn.
Builder BuilderOf(const ContentNode& subject) {
  static const std::map<std::string, Builder> kVerbs = {
      {"buy", BuildZone},
      {"hire", BuildZone},
      {"upgrade", BuildZone},
      {"remove", BuildZone},
      {"expand", BuildZone},
      {"sweep", BuildRubbish},
      {"unbox", BuildBox},
      {"teach", BuildLesson},
      {"register", BuildRegistration},
      {"introduce", BuildIntroduction},
      {"offer", LinkFixture<ProgressionTags::RewardBag>},
      {"await", LinkFixture<ProgressionTags::Tutorial>},
  };
  const auto verb = kVerbs.find(subject.Key());
  if (verb == kVerbs.end()) subject.Fail("an entry cannot begin with \"" + subject.Key() + "\"");
  return verb->second;
}

// Lives only while the table is built; what it fills is the FloorTable that its constructor adds
// to the floor.
class TableBuilder {
 public:
  explicit TableBuilder(Floor& floor) : floor_(floor), table_(floor.AddManager<FloorTable>()) {}

  // The order is fixed: names in `after` can refer to lines further down, so linking waits until
  // all levels are read, and the labels copy the finished links.
  void Build() {
    const std::vector<ContentNode> levels = floor_.File()["levels"].Items();
    for (int level = 0; level < std::ssize(levels); ++level) ReadLevel(levels[level], level);
    LinkPrerequisites();
    for (const Entry& zone : table_.gemZones) OfferWithItsEntry(zone);

    std::vector<ProgressionLevels>& result = floor_.The<GameProgressionManager>().m_ProgressionLevels;
    result.resize(levels.size());
    int id = floor_.Number() * GameProgressionManager::kIdsPerFloor;
    for (const Entry& entry : table_.entries) {
      // A key room goes into the level's list of areas and uses up no id.
      if (entry.IsKeyRoom()) {
        result[entry.level].m_AreaUnlockList.push_back({ItemOf(entry), entry.object->Get<AreaLock>()});
        continue;
      }
      // The id is raised before use, so the first entry that is no key room gets the floor's base
      // plus 1. Inserting an entry shifts the ids of all that follow it on the floor.
      ProgressLabel label{entry.tag, ItemOf(entry), entry.price, ++id, {}};
      for (const Entry* needed : entry.after) label.m_NeedToBeUnlocked.push_back(ItemOf(*needed));
      result[entry.level].m_ProgressionLabel.push_back(std::move(label));
    }
    if (!result.empty()) result.back().m_LastLevel = true;
  }

 private:
  static UnlockableItem* ItemOf(const Entry& entry) { return entry.object->Get<UnlockableItem>(); }

  // The first key of the line is the verb, so the order of keys in the content matters. The
  // default id is the first value under that verb; for `teach: take` with `item: pill` it becomes
  // "take pill", which keeps lessons of one kind apart. An explicit `id` overrides both.
  static Entry ReadLine(const ContentNode& line, int level) {
    const std::vector<ContentNode> members = line.Members();
    if (members.empty() || OneOrMany(members[0]).empty()) line.Fail("this entry is empty");
    std::string id = OneOrMany(members[0])[0].As<std::string>();
    if (members[0].Key() == "teach" && line.Has("item")) id += " " + line["item"].As<std::string>();
    return {.node = line, .subject = members[0], .id = line["id"].Or(id), .level = level};
  }

  void AddEntry(Entry read, Builder build) {
    Entry& entry = table_.entries.emplace_back(std::move(read));
    // The builder works on the entry stored in the table and must set its `object`, since the next
    // line adds the UnlockableItem to it. The two flags are read afterwards, when the entry is
    // complete.
    build(floor_, entry);
    auto& item = entry.object->Add<UnlockableItem>();
    item.m_GiveStars = entry.IsZone();
    item.m_DebugCountIncrease = entry.RaisesCounter();
  }

  void ReadLevel(const ContentNode& node, int level) {
    node.CheckKeys({"entries", "gem_zones", "key"});
    if (node["entries"].Items().empty()) node.Fail("a level needs entries");
    for (const ContentNode& line : node["entries"].Items()) {
      if (line.Has("gems")) line.Fail("a gem zone belongs under `gem_zones`");
      const Entry entry = ReadLine(line, level);
      AddEntry(entry, BuilderOf(entry.subject));
    }
    // The key is added after the level's entries wherever it stands in the file, and
    // LinkPrerequisites depends on that order.
    if (node.Has("key")) AddEntry(ReadLine(node["key"], level), BuildKeyRoom);
    for (const ContentNode& line : node["gem_zones"].Items()) {
      // Gem zones are kept in a list of their own and bypass AddEntry, so they get no
      // UnlockableItem, no id and no label.
      Entry& zone = table_.gemZones.emplace_back(ReadLine(line, level));
      if (!line.Has("gems") || BuilderOf(zone.subject) != BuildZone) line.Fail("a gem zone is a zone with `gems`");
      BuildZone(floor_, zone);
    }
  }

  /// Every entry waits for the key room before its level, and by default for the last entry that raises a completion.
  void LinkPrerequisites() {
    // Take the entries A and B, the key K and then C, where all raise a completion and none has
    // `after`. B waits for A, K for B, and C for K alone, because `previous` is cleared at the
    // key.
    const Entry *gate = nullptr, *previous = nullptr;
    for (Entry& entry : table_.entries) {
      if (entry.IsKeyRoom()) {
        if (previous) entry.after = {previous};
        gate = &entry;
        previous = nullptr;
        continue;
      }
      for (const ContentNode& id : OneOrMany(entry.node["after"])) entry.after.push_back(&table_.Named(id));
      // An `after` in the content replaces the default link but not the gate. Even an empty list
      // counts as present, so such an entry waits for the gate alone.
      if (!entry.node.Has("after") && previous) entry.after.push_back(previous);
      if (gate) entry.after.push_back(gate);
      // An entry that raises no completion is passed over, and the one after it waits for the same
      // predecessor as it did.
      if (entry.RaisesCompletion()) previous = &entry;
    }
  }

  // A gem zone is not linked as a prerequisite. The activation event of the money zone named in
  // its `after` offers it directly.
  void OfferWithItsEntry(const Entry& entry) const {
    auto* opener = table_.Named(entry.node["after"]).object->Get<PurchareArea>();
    if (!opener) entry.node["after"].Fail("a gem zone comes after a money zone");
    PurchareGemArea& zone = *entry.object->Get<PurchareGemArea>();
    zone.m_Cost = entry.price;
    opener->m_ActivationEvent.Add([&zone] { zone.ActivatePurchare(); });
  }

  Floor& floor_;
  FloorTable& table_;
};

}  // namespace

int CounterRaisesIn(const ContentNode& file) {
  int raises = 0;
  for (const ContentNode& level : file["levels"].Items()) {
    for (const ContentNode& line : level["entries"].Items()) {
      const std::vector<ContentNode> members = line.Members();
      if (members.empty()) continue;
      const Builder build = BuilderOf(members[0]);
      // Adds 1 for a line that builds a zone, rubbish or a box: `buy`, `teach` and `sweep`
      // together give 2. Keys and gem zones lie outside `entries` and are not counted.
      raises += build == BuildZone || build == BuildRubbish || build == BuildBox;
    }
  }
  return raises;
}

void RegisterProgression(Catalog& catalog) {
  // These run as managers, and AddManager has to be among them because TableBuilder looks up the
  // GameProgressionManager that it adds.
  catalog.managers.insert(catalog.managers.end(), {AddManager, AddStarBar, AddHelpButton});
  // Lessons follow the links between fixtures, so those come first.
  catalog.sections.push_back({"levels", [](Floor& floor) { floor.Later([&floor] { TableBuilder(floor).Build(); }); }});
  catalog.rules.push_back(CheckProgression);
}

}  // namespace bedside
