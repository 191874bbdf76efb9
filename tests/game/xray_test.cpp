/*
 * Plays the x-ray room from its floor file and follows patients from the spawner, through the
 * x-ray, to a medicine chair. Open has to come first; after that the tests walk the player about
 * or hire the doctor, and wait on conditions instead of fixed times. A patient is taken by
 * reference while it lies under the x-ray, because DiagnozePatient may name someone else once it
 * has been sent on.
 */
#include "game/rooms/xray.h"

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "game/rooms/treatment.h"
#include "game/staff/station_doctor.h"
#include "room_test.h"

namespace bedside {
namespace {

class XrayTest : public RoomTest {
 protected:
  void Open(const std::string& floor = FloorFile("xray")) { PlayRoom(floor); }
  XrayDiagnozeManager& Xray() const { return The<XrayDiagnozeManager>(); }
  // Characters the spawner holds inactive are left out, so this is the crowd actually in play.
  size_t PatientsAbout() const {
    return std::ranges::count_if(AiPatientCharacterSpawner::Instance()->Characters(),
                                 [](const AiPatientController* each) { return each->object().IsActive(); });
  }
  /// Waits for a patient under the x-ray, and for it to be sent on.
  AiPatientController& AwaitXray(AiPatientActivitie& chair) {
    Await("a patient under the x-ray", [&] { return Xray().IsPacientReadyForDiagnoze(); });
    // Taken between the two waits, while the place is surely occupied. The second wait then
    // follows this patient's own activity, so the next one moving up cannot satisfy it.
    AiPatientController& patient = *Xray().DiagnozePatient();
    Await("the x-ray to send the patient on", [&] { return patient.ReturnPacientActivitie() == &chair; });
    return patient;
  }
};

TEST_F(XrayTest, APatientIsXrayedByTheDoctorOnThePadThenOneByTheHiredDoctorAndEachWalksOnWithAPrescription) {
  Open();
  XrayDiagnozeManager& xray = Xray();
  AiPatientActivitie& first = *xray.m_WaitingMedicinePositions[0];
  AiPatientActivitie& second = *xray.m_WaitingMedicinePositions[1];

  // The first goes straight under the x-ray, and the chairs fill behind it, no further, however often it is asked.
  Await("the chairs to fill", [&] { return xray.Patients().size() == xray.m_WaitingPositions.size(); });
  xray.ActivateSpawn();
  xray.SpawnCLients();
  Run(10);
  // The extra one lies under the x-ray: with four chairs, say, five patients are about.
  EXPECT_EQ(PatientsAbout(), xray.m_WaitingPositions.size() + 1);
  ASSERT_TRUE(xray.IsPacientReadyForDiagnoze());
  EXPECT_FALSE(xray.CanSetDiagnozePatient(0));

  WalkTo(xray.object());
  AiPatientController& examined = AwaitXray(first);
  EXPECT_TRUE(xray.IsFirstClient());
  EXPECT_TRUE(examined.IsReceptActivated());
  Run(1);
  EXPECT_EQ(examined.ReturnMedicineType(), MedicineType::Pill) << "Ointment is not unlocked";
  EXPECT_EQ(examined.m_Animator->overrides(), FindOverrides("patient_limp"));
  Await("the chair's treatment",
        [&] { return first.object().Get<ActivateRecept>()->m_Treatments[0]->IsObjectActivate(); });

  // The next comes from a chair, and the hired doctor serves it from where the player stood.
  WalkTo(Doctor().Position() + Vec3(0, 0, -3));
  // The player has already walked off, so the x-ray that follows is the hired doctor's work.
  The<AiDiagnozeDoctor>().Upgrade();
  Await("the next to be x-rayed", [&] { return second.IsUsingEnvironment(); });
  AiPatientController& next = *second.ReturnAiController();
  EXPECT_NE(&next, &examined);
  EXPECT_TRUE(next.IsReceptActivated());
  EXPECT_FALSE(xray.m_Collider->IsEnabled()) << "the station is the doctor's now";

  // With both medicine chairs taken, the third is x-rayed but stays where it lies, and nobody else is called.
  Await("a third patient under the x-ray", [&] { return xray.IsPacientReadyForDiagnoze(); });
  AiPatientController& third = *xray.DiagnozePatient();
  // Readiness ends with the x-ray itself and not with the patient leaving, so it turns false while
  // the third still lies there.
  Await("its x-ray", [&] { return !xray.IsPacientReadyForDiagnoze(); });
  // Nothing should happen now, which no condition can signal, so a long run gives a wrong
  // departure or call time to show.
  Run(15);
  EXPECT_EQ(third.ReturnPacientActivitie(), xray.m_PacientDiagnozeZone);
  EXPECT_FALSE(xray.IsPacientReadyForDiagnoze());
}

TEST_F(XrayTest, WithNoDiseaseUnlockedEveryPatientHasOintmentAndWalksOnWithASling) {
  std::string floor = FloorFile("xray");
  // 16 is the length of "[Pill, Ointment]". If the floor file no longer holds that text, find
  // returns npos and replace throws, so the test cannot pass on an unchanged floor.
  floor.replace(floor.find("[Pill, Ointment]"), 16, "[Ointment]");
  Open(floor);
  The<AiDiagnozeDoctor>().Upgrade();
  AiPatientController& patient = [&]() -> AiPatientController& {
    Await("a patient under the x-ray", [&] { return Xray().DiagnozePatient() != nullptr; });
    return *Xray().DiagnozePatient();
  }();
  EXPECT_EQ(patient.ReturnMedicineType(), MedicineType::Ointment);
  // Either medicine chair will do here, so the wait is for leaving the x-ray.
  Await("the x-ray to send the patient on",
        [&] { return patient.ReturnPacientActivitie() != Xray().m_PacientDiagnozeZone; });
  Run(1);
  EXPECT_EQ(patient.m_Animator->overrides(), FindOverrides("patient_sling"));
}

}  // namespace
}  // namespace bedside
