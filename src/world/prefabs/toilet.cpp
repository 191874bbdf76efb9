/// A toilet cubicle with its curtain, its roll and its pile.
#include "game/rooms/toilet.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/foundation/tags.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"

namespace bedside {

namespace {

// Shared by the patient's spot and the flush splash, so both move with the seat.
constexpr float kSeatZ = -0.35f;
// Shared by the doorstep spot, which carries the trigger, and by the pad, so the drawn pad stays
// under the area that reacts.
constexpr Vec2 kDoorstep{0, 1.55f};

Animator& AddCubicle(Object& root) {
  Object& cubicle = root.AddChild("Cubicle");
  cubicle.Add<Model>("toilet_cubicle");
  // The blocks leave the front open: the back one ends at z = -0.57 + 0.425 = -0.145, while the
  // sides at x = -0.8 and 0.8 run on to z = -0.1 + 0.9 = 0.8, short of the doorstep.
  Floor::Block(cubicle, {1.7f, 0.85f}, {0, -0.57f});
  for (const float side : {-0.8f, 0.8f}) Floor::Block(cubicle, {0.1f, 1.8f}, {side, -0.1f});
  return cubicle.Add<Animator>("toilet_cubicle");
}

void BuildToilet(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  AiPatientActivitie& spot =
      AddPatientSpot(floor, fixture, root, ActivitiesObjectEnum::Toilet, "spot_chair", {0, kSeatZ + kSeatReach});
  spot.m_EnvironmentType = AiPatientActivitie::EnvironmentType::AdditionalActivities;
  spot.m_WaitingPositionForUnusuableObject = &floor.AddSpot(fixture, root, "Queue", {-1.15f, 1.5f}, 60);
  spot.m_Animator = &AddCubicle(root);
  auto& parent = spot.object().Add<ToiletParentActivitie>();
  // The parent's place is a patient spot of its own beside the doorstep, with its own activity
  // kind.
  parent.m_ParentToiletActivitie =
      &AddPatientSpot(floor, fixture, root, ActivitiesObjectEnum::ToiletParentActivitie, "spot_standing", {1, 1.5f});

  Object& doorstep = floor.AddSpot(fixture, root, "Doorstep", kDoorstep, 180);
  auto& toilet = doorstep.Add<Toilet>();
  toilet.m_AiPatientActivitie = &spot;
  toilet.m_ToiletParentActivitie = &parent;
  toilet.m_AiMovePosition = &doorstep;
  toilet.m_BoxCollider = &AddTrigger(doorstep, tags::kToilet);
  // Trigger and pad both start off. The toilet holds pointers to the two, and they should be
  // switched together.
  toilet.m_BoxCollider->SetEnabled(false);
  toilet.m_RugPlane = &AddPad(root, kDoorstep, kPadSize, "item_toilet_paper");
  toilet.m_RugPlane->object().SetActive(false);
  toilet.m_ToiletPaper = &root.AddChild("Roll", {0.56f, 0.72f, -0.68f});
  toilet.m_ToiletPaper->Add<Model>("item_toilet_paper");
  toilet.m_LabelPosition = &root.AddChild("Label", {0, 1.5f, -0.4f});
  toilet.m_ClientPayMoney = &AddMoneyPile(floor, fixture, root, {1.5f, 0.45f});
  // Both pay positions are borrowed from the patient spots, so those spots have to be built before
  // these lines.
  toilet.m_MoneyPayPosition = spot.m_StartInteractivePosition;
  toilet.m_ParentMoneyPayPosition = parent.m_ParentToiletActivitie->m_StartInteractivePosition;
  spot.m_Animator->On("IncreaseUsingCount", [&toilet] { toilet.IncreaseUsingCount(); });
  // The emitter is made once, while the handler is being set up; each flush only replays it.
  spot.m_Animator->On("Flush", [splash = &AddParticles(root, "splash", {0, 0.5f, kSeatZ})] { splash->Play(); });
}

// The empty list means that the prefab declares no content keys of its own.
void RegisterToilet(Catalog& catalog) { catalog.prefabs["toilet"] = {{}, BuildToilet}; }

}  // namespace

// Constructed during static initialisation, which is how the family announces itself; nothing else
// here calls RegisterToilet.
const CatalogFamily kFamily("toilet", RegisterToilet);

}  // namespace bedside
