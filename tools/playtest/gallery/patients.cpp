/// Patients in every posture and every room, on the real prefabs.
#include "engine/animation/animator.h"
#include "game/items/medicine.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "game/player/player_controller.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/office.h"
#include "game/rooms/reception.h"
#include "game/rooms/toilet.h"
#include "game/rooms/treatment.h"
#include "playtest/bot/launch.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {

namespace {

using enum MedicineType;

// Puts patients straight into the chairs, beds and toilets of a small hospital and photographs the
// office, then the ward. Seat takes a patient from the spawner and sends it to a spot, Prescribe
// also gives it a recipe, and Heal fulfils that recipe. Heal therefore has to follow Prescribe on
// the same fixture. The waits between these calls decide which stage of treatment each shot
// catches.
constexpr const char* kFloor = R"(
floor: 1
rooms:
  - {id: office, area: [-8, -10, 8, 14], tiles: mint}
  - {id: ward, area: [8, -10, 28, 14], tiles: sky}
doorways: [{at: [8, 0], width: 3}]
fixtures:
  - {id: doctor, prefab: doctor, at: [-0.5, 0], facing: east}
  - {id: office, prefab: office, at: [-0.5, 0], entrance: [0, -9], couch: couch,
     waiting_chairs: [waiting_1, waiting_2, waiting_3], medicine_chairs: [medicine_1, medicine_2]}
  - {id: waiting_1, prefab: waiting_chair, at: [-2, -3.5]}
  - {id: waiting_2, prefab: waiting_chair, at: [-1, -3.5]}
  - {id: waiting_3, prefab: waiting_chair, at: [0, -3.5]}
  - {id: medicine_1, prefab: medicine_chair, at: [-3.5, 6]}
  - {id: medicine_2, prefab: medicine_chair, at: [-2, 6]}
  - {id: couch, prefab: office_couch, at: [1, 5.5]}
  - {id: bed_1, prefab: ward_bed, at: [14.3, 6.5]}
  - {id: bed_2, prefab: ward_bed, at: [17.5, 6.5]}
  - {id: bed_3, prefab: ward_bed, at: [20.7, 6.5]}
  - {id: toilet_1, prefab: toilet, at: [15.8, 1.5]}
  - {id: toilet_2, prefab: toilet, at: [21, 1.5]}
  - {id: reception, prefab: reception, at: [17, -4], entrance: [22, -8], interval: 1}
  - {id: seat, prefab: lobby_seat, at: [21, -3]}
  - {id: receptionist, prefab: receptionist, desk: reception, seconds: 100}
)";

// Looks a fixture up by its id, which its root object bears as name. The id must be in the floor
// text and the fixture must hold a T, since both results are dereferenced or used unchecked.
template <class T>
T& Part(const char* fixture) {
  return *(*std::ranges::find(RootObjects(), fixture, &Object::name))->GetInChildren<T>();
}

// Every patient is given the office's spawn position, even one bound for the ward, so the floor
// needs its office fixture.
AiPatientController& Seat(const char* fixture, MedicineType medicine, DeseasesType disease = DeseasesType::Simple) {
  auto& spot = Part<AiPatientActivitie>(fixture);
  AiPatientController& patient = AiPatientCharacterSpawner::Instance()->CreateCharacter();
  patient.OnActivateObject(spot.ReturnInteractivePosition(),
                           *Part<DoctorDiagnozeManager>("office").m_ClientSpawnPosition);
  patient.OnDeseaseActivateCharacter(medicine, disease);
  SendTo(patient, spot);
  return patient;
}

void Prescribe(const char* fixture, MedicineType medicine, DeseasesType disease) {
  // The recipe is one Pill and one Syrup whatever the medicine argument says; that argument goes
  // to Seat alone.
  Seat(fixture, medicine, disease).SetRecept({{{Pill, 1}, {Syrup, 1}}, disease});
  if (auto* starter = Part<AiPatientActivitie>(fixture).object().Get<ActivateRecept>())
    starter->ActivatePacientTreatment();
}

// Counts the medicines as given without making any items. The list must match the recipe in
// Prescribe: a third medicine added there would still be lacking here.
void Heal(const char* fixture) {
  auto& treatment = Part<Treatment>(fixture);
  for (const MedicineType medicine : {Pill, Syrup}) treatment.IncreaseMedineGivedCount(medicine);
  treatment.ResetMedicineGived();
}

const GalleryPage kPatients("patients", [](Studio& studio) {
  LaunchGame();
  RegisterFloor(ContentNode::Parse(kFloor));
  studio.Run(4);
  Part<Receptionist>("receptionist").ActivateInGameStart();
  Seat("office", Pill);
  Seat("waiting_1", Syrup);
  Seat("waiting_2", Bandage);
  Seat("waiting_3", Syringe);
  for (const char* chair : {"medicine_1", "medicine_2"}) Prescribe(chair, Pill, DeseasesType::Simple);
  // The couch and bed_2 are not healed later, so they show patients under treatment beside the
  // recovering ones.
  for (const char* bed : {"couch", "bed_1", "bed_2", "bed_3"}) Prescribe(bed, Syrup, DeseasesType::Hard);
  studio.Run(3);
  Heal("medicine_1");
  Heal("bed_3");
  studio.Run(1.3f);
  studio.Shoot("patients_office");

  studio.Run(2);
  PlayerController::Instance()->object().SetPosition({17.6f, 0, -0.6f});
  Part<Toilet>("toilet_2").NeedToiletPaperActivation();
  Seat("toilet_1", Pill).ChangeSkinHealty();
  studio.Run(0.7f);
  // By the ward shot bed_1 is 1.6 seconds past healing and bed_3 is 5.6, which shows two stages of
  // recovery.
  Heal("bed_1");
  studio.Run(1.6f);
  studio.Shoot("patients_ward");
});

}  // namespace

}  // namespace bedside
