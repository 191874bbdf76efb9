#include "game/guidance/need_sources.h"

#include <algorithm>
#include <span>

#include "engine/core/per_app.h"
#include "engine/graphics/sprite.h"
#include "game/hud/pads_clear.h"
#include "game/items/item_source.h"
#include "game/items/medicine.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/machines/machine_line.h"
#include "game/machines/recipe_machine.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe.h"
#include "game/rooms/treatment.h"

namespace bedside {
namespace {

std::vector<MedicineType> Lacking(std::span<Treatment* const> treatments) {
  std::vector<MedicineType> lacking;
  for (const Treatment* treatment : treatments) {
    if (!treatment->object().IsActive()) continue;
    const AiPatientActivitie* spot = treatment->m_AiPatientActivitie;
    const AiPatientController* patient = spot ? spot->ReturnAiController() : nullptr;
    if (!patient || !patient->object().IsActive() || !patient->IsReceptActivated()) continue;
    const PacientTreatmentRecept* recipe = treatment->ReturnPacientRecept();
    if (!recipe) continue;
    for (const MedicineRequirement& line : recipe->m_Medicine) {
      if (line.Missing() > 0 && std::ranges::count(lacking, line.m_MedicineType) == 0) {
        lacking.push_back(line.m_MedicineType);
      }
    }
  }
  return lacking;
}

/// Which shelves and stands hand back to a patient, as the floor is built: looked up once for each, and again only
/// once they or the objects have changed.
class HandingBack {
 public:
  bool Of(std::span<ItemSource* const> holders, size_t i) {
    if (ObjectCount() != objects_ || !std::ranges::equal(holders, holders_)) {
      objects_ = ObjectCount();
      holders_.assign(holders.begin(), holders.end());
      known_.assign(holders.size(), kUnknown);
    }
    if (known_[i] == kUnknown) known_[i] = holders[i]->object().GetInParents<Treatment>() ? kYes : kNo;
    return known_[i] == kYes;
  }

 private:
  enum Known : char { kUnknown, kYes, kNo };
  std::vector<ItemSource*> holders_;
  std::vector<Known> known_;
  size_t objects_ = 0;
};

std::vector<const Object*> Sources(Vec3 from, std::span<Treatment* const> treatments,
                                   std::span<ItemSource* const> holders, std::span<MachineLine* const> lines,
                                   bool all = false) {
  const std::vector<MedicineType> lacking = Lacking(treatments);
  if (lacking.empty()) return {};
  // Each place with how far it lies, worked out once.
  struct Place {
    const Object* at = nullptr;
    float distance = 0;
  };
  const auto placeOf = [from](const Object& at) { return Place{&at, glm::distance(at.Position(), from)}; };
  const auto nearer = [](const Place& a, const Place& b) { return a.distance < b.distance; };
  std::vector<Place> sources;
  const auto add = [&sources](const Place& place) {
    if (std::ranges::count(sources, place.at, &Place::at) == 0) sources.push_back(place);
  };
  // For each thing lacked, the nearest shelf or stand that holds it: one look at each of them does for all.
  std::vector<Place> nearest(lacking.size());
  HandingBack& handingBack = PerApp<HandingBack>();
  for (size_t i = 0; i < holders.size(); ++i) {
    ItemSource* source = holders[i];
    const MedicineType* kind = source->OnlyKind();
    if (kind && std::ranges::count(lacking, *kind) == 0) continue;
    if (!source->object().IsActive() || !source->IsActiveAndEnabled()) continue;
    const Medicine* item = source->MedicinePickUp();
    // Of its one kind, if it has one, without a look at the item itself.
    const auto type = item ? std::ranges::find(lacking, kind ? *kind : item->ReturnMedicineType()) : lacking.end();
    // Handing it back to the patient is not where it is to be had.
    if (type == lacking.end() || handingBack.Of(holders, i)) continue;
    const Place at = placeOf(source->object());
    if (all) add(at);
    Place& best = nearest[static_cast<size_t>(type - lacking.begin())];
    if (!best.at || nearer(at, best)) best = at;
  }
  for (size_t i = 0; i < lacking.size(); ++i) {
    Place best = nearest[i];
    for (const MachineLine* line : best.at ? std::span<MachineLine* const>{} : lines) {
      if (!line->machine || !line->machine->object().IsActive() || !line->output) continue;
      if (line->output->ReturnType() != lacking[i]) continue;
      // Where it comes out to be taken: the intake is where its ingredients go, and lies behind the machine.
      const Place at = placeOf(line->output->object());
      if (all) add(at);
      if (!best.at || nearer(at, best)) best = at;
    }
    if (best.at) add(best);
  }
  std::ranges::sort(sources, nearer);
  std::vector<const Object*> places;
  places.reserve(sources.size());
  for (const Place& place : sources) places.push_back(place.at);
  return places;
}

}  // namespace

std::vector<const Object*> NeedSources(Vec3 from, bool all) {
  return Sources(from, Treatment::Enabled(), ItemSource::Enabled(), MachineLine::Enabled(), all);
}

namespace {

/// Looks for the places once everything of the frame has been done, just before the labels are laid out: a need that
/// comes late in the frame, from a tween or a routine, would otherwise leave others' labels over its places for that
/// frame. Before the indicators too, which make way for the pads kept clear.
class NeedPadsRefresh final : public System {
 public:
  int Order() const override { return -3; }
  void OnLateFrame() override {
    for (NeedPadsClear* each : std::vector(members)) each->Refresh();
  }

  std::vector<NeedPadsClear*> members;
};

}  // namespace

std::vector<const Sprite*> NeedPads() {
  std::vector<const Sprite*> pads;
  for (const NeedPadsClear* each : PerApp<NeedPadsRefresh>().members) {
    if (each->Pads()) each->Pads()->AddShownPads(pads);
  }
  for (const Treatment* treatment : Treatment::Enabled()) {
    const AiPatientActivitie* spot = treatment->m_AiPatientActivitie;
    const AiPatientController* patient = spot ? spot->ReturnAiController() : nullptr;
    if (!treatment->m_RugPlane || !patient || !patient->object().IsActive() || !patient->IsReceptActivated()) continue;
    for (const Sprite* pad : treatment->m_RugPlane->object().GetAllInChildren<Sprite>()) {
      if (pad->look == Sprite::Look::Pad && pad->IsActiveAndEnabled()) pads.push_back(pad);
    }
  }
  return pads;
}

void NeedPadsClear::OnCreate() {
  m_PadsClear = &object().Add<PadsClear>();
  // A shelf's count and a machine's recipe are the fixture's own, and may lie over its pads.
  m_PadsClear->partsOfFixtures = true;
  m_PadsClear->refreshedByOwner = true;
}

void NeedPadsClear::OnEnable() { PerApp<NeedPadsRefresh>().members.push_back(this); }
void NeedPadsClear::OnDisable() { std::erase(PerApp<NeedPadsRefresh>().members, this); }

void NeedPadsClear::Refresh() {
  // All of them, wherever the doctor stands: measured from one place, they come in the same order from one frame to
  // the next while they are the same.
  const std::vector<const Object*> sources = NeedSources(Vec3(0), true);
  std::vector<Ref<const Object>>& targets = m_PadsClear->targets;
  // Mostly the same places as last frame, which are kept as they are.
  if (!std::ranges::equal(targets, sources, {}, &Ref<const Object>::get))
    targets.assign(sources.begin(), sources.end());
  m_PadsClear->Refresh();
}

}  // namespace bedside
