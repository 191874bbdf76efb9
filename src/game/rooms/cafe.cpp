/*
 * Runs the cafe seats from order to departure. An order spot waits a moment, then opens its seat
 * or seats; landed items turn into table props, and LastHealhPacient plays the meal and closes the
 * seat. The eatery's two seats share the Eat routine, and the parent's seat waits for the child's
 * before it settles one bill for both. The eatery room opens through a single OpenRoom, whichever
 * upgrade call comes.
 */
#include "game/rooms/cafe.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/items/medicine.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"

namespace bedside {

namespace {

/// Customers sit down before they order.
constexpr float kOrderAfterSeconds = 1;

void EatingLoop(AiPatientController& customer, bool on) { customer.m_Animator->SetBool("SpetcialLoop", on); }

Object* Show(Object* prop) {
  if (prop) prop->SetActive(true);
  return prop;
}

}  // namespace

void CafeSeat::ActivatePacientTreatment() {
  Treatment::ActivatePacientTreatment();
  m_RugPlane->object().SetActive(true);  // The eatery's seats hide it while their customers eat.
  AiPatientController& customer = Patient();
  customer.FollowRecept(false);
  customer.SetRecept(m_Recept->ReturnRecept(DeseasesType::Simple));
  customer.SetPositionLabel(m_ReceptPosition->Position());
}

const Object& CafeSeat::LandingPoint(const Medicine& item) {
  return item.ReturnMedicineType() == Drink() ? DrinkPoint() : *m_MedicineMovingPosition;
}

Object* CafeSeat::PropOf(MedicineType kind) const {
  // The first row wins if a kind is listed twice.
  const auto row = std::ranges::find(m_Props, kind, &Prop::kind);
  return row == m_Props.end() ? nullptr : row->shown;
}

void CafeSeat::HideProps() {
  // Unlike Show, this needs an object in every row.
  for (const Prop& prop : m_Props) prop.shown->SetActive(false);
}

// The item itself doesn't stay on the table: it goes back to its pool, and the prop, if its kind
// has one, takes its place.
void CafeSeat::OnItemLanded(Medicine& item) {
  Show(PropOf(item.ReturnMedicineType()));
  item.OnMedicineReturnToPool();
}

Routine CoffePatientTreatment::LastHealhPacient() {
  AiPatientController& customer = Patient();
  StartHealEffects();
  EatingLoop(customer, true);
  co_await Seconds(kEatingSeconds);
  Pay(customer, nullptr);
  EatingLoop(customer, false);
  HideProps();
  m_HealthyPacient(customer);
  StopHealEffects();
  Discharge();
  Close();
}

// Leaves the heal effects running: each caller stops them, the parent's seat only after its wait
// for the child.
Routine EaterySeat::Eat(AiPatientController& customer) {
  StartHealEffects();
  m_RugPlane->object().SetActive(false);
  EatingLoop(customer, true);
  co_await Seconds(kEatingSeconds);
  EatingLoop(customer, false);
  HideProps();
}

Routine ChildJanitorPatientTreatment::LastHealhPacient() {
  co_await Eat(Patient());
  StopHealEffects();
  Close();
}

Routine JanitorPatientTreatment::LastHealhPacient() {
  AiPatientController& parent = Patient();
  co_await Eat(parent);
  // If the child's seat is already inactive, there is no wait.
  ChildJanitorPatientTreatment& childSeat = *m_ChildJanitorPatientTreatment;
  while (childSeat.IsObjectActivate()) co_await NextFrame();

  int bills = parent.ReturnCost();
  if (AiPatientController* child = parent.ReturnChildController()) {
    AiPatientActivitie* seat = child->ReturnPacientActivitie();
    // The child is billed only while its spot still names it. With 20 for the parent and 15 for
    // the child the sum is 35; without that match it stays 20.
    if (seat && seat->ReturnAiController() == child) {
      bills += child->ReturnCost();
      seat->EnvironmentUsingFinish();
    }
    child->ActivateEndActivitie();
    // Not only pointed at the parent: a child that stopped on reaching it would stay behind when the parent goes.
    child->FollowParent(parent);
  }
  Pay(bills, nullptr);
  StopHealEffects();
  Discharge();
  Close();
}

void ActivateDonutRecept::ActivatePacientTreatment() {
  After(kOrderAfterSeconds, [this] {
    if (m_PacientTreatment) m_PacientTreatment->ActivatePacientTreatment();
    tween::PopIn(*m_RugPlane);
  }).SetRealTime();
}

void ActivateEateryRecept::ActivatePacientTreatment() {
  AiPatientController* parent = m_ParientActivitie->ReturnAiController();
  AiPatientController* child = parent ? parent->ReturnChildController() : nullptr;
  if (child) {
    // The seat is claimed at once, so it is already taken while the order is still a second away.
    m_ChildActivitie->EnvironmentUsingStarts(*child);
    child->SetInteractiveObject(*m_ChildActivitie, true);
  }
  After(kOrderAfterSeconds, [this] {
    // Read again from the spot, since the first lookup is a second old by now. The parent's order
    // opens whether or not a child sits here.
    AiPatientController* seated = m_ChildActivitie->ReturnAiController();
    if (seated && seated->m_Child) m_JanitorChildPacientTreatment->ActivatePacientTreatment();
    m_JanitorPacientTreatment->ActivatePacientTreatment();
    tween::PopIn(*m_RugPlane);
  }).SetRealTime();
}

Tween JanitorsRoom::Upgrade(CameraHolder& /*camera*/) {
  OpenRoom();
  return {};
}

// Sets fixed states only, so opening a room that is already open changes nothing.
void JanitorsRoom::OpenRoom() {
  m_IsOpen = true;
  if (m_LockObject) m_LockObject->SetActive(false);
  for (Collider* door : m_Doors) door->SetEnabled(true);
}

}  // namespace bedside
