/// The errands that carry things: each need leads back to a source, or else to the machine that makes it.
#include <map>

#include "engine/physics/collider.h"
#include "game/emergency/first_aid.h"
#include "game/items/drop_zone.h"
#include "game/items/medicine.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/items/trash.h"
#include "game/machines/machine_line.h"
#include "game/machines/recipe_machine.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe.h"
#include "game/player/player_controller.h"
#include "game/rooms/toilet.h"
#include "game/rooms/treatment.h"
#include "game/staff/nurse.h"
#include "game/tasks/task.h"
#include "playtest/bot/survey.h"

namespace bedside {
namespace {

/// What the task on the HUD asks for comes even before buying, which would hire those who do it instead.
constexpr float kTask = Errand::kUrgent + 0.5f;
constexpr float kFirstAid = 9;
constexpr float kPatient = 7;
constexpr float kToilet = 4;
constexpr float kEmptyShelf = 7;
/// Work that nobody waits for yet.
constexpr float kGettingAhead = 1;
constexpr float kStocking = 0.3f;
/// What is in hand is worth finishing.
constexpr float kInHandBonus = 3;
/// A machine that makes what is wanted comes just after whoever wants the very item in hand.
constexpr float kOneStepRemoved = 0.25f;
/// Seconds of waiting at a place for the patient who is on his way there.
constexpr float kMeetingPatience = 20;

struct Need {
  MedicineType type;
  const Object* place;
  float weight;
  std::function<int()> missing;
  bool is_shelf = false;
  /// What is missing even though a worker is on his way: the task on the HUD counts only the doctor's own.
  std::function<int()> missing_for_a_task = nullptr;
  /// The patient is still on his way to the place, where no worker starts before he lies down: meeting him there
  /// with the medicine in hand is how the doctor beats them to him.
  bool ahead = false;
};

int Total(const std::vector<Need>& needs, MedicineType type, bool with_shelves) {
  int total = 0;
  for (const Need& need : needs) total += need.type == type && (with_shelves || !need.is_shelf) ? need.missing() : 0;
  return total;
}

bool CountsFor(const Task& task, const Need& need) {
  using enum Task::TaskTypes;
  if (task.m_TaskType == PlayerHealPatient) {
    const auto* treatment = need.place->Get<IPatientTreatment>();
    return treatment && std::ranges::count(task.m_PatientTreatmentType, treatment->ReturnTreatmentType()) > 0;
  }
  return task.m_TaskType == (need.is_shelf ? PlayerPutMedicineInStack : PlayerGiveMedicine) &&
         std::ranges::count(task.m_MedicineType, need.type) > 0;
}

/// The prescription of the patient at the treatment; with `ahead`, also of one who is on his way there.
const PacientTreatmentRecept* PrescriptionAt(const Treatment& treatment, bool ahead) {
  if (treatment.IsObjectActivate()) return treatment.ReturnPacientRecept();
  const AiPatientController* patient = ahead ? treatment.m_AiPatientActivitie->ReturnAiController() : nullptr;
  return patient && patient->IsReceptActivated() ? treatment.ReturnPacientRecept() : nullptr;
}

bool IsShelf(const ItemSource* source) { return dynamic_cast<const MedicineStackHolder*>(source); }

bool Offers(ItemSource& source, MedicineType type) {
  const Medicine* item = source.object().IsActive() ? source.MedicinePickUp() : nullptr;
  const auto* stand = dynamic_cast<MedicinePickUpPosition*>(&source);
  return item && item->ReturnMedicineType() == type && (!stand || stand->m_BoxCollider->IsActiveAndEnabled());
}

class SupplySurvey final : public Survey {
 public:
  void AddErrands(std::vector<Errand>& errands) override {
    const std::vector<Need> needs = FindNeeds();
    bool delivers = false;
    for (const Need& need : needs) {
      // A shelf gets only what nobody else is waiting for.
      const int reserved = need.is_shelf ? Total(needs, need.type, false) : 0;
      const auto wanted = [this, need, reserved] { return Carried(need.type) > reserved && need.missing() > 0; };
      if (!wanted()) continue;
      Errand bring{"bring " + std::string(NameOf(need.type)), need.place, need.weight * kInHandBonus, wanted};
      if (need.ahead) bring.patience = kMeetingPatience;
      errands.push_back(std::move(bring));
      delivers = true;
    }
    float most_hindered = 0;
    for (const Need& need : needs) most_hindered = std::max(most_hindered, Fetch(need, needs, errands));
    if (delivers || most_hindered == 0) return;
    for (Trash* bin : bins_()) {
      errands.push_back({"throw away", &bin->object(), most_hindered, [this] { return !stack_.IsEmpty(); }});
    }
  }

