/// The cafes at work: the coffee corner with two customers, one eating while the waitress brings the other's order,
/// and the eatery, locked and then with a parent and child eating at their table.
#include "game/rooms/cafe.h"

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/items/medicine_holder.h"
#include "game/patients/activity_spot.h"
#include "game/patients/child_pool.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "game/player/player_controller.h"
#include "game/rooms/child_diagnosis.h"
#include "game/staff/waitress.h"
#include "playtest/bot/launch.h"
#include "playtest/bot/thumb.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

// Climbs from each spot to its topmost ancestor and compares that object's name with the fixture,
// so a spot nested at any depth is found. Inactive spots count too. With several spots on one
// fixture the first one listed wins.
AiPatientActivitie& SpotOf(const std::string& fixture) {
  for (AiPatientActivitie* spot : FindAll<AiPatientActivitie>(Search::IncludeInactive)) {
    // A pointer, because it is moved up one parent at a time until an object without a parent is
    // reached.
    const Object* root = &spot->object();
    while (root->Parent()) root = root->Parent();
    if (root->name == fixture) return *spot;
  }
  // A name that is not on the floor ends the page here with the name in the message, rather than
  // returning a reference to nothing.
  throw std::runtime_error("no spot on " + fixture);
}

/// A healed patient, with its child if it has one, gets up from the bench and walks to the cafe.
void SendHealedToTheCafe(Studio& studio, AiPatientActivitie& bench, AiPatientActivitie* beside) {
  AiPatientController& patient = AiPatientCharacterSpawner::Instance()->CreateCharacter();
  const Object& start = bench.ReturnInteractivePosition();
  patient.OnActivateObject(start, start);
  patient.OnDeseaseActivateCharacter(MedicineType::KidPill, DeseasesType::Simple);
  // The spot is told who uses it before the character is given the spot; the child below follows
  // the same order.
  bench.EnvironmentUsingStarts(patient);
  AiPatientController* child = nullptr;
  if (beside) {
    // The child spawner is reached through the child diagnosis manager, so a floor on which
    // `beside` is passed must have that manager as well.
    child = &Find<ChildDiagnozeManager>(Search::IncludeInactive)->m_AiChildCharacterSpawner->SpawnAiCharacter();
    child->OnActivateObject(start, start);
    child->OnDeseaseActivateCharacter(MedicineType::KidPill, DeseasesType::Simple);
    beside->EnvironmentUsingStarts(*child);
    child->SetInteractiveChildObject(*beside);
    // Comes after the child has its own spot, as the parent is tied to the bench and to the child
    // in one call.
    patient.SetInteractiveWithChildObject(bench, *child, true);
  } else {
    patient.SetInteractiveObject(bench, true);
  }
  using enum AiPatientController::AiControllerStates;
  // Nobody may be sent off before sitting properly: the calls below end an activity that has to be
  // in its loop first. A patient without a child passes on its own state alone.
  studio.RunUntil([&] {
    return patient.ReturnControllState() == LoopActivitie && (!child || child->ReturnControllState() == LoopActivitie);
  });
  // The child is released first and told to follow, so that it is already bound to its parent when
  // the parent gets up.
  if (child) {
    child->ChangeSkinHealty();
    child->ActivateEndActivitie();
    child->FollowParent(patient);
    beside->EnvironmentUsingFinish();
  }
  patient.ChangeSkinHealty();
  // Frees the bench before the function returns, which lets the coffee corner send a second
  // patient to the same bench.
  bench.EnvironmentUsingFinish();
  patient.ActivateEndActivitie();
}

// Starts the game on a test floor, given by its file name with the extension, and hires both the
// waitress and the chef.
void OpenCafe(Studio& studio, const char* floor) {
  LaunchGame();
  RegisterFloor(ContentNode::Parse(ReadFile(ContentPath(std::string("../tests/floors/") + floor)).value()));
  studio.Run(5);
  // The search takes in inactive objects, so the two workers are found even if they are not yet at
  // work.
  Find<AiWaitressWorkerController>(Search::IncludeInactive)->Upgrade();
  Find<AiChefWorkerController>(Search::IncludeInactive)->Upgrade();
}

const GalleryPage kCoffeeCorner("coffee_corner", [](Studio& studio) {
  OpenCafe(studio, "coffee_corner.yaml");
  Thumb thumb;
  const Object& doctor = PlayerController::Instance()->object();
  studio.RunUntil([&] { return thumb.WalkTo(doctor, {-2.5f, 0, 2.6f}); });
  // One bench serves both customers in turn, so the reference is looked up once and used twice.
  AiPatientActivitie& bench = SpotOf("bench");
  SendHealedToTheCafe(studio, bench, nullptr);
  // Puts two seconds between the customers, so that one is ahead of the other when the picture is
  // taken.
  studio.Run(2);
  SendHealedToTheCafe(studio, bench, nullptr);
  const auto seats = FindAll<CoffePatientTreatment>(Search::IncludeInactive);
  // Tells whether at least one seat has a patient who counts as healthy, which is the sign here of
  // having been served. It does not matter which of the two customers it is.
  const auto eating = [&] {
    return std::ranges::any_of(seats, [](const CoffePatientTreatment* seat) { return seat->IsPatientHealthy(); });
  };
  const auto& waitress = *Find<AiWaitressWorkerController>(Search::IncludeInactive);
  // Both halves must hold at the same moment: a customer already served, and something still in
  // the waitress's hands for the other one.
  studio.RunUntil([&] { return eating() && !waitress.m_MedicineHolder->IsEmpty(); }, 90);
  studio.Run(1);
  studio.Shoot("coffee_corner");
});

const GalleryPage kEatery("eatery", [](Studio& studio) {
  OpenCafe(studio, "eatery.yaml");
  Thumb thumb;
  const Object& doctor = PlayerController::Instance()->object();
  // Chained and padlocked until its zone is bought.
  studio.RunUntil([&] { return thumb.WalkTo(doctor, {1, 0, 5.5f}); });
  studio.Run(0.5f);
  studio.Shoot("eatery_locked");
  // Opens the room, so the locked picture has to be taken before this call.
  Find<JanitorsRoom>(Search::IncludeInactive)->ActivateOnStart();
  studio.RunUntil([&] { return thumb.WalkTo(doctor, {3.5f, 0, 9}); });
  // The parent takes the spot on the fixture "bench" and the child the one on "beside"; the floor
  // must have both names.
  SendHealedToTheCafe(studio, SpotOf("bench"), &SpotOf("beside"));
  // Only the child's seats are watched, so the picture waits for the child to be served, whatever
  // the parent is doing by then.
  const auto children = FindAll<ChildJanitorPatientTreatment>(Search::IncludeInactive);
  studio.RunUntil(
      [&] {
        return std::ranges::any_of(children,
                                   [](const ChildJanitorPatientTreatment* seat) { return seat->IsPatientHealthy(); });
      },
      120);
  studio.Run(1.5f);
  studio.Shoot("eatery");
});

}  // namespace
}  // namespace bedside
