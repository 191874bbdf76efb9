/*
 * Builds patients in code from tables/patients.yaml and checks that a finished floor suits them.
 * The pool's builders call BuildPatient, which puts the walker on a new inactive object first and
 * then adds looks, prescription, smile and baby, several of which read the model and animator that
 * are already there. The table is loaded once and shared by the builders, the price lookups and
 * the rules. RegisterPatients hands the catalog one function that adds the managers and three
 * rules that take the floor and report a misfit against the fixture or table row behind it.
 */
#include "world/prefabs/patients.h"

#include <fmt/format.h>

#include <map>

#include "engine/animation/animator.h"
#include "engine/core/content_path.h"
#include "engine/model/model.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/theme.h"
#include "game/effects/born_child.h"
#include "game/emergency/first_aid.h"
#include "game/foundation/upgrade_controller.h"
#include "game/patients/ai_mover.h"
#include "game/patients/patient.h"
#include "game/patients/patient_animation_events.h"
#include "game/patients/patient_pool.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/office.h"
#include "game/rooms/reception.h"
#include "game/rooms/toilet.h"
#include "game/rooms/treatment.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"

namespace bedside {

namespace {

// The price bubble and the smile both hang at this height, so they share one place above the
// patient.
constexpr float kOverHead = 1.85f;
// This must match the event's name in the clips letter for letter, odd spelling included, because
// CheckSpots finds the event by this string.
constexpr const char* kEndEvent = "StartAnotherActivitieAnimationEvent";
/// An illness row's gait that leaves the patient's clips as they are.
constexpr const char* kKeptGait = "none";

// The table loads on the first call and then stays for the life of the program, so nodes and
// references taken from it remain valid.
const ContentNode& Table() {
  static const ContentNode table = ContentNode::Load(ContentPath("tables/patients.yaml"));
  return table;
}

/// Looks that use the same prop share it.
Object& PropOf(Object& patient, const std::string& model) {
  // The model's name doubles as the child's name. If two illness rows list the same prop, the
  // second finds the child made for the first, and both looks point at one object.
  if (Object* made = patient.FindChild(model)) return *made;
  Object& prop = patient.AddChild(model);
  prop.Add<Model>(model).FollowBone(patient.Get<Model>(), Table()["props"][model].As<std::string>());
  prop.SetActive(false);
  return prop;
}

// Makes one look per illness row, in the table's order. The patient must already carry its Model
// and Animator, since both are fetched from it here.
PacientSkinChange& AddLooks(Object& patient, const std::string& model, SkinType skin) {
  auto& looks = patient.Add<PacientSkinChange>();
  looks.m_SkinnedMeshRenderer = patient.Get<Model>();
  looks.m_Animator = patient.Get<Animator>();
  looks.m_Particals = &AddParticles(patient, "puff", {0, 0.5f, 0});
  for (const ContentNode& row : Table()["illnesses"].Items()) {
    row.CheckKeys({"medicine", "hard", "props", "gait", "arrives_as"});
    PacientDesease& look = looks.m_PacientDeseases.emplace_back();
    look.m_MedicineNeeded = ReadMedicineType(row["medicine"]);
    look.m_DeseasesType = row["hard"].Or(false) ? DeseasesType::Hard : DeseasesType::Simple;
    look.m_SkinType = skin;
    look.m_MeshDesease = FindModel(model + "_ill");
    if (const ContentNode dressed = row["arrives_as"]) {
      // Only those with clothes for it change: a child keeps its own on its parent's errand.
      const std::string own = model + "_" + dressed.As<std::string>();
      // A row that arrives as "coat" makes a model "man" look for "man_coat". Without such a model
      // the mesh is null, which replaces the "_ill" mesh set above.
      look.m_MeshDesease = HasModel(own) ? FindModel(own) : nullptr;
    }
    look.m_MeshAfterDiagnozeArea = FindModel(model + "_gown");
    look.m_MeshHealty = FindModel(model);
    for (const ContentNode& prop : row["props"].Items())
      look.Objects.push_back(&PropOf(patient, prop.As<std::string>()));
    const std::string gait = row["gait"].Or("patient_ill");
    // Leaving here keeps both override pointers unset, the healthy one too. Whatever a row needs
    // regardless of its gait has to be filled in above this line.
    if (gait == kKeptGait) continue;
    look.m_AnimationOverrideControllerDesease = FindOverrides(gait);
    look.m_AnimationOverrideControllerAfterDiagnoze = FindOverrides("patient_healthy");
  }
  return looks;
}

// The price list is filled from the same rows that CheckValueCards compares with the upgrade
// cards, so a patient's starting prices are the checked ones. A key that names no item ends in
// MedicineOfKey's failure.
PacientRecept& AddPrescription(Object& patient) {
  auto& prescription = patient.Add<PacientRecept>();
  prescription.m_LabelPosition = &patient.AddChild("Bubble", kUp * kOverHead);
  prescription.m_Animator = patient.Get<Animator>();
  for (const ContentNode& price : Table()["prices"].Members()) {
    prescription.m_MedicineCosts.push_back({MedicineOfKey(price), price.As<int>()});
  }
  return prescription;
}

AiPatientSmiles& AddSmiles(Object& patient) {
  auto& smiles = patient.Add<AiPatientSmiles>();
  for (const ContentNode& emoji : Table()["smiles"].Items()) {
    smiles.m_Sprites.push_back(ui::Sprite::Emoji(emoji.As<std::string>()));
  }
  ui::Canvas& canvas = ui::AddWorldCanvas(patient.AddChild("Smile", kUp * kOverHead));
  // The icon starts with the first sprite, so the sprites must be loaded before it is made and the
  // table has to list at least one smile.
  smiles.m_SmileObject = &ui::AddIcon(canvas, ui::Center({0, 16}, {40, 40}), smiles.m_Sprites.front());
  smiles.m_SmileObject->SetActive(false);
  return smiles;
}

/// The newborn that a mother carries home, in its blanket and her skin; hidden until then.
ActivateChildObject& AddBabyInArms(Object& patient) {
  constexpr Vec3 kInArms{0, 0.72f, 0.3f};
  auto& baby = patient.Add<ActivateChildObject>();
  baby.m_ChildObject = &patient.AddChild("Baby", kInArms);
  baby.m_ChildMeshRender = &baby.m_ChildObject->Add<Model>(ModelNameOf(MedicineType::BlanketChild));
  baby.m_ChildObject->SetActive(false);
  // Four bundles in three skins give twelve entries. The white skin has an empty suffix and so
  // uses the bundle's plain model name, while the others need a model ending in "_asian" or
  // "_black" for each bundle.
  for (const MedicineType bundle : {MedicineType::BlanketChild, MedicineType::BlanketChildB,
                                    MedicineType::BlanketChildC, MedicineType::BlanketChildD}) {
    for (const auto& [skin, suffix] :
         {std::pair{SkinType::White, ""}, std::pair{SkinType::Asian, "_asian"}, std::pair{SkinType::Black, "_black"}}) {
      baby.m_ChildObjects.push_back({skin, bundle, ModelNameOf(bundle) + suffix});
    }
  }
  return baby;
}

void AddManagers(Floor& floor) {
  auto& pool = floor.AddManager<AiPatientCharacterSpawner>();
  for (const ContentNode& person : Table()["people"].Members()) {
    // The key is copied into the lambda because the pool calls it after this loop has ended. The
    // loop covers "people" alone, so the models under "children" do not join the pool.
    pool.m_AiPatientController.push_back([model = person.Key()]() -> auto& { return BuildPatient(model); });
  }
  floor.AddManager<AiPatientActivitiesManager>();
  floor.AddManager<AiPatientAdditionalActivities>();
  floor.AddManager<CleaningSpotManager>();
  floor.AddManager<PatientBedManager>();
}

// Plays "end" on a throwaway animator with the spot's overrides applied. The clip examined is
// therefore the one a patient would really get there, whether replaced or not.
bool EndsWithItsEvent(const OverrideSet* animations) {
  Animator probe("patient");
  probe.SetOverrides(animations);
  probe.Play("end");
  return probe.CurrentClip().EventTime(kEndEvent).has_value();
}

/// A value card replaces the price, so one that starts anywhere else would make the first pick jump or even lower it.
void CheckValueCards(Floor& floor) {
  static const ContentNode firstAids = ContentNode::Load(ContentPath("tables/first_aid.yaml"));
  const auto check = [&floor](MedicineType medicine, const ContentNode& price) {
    for (const auto& card : floor.The<UpgradeController>().upgradesDatabase.upgradesDatabase) {
      if (card.upgradeType != UpgradesDatabase::UpgradeType::INCREASE_MEDICINE_VALUE) continue;
      // Cards for other items pass at once. For the item itself the match is exact: a price of 5
      // needs a card that starts from 5, and 5.5 is refused.
      floor.Require(card.upgradeMedicineType != medicine || card.initialValue == price.As<float>(), price,
                    card.upgradeLabel + " starts from this price");
    }
  };
  for (const ContentNode& price : Table()["prices"].Members()) check(MedicineOfKey(price), price);
  for (const ContentNode& row : firstAids.Items()) check(ReadMedicineType(row["medicine"]), row["pay"]);
}

/// The most that one item can ever be worth, once every value card for it has been drawn.
int DearestPrice(Floor& floor, MedicineType medicine, int price) {
  // Takes the highest card and does not add cards up: a price of 10 with cards that end at 15 and
  // 20 gives 20. The cast drops fractions, so 7.9 counts as 7, and a card that ends below the
  // price changes nothing.
  for (const auto& card : floor.The<UpgradeController>().upgradesDatabase.upgradesDatabase) {
    if (card.upgradeType != UpgradesDatabase::UpgradeType::INCREASE_MEDICINE_VALUE) continue;
    if (card.upgradeMedicineType != medicine) continue;
    price = std::max(price, static_cast<int>(card.GetAppliedValueForLevel(card.maxLevel)));
  }
  return price;
}

// Adds up each recipe and keeps the dearest. With top prices of 5 and 8, two of the first and one
// of the second cost 18; beside a recipe of 12 the answer is 18. An empty table gives 0.
int DearestPrescription(Floor& floor, const Recept& table) {
  int dearest = 0;
  for (const PacientTreatmentRecept& recipe : table.m_PacientTreatmentRecept) {
    int cost = 0;
    for (const MedicineRequirement& line : recipe.m_Medicine) {
      // An item without a price counts as 0 here, though a value card for it can still raise that.
      const int price = Table()["prices"][NameOf(line.m_MedicineType)].Or(0);
      cost += DearestPrice(floor, line.m_MedicineType, price) * std::max(line.m_MedicineNeeded, 0);
    }
    dearest = std::max(dearest, cost);
  }
  return dearest;
}

/// The office prescribes for its own places; a bed has a table of its own.
const Recept* TableOf(Floor& floor, const Treatment& place) {
  // An office's list is searched by address, so it must hold this very place. Otherwise the
  // nearest table on the place or its parents is used, and the result may be null, which
  // CheckPiles has to handle.
  for (const DoctorDiagnozeManager* office : floor.All<DoctorDiagnozeManager>()) {
    if (std::ranges::find(office->m_PacientTreamentList, &place) != office->m_PacientTreamentList.end()) {
      return office->m_Recep;
    }
  }
  return place.object().GetInParents<Recept>();
}

/// Past its limit a pile takes payments only for show. Between two of the doctor's visits each place that pays onto
/// it may have served a patient, at the dearest that the place can charge.
void CheckPiles(Floor& floor) {
  // Entries begin at 0 and are added to, so several places that share one pile have their payments
  // summed. A place without a pile or a table adds nothing.
  std::map<const ClientPayMoney*, int> owed;
  for (const Treatment* place : floor.All<Treatment>()) {
    const Recept* table = TableOf(floor, *place);
    if (place->m_CostumerTips && table) owed[place->m_CostumerTips] += DearestPrescription(floor, *table);
  }
  for (const ReceptionDeskManager* desk : floor.All<ReceptionDeskManager>()) {
    owed[desk->m_ClientPayMoney] += ReceptionDeskManager::kBillsPerVisitor * desk->m_Cost;
  }
  for (const Toilet* toilet : floor.All<Toilet>()) owed[toilet->m_ClientPayMoney] += Toilet::kBillsPerUse;
  for (const DiagnozeArea* area : floor.All<DiagnozeArea>()) {
    int dearest = 0;
    // One patient pays for a single item here, so the dearest item is taken and not the sum of
    // them.
    for (const auto& [medicine, price] : area->m_MedicineCosts) {
      dearest = std::max(dearest, DearestPrice(floor, medicine, price));
    }
    owed[area->m_ClientPayMoney] += dearest;
  }

  for (const Fixture& fixture : floor.Fixtures()) {
    for (const ClientPayMoney* pile : fixture.root.GetAllInChildren<ClientPayMoney>()) {
      // The limit must be strictly higher: a room that can owe 40 needs at least 41. A pile that
      // nobody pays onto reads as 0 and so still needs a limit above 0.
      floor.Require(owed[pile] < pile->m_MoneyLimit, fixture.node,
                    fmt::format("a pile's limit of {} must be above the {} that its room can pay between two visits",
                                pile->m_MoneyLimit, owed[pile]));
    }
  }
}

void CheckSpots(Floor& floor) {
  using enum ActivitiesObjectEnum;
  for (const Fixture& fixture : floor.Fixtures()) {
    for (const AiPatientActivitie* spot : fixture.root.GetAllInChildren<AiPatientActivitie>()) {
      const ActivitiesObjectEnum kind = spot->m_InteractiveObjectName;
      // Within this function Toilet means the enumerator, which hides the room class of the same
      // name. These kinds may have either environment type; the rule below holds the others to
      // MedicineActivities.
      const bool mayBeExtra = kind == Toilet || kind == CoffeShopActivitie || kind == EateryActivitie ||
                              AiPatientActivitiesManager::IsLobbySeat(*spot);
      floor.Require(mayBeExtra || spot->m_EnvironmentType == AiPatientActivitie::EnvironmentType::MedicineActivities,
                    fixture.node, "only toilets, cafe seats and lobby seats are additional activities");
      floor.Require(EndsWithItsEvent(spot->m_OwnAnimations), fixture.node,
                    fmt::format("the clip with which a patient gets up must raise {}", kEndEvent));
    }
  }
}

}  // namespace

// The position in the name list is cast straight to the enum, so the names must stand in the
// enum's order, starting from zero. An unknown key has to stop at Fail, because its position would
// be one past the last name.
MedicineType MedicineOfKey(const ContentNode& entry) {
  const auto names = MedicineTypeNames();
  const auto found = std::ranges::find(names, entry.Key());
  if (found == names.end()) entry.Fail("there is no item \"" + entry.Key() + "\"");
  return static_cast<MedicineType>(found - names.begin());
}

// Asks whether the row exists and not what it holds, so an item priced at 0 still has a price.
bool HasPrice(MedicineType medicine) { return Table()["prices"].Has(NameOf(medicine)); }

AiPatientController& BuildPatient(const std::string& model) {
  // Grown-ups are looked up first and children second, so a name in both lists takes its skin from
  // "people".
  const ContentNode grownUp = Table()["people"][model];
  return BuildPatient(
      model, (grownUp ? grownUp : Table()["children"][model])
                 .AsEnum<SkinType>({{"light", SkinType::White}, {"tan", SkinType::Asian}, {"dark", SkinType::Black}}));
}

AiPatientController& BuildPatient(const std::string& model, SkinType skin) {
  const Wiring wiring;
  Object& object = Object::Create("Patient");
  // The object is switched off before it gets its first component, so the patient is put together
  // while inactive and is handed back that way.
  object.SetActive(false);
  auto& patient = object.Add<AiPatientController>();
  // The walker comes first: the animator and agent below are taken from it, and AddLooks and
  // AddPrescription fetch the animator from the object.
  patient.m_Mover = &AddWalker(object, model, "patient");
  patient.m_Animator = patient.m_Mover->m_Animator;
  patient.m_NavMeshAgent = patient.m_Mover->m_NavMeshAgent;
  patient.m_NavMeshAgent->SetEnabled(false);
  patient.m_DefaultAnimationOverrideController = FindOverrides("patient_default");
  patient.m_Activities = &object.Add<Activities>();
  patient.m_Activities->m_Animator = patient.m_Animator;
  patient.m_ToiletActivitie = &object.Add<ToiletActivitie>();
  patient.m_PacientSkinChange = &AddLooks(object, model, skin);
  patient.m_ParticalSystem = patient.m_PacientSkinChange->m_Particals;
  patient.m_PacientRecept = &AddPrescription(object);
  patient.m_Smile = &AddSmiles(object);
  patient.m_ActivateChildeObject = &AddBabyInArms(object);
  // One matching row is enough, and rows for other models cannot undo it.
  for (const ContentNode& mother : Table()["mothers"].Items())
    patient.m_CanBeMother |= mother.As<std::string>() == model;

  auto& events = object.Add<PatientAnimationEvents>();
  events.m_AiPAtientController = &patient;
  events.m_PatientSkinChange = patient.m_PacientSkinChange;
  return patient;
}

// Nothing is built or checked yet. The rules read the floor without altering it, so none relies on
// another having run.
void RegisterPatients(Catalog& catalog) {
  catalog.managers.push_back(AddManagers);
  catalog.rules.push_back(CheckSpots);
  catalog.rules.push_back(CheckValueCards);
  catalog.rules.push_back(CheckPiles);
}

}  // namespace bedside