 private:
  int Carried(MedicineType type) const {
    return static_cast<int>(std::ranges::count(stack_.ReturnMedicineList(), type, &Medicine::ReturnMedicineType));
  }

  std::vector<Need> FindNeeds() const {
    std::vector<Need> needs;
    for (Treatment* treatment : treatments_()) AddPrescription(*treatment, needs, false);
    for (const Ref<Treatment>& treatment : every_treatment_) {
      if (treatment && !treatment->IsObjectActivate()) AddPrescription(*treatment, needs, true);
    }
    for (DiagnozeArea* slot : first_aid_()) {
      const auto missing = [slot] { return slot->NeedsMedicine() && !slot->m_IsAiDoctorTaked; };
      const auto anyway = [slot] { return static_cast<int>(slot->NeedsMedicine()); };
      needs.push_back({slot->ReturnNeededMedicineType(), slot->m_AiMovePosition, kFirstAid, missing, false, anyway});
    }
    for (Toilet* toilet : toilets_()) {
      const auto missing = [toilet] { return toilet->IsNeededToiletPaper() && !toilet->ReturnIsComingNurse(); };
      needs.push_back({MedicineType::Toilet_Paper, &toilet->object(), kToilet, missing});
    }
    for (MedicineDropIntoTable* zone : drop_zones_) {
      MedicineStackHolder* shelf = zone->ReturnMedicineStackHolder();
      if (!shelf->object().IsActive()) continue;
      const bool holds_up_a_nurse = shelf->IsEmpty() && std::ranges::any_of(nurses_(), [shelf](const auto* nurse) {
                                      return std::ranges::count(nurse->m_MedicineStackHolderList, shelf) > 0;
                                    });
      needs.push_back({shelf->ReturnMedicineType(), &zone->object(), holds_up_a_nurse ? kEmptyShelf : kStocking,
                       [shelf] { return shelf->ReturnHowMuchNeedMedicine(); }, true});
    }
    for (const Task* task : tasks_()) {
      for (Need& need : needs) {
        if (!CountsFor(*task, need)) continue;
        need.weight = kTask;
        if (need.missing_for_a_task) need.missing = need.missing_for_a_task;
      }
    }
    // A player meets a patient on his way only for the task's sake.
    std::erase_if(needs, [](const Need& need) { return need.missing() <= 0 || (need.ahead && need.weight != kTask); });

    // Twice, since an upgrade machine's ingredient is itself made by a machine.
    const std::vector<Need> first = Ingredients(needs);
    std::vector<Need> all = needs;
    all.insert(all.end(), first.begin(), first.end());
    for (Need& need : Ingredients(all)) needs.push_back(std::move(need));
    return needs;
  }

