/// The staff at work on their test floor: being hired, lacking things, carrying, examining and sweeping.
#include "engine/animation/animator.h"
#include "engine/core/content_path.h"
#include "game/foundation/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/items/medicine_holder.h"
#include "game/player/player_controller.h"
#include "game/rooms/office.h"
#include "game/rooms/toilet.h"
#include "game/staff/carrier.h"
#include "game/staff/level_bars.h"
#include "playtest/bot/launch.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

// Hires the staff of a test floor, lets them work and photographs each job while it is under way.
// Named finds a worker by fixture id, lookFrom moves the doctor to the place of the next shot, and
// shootWhen runs the game until a condition on the workers holds. The first shot needs a few hired
// one by one, so the rest are hired after it; then patients start to come, and a minute passes
// before the shots of the work.
constexpr int kFullOffice = 12;  ///< Objects unlocked.

Worker& Named(const char* id) { return *(*std::ranges::find(RootObjects(), id, &Object::name))->Get<Worker>(); }

// Changes the label alone: it shows level 2 for the given kinds, while the worker's own upgrades
// stay as they are.
void ShowLevels(Worker& worker, std::initializer_list<Worker::UpgradeType> kinds) {
  for (const auto kind : kinds) worker.m_LocalUpgradeWorkerUI->UpdateLocalUpgradeUI(kind, 2);
  worker.m_LocalUpgradeWorkerUI->LabelActivation();
}

const GalleryPage kStaff("staff", [](Studio& studio) {
  using enum Worker::UpgradeType;
  // As a player who has bought all this: on a first play the badge would say level 1 beside a floor's full star bar.
  LaunchReturning(kFullOffice, "");
  RegisterFloor(ContentNode::Load(ContentPath("../tests/floors/staff.yaml")));
  studio.Run(4);
  Find<Tutorials>()->DisablePillowControlTutorial();  // As the player's first drag does.
  const auto lookFrom = [&](Vec3 place) {
    PlayerController::Instance()->object().SetPosition(place);
    studio.Run(2);
  };
  // Tests the moment before each step of 0.1 seconds, so one that already holds costs no wait.
  // After about 300 seconds without it the shot is taken all the same.
  const auto shootWhen = [&](const char* name, const std::function<bool()>& moment) {
    constexpr float kGlance = 0.1f, kPatience = 300;
    for (float waited = 0; waited < kPatience && !moment(); waited += kGlance) studio.Run(kGlance);
    studio.Run(0.4f);
    studio.Shoot(name);
  };
  // The id must belong to a Carrier, as the cast to a reference throws for another kind of worker.
  const auto carried = [](const char* id) {
    return dynamic_cast<Carrier&>(Named(id)).m_MedicineHolder->ReturnMedicineList().size();
  };

  lookFrom({1.6f, 0, 12});
  for (const char* id : {"nurse_2", "storeman"}) Named(id).Upgrade();
  ShowLevels(Named("nurse_2"), {INCREASE_CARRY_CAPACITY, INCREASE_WALKSPEED});
  ShowLevels(Named("storeman"), {INCREASE_WALKSPEED});
  Named("nurse_1").object().SetPosition({-1, 0, 11});
  studio.Run(3);
  // Hired last, a quarter of a second before the shot, so the hiring is seen on this nurse while
  // the other two have had over three seconds to settle.
  Named("nurse_1").Upgrade();
  studio.Run(0.25f);
  studio.Shoot("staff_hired");

  // Takes in inactive workers, who have yet to be hired. The labels are put away so that they stay
  // out of the later shots.
  for (Worker* worker : FindAll<Worker>(Search::IncludeInactive)) {
    worker->Upgrade();
    worker->m_LocalUpgradeWorkerUI->DisableLabel();
  }
  GameManager::Instance()->RestoreState({{"HowMuchObjectUnlocked", kFullOffice}});
  Find<DoctorDiagnozeManager>()->ActivateSpawn();
  studio.Run(60);
  lookFrom({0, 0, 6});
  shootWhen("staff_office", [] { return Named("office_doctor").m_Animator->StateName() == "work"; });
  lookFrom({0, 0, 11});
  // The sum counts both nurses, so one carrying two items will do as well as each carrying one.
  shootWhen("staff_nurses", [&] { return carried("nurse_1") + carried("nurse_2") >= 2; });
  lookFrom({-1.5f, 0, 18});
  shootWhen("staff_lab", [&] { return carried("storeman") == 2 && carried("chemist_1") == 1; });

  lookFrom({7, 0, 6.5f});
  shootWhen("staff_cleaning", [] { return Named("cleaner").m_Animator->StateName() == "sweep"; });
  lookFrom({-6.5f, 0, 10});
  for (Toilet* toilet : FindAll<Toilet>()) toilet->NeedToiletPaperActivation();
  // Two items in hand are not enough: the doctor looks on from z 10, and the cleaner may have
  // taken them up further off.
  shootWhen("staff_toilets", [&] { return carried("cleaner") == 2 && Named("cleaner").object().Position().z < 12; });
});

}  // namespace
}  // namespace bedside