  static void AddPrescription(Treatment& treatment, std::vector<Need>& needs, bool ahead) {
    const PacientTreatmentRecept* recipe = PrescriptionAt(treatment, ahead);
    if (!recipe) return;
    for (const MedicineRequirement& line : recipe->m_Medicine) {
      const auto missing = [&treatment, type = line.m_MedicineType, ahead](bool evenWithANurse) {
        const PacientTreatmentRecept* now = PrescriptionAt(treatment, ahead);
        if (!now || (treatment.IsNurseComing() && !evenWithANurse)) return 0;
        const auto found = std::ranges::find(now->m_Medicine, type, &MedicineRequirement::m_MedicineType);
        return found == now->m_Medicine.end() ? 0 : found->Missing();
      };
      needs.push_back({line.m_MedicineType, &treatment.object(), kPatient, std::bind_front(missing, false), false,
                       std::bind_front(missing, true), ahead});
    }
  }

  /// What the machines lack; it is pressing where their product is asked for and nowhere to be had.
  std::vector<Need> Ingredients(const std::vector<Need>& needs) const {
    std::vector<Need> ingredients;
    for (MachineLine* line : lines_()) {
      RecipeMachine* machine = line->machine;
      if (!machine->m_Collider->IsActiveAndEnabled()) continue;
      float weight = kGettingAhead;
      for (const Need& need : needs) {
        if (need.type == line->output->ReturnType() && SourcesFor(need).empty()) {
          weight = std::max(weight, need.weight - kOneStepRemoved);
        }
      }
      for (const IgridiantNeeded& part : machine->ReturnIngridientList()) {
        const auto missing = [&part] { return part.m_IngridiantNeed - part.m_IngridiantSum; };
        if (missing() > 0) ingredients.push_back({part.m_IngridiantType, &machine->object(), weight, missing});
      }
    }
    return ingredients;
  }

  std::vector<ItemSource*> SourcesFor(const Need& need) const {
    std::vector<ItemSource*> sources = sources_();
    std::erase_if(sources, [&](ItemSource* source) { return !Offers(*source, need.type); });
    // Filling one shelf from another would go on for ever.
    if (need.is_shelf) std::erase_if(sources, IsShelf);
    return sources;
  }

  /// Answers the need's weight when only full hands are in the way, and otherwise 0.
  float Fetch(const Need& need, const std::vector<Need>& needs, std::vector<Errand>& errands) const {
    if (Carried(need.type) >= need.missing()) return 0;
    float hindered = 0;
    for (ItemSource* source : SourcesFor(need)) {
      const int for_all = Total(needs, need.type, !IsShelf(source));
      const auto wanted = [this, source, for_all, need] {
        return Offers(*source, need.type) && stack_.HasRoomFor(*source->MedicinePickUp()) &&
               Carried(need.type) < for_all && need.missing() > 0;
      };
      if (wanted()) {
        errands.push_back({"fetch " + std::string(NameOf(need.type)), &source->object(), need.weight, wanted, 8});
      } else if (need.weight > kGettingAhead || IsIngredient(stack_.ReturnMedicineList()[0]->ReturnMedicineType())) {
        hindered = need.weight;
      }
    }
    return hindered;
  }

  const MedicineHolder& stack_ = *PlayerController::Instance()->m_MedicineHolder;
  /// They show only while he carries their kind.
  std::vector<MedicineDropIntoTable*> drop_zones_ = FindAll<MedicineDropIntoTable>(Search::IncludeInactive);
  Stock<Treatment> treatments_;
  std::vector<Ref<Treatment>> every_treatment_ = [] {
    const std::vector<Treatment*> found = FindAll<Treatment>(Search::IncludeInactive);
    return std::vector<Ref<Treatment>>(found.begin(), found.end());
  }();
  Stock<DiagnozeArea> first_aid_;
  Stock<Toilet> toilets_;
  Stock<MachineLine> lines_;
  Stock<ItemSource> sources_;
  Stock<Trash> bins_;
  Stock<Task> tasks_;
  Stock<AiNurseWorkerController> nurses_;
};

}  // namespace

std::unique_ptr<Survey> SurveySupplies() { return std::make_unique<SupplySurvey>(); }

}  // namespace bedside
