/*
 * Assembles the player's character on one fixture root and hands the parts to one another through
 * the pointers of its PlayerController. The steps of BuildDoctor form a chain: the body provides
 * the mesh and animator, the legs add the agent and mover, and the camera, guide line, hints,
 * hands and tools then read those pointers without checking them. A new step therefore has to come
 * after the steps whose pointers it uses. Registration also adds a screen layer with two colours
 * of off-screen arrow, and a rule on the number of doctors.
 */
#include "world/prefabs/doctor.h"

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/floor_line.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/label_layout.h"
#include "engine/ui/theme.h"
#include "game/currency/currency_dropper.h"
#include "game/effects/particle_relays.h"
#include "game/emergency/stretcher_triggers.h"
#include "game/foundation/tags.h"
#include "game/guidance/draw_path.h"
#include "game/guidance/intro.h"
#include "game/hud/modal_panel.h"
#include "game/hud/spot_arrow.h"
#include "game/items/drop_zone.h"
#include "game/items/medicine_holder.h"
#include "game/items/rug_plane.h"
#include "game/machines/ingredient_drop.h"
#include "game/patients/prescription.h"
#include "game/player/camera_holder.h"
#include "game/player/camera_lean.h"
#include "game/player/clean_bed.h"
#include "game/player/client_service.h"
#include "game/player/collect_money.h"
#include "game/player/enter_room.h"
#include "game/player/give_items.h"
#include "game/player/mover.h"
#include "game/player/nearby_ui.h"
#include "game/player/pick_up.h"
#include "game/player/player_controller.h"
#include "game/player/player_hints.h"
#include "game/player/still_reach.h"
#include "game/player/throw_away.h"
#include "game/progression/key.h"
#include "game/progression/reward_trigger.h"
#include "game/progression/unlock_trigger.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/boosts.h"
#include "world/prefabs/parts.h"

namespace bedside {
namespace {

// Both measures of the money collector's capsule come from this: 1 gives 1 and 2, and 1.5 would
// give 1.5 and 3.
constexpr float kGatherRadius = 1;
// Shared by the body and by the wardrobe's default, so that the look he starts with and the look
// he returns to stay the same.
constexpr const char* kModel = "doctor";
/// The camera looks this far north of the doctor, so that he stands in the middle of what the HUD's top band and the
/// ad banner leave clear, and the labels of what lies ahead of him are not under the band.
constexpr float kViewAhead = 1.4f;

// Comes before the other steps, which read m_MeshObject, m_Animator and m_SpawnParticals. The
// model and animator sit on a child, while the tag and the body trigger sit on the root, so the
// mesh can be hidden or swapped without touching what others collide with.
void AddBody(PlayerController& doctor) {
  doctor.m_MeshObject = &doctor.object().AddChild("Body");
  doctor.m_MeshObject->Add<Model>(kModel);
  doctor.m_Animator = &doctor.m_MeshObject->Add<Animator>("doctor");
  doctor.m_AnimatorSets = {FindOverrides("push"), FindOverrides("empty_handed"), FindOverrides("carry")};
  doctor.m_SpawnParticals = &AddParticles(doctor.object(), "puff", {0, 0.4f, 0});
  doctor.object().tag = tags::kPlayer;
  AddBodyTrigger(doctor.object());
  // Nobody else's labels hide him.
  const Mesh& mesh = doctor.m_MeshObject->Get<Model>()->asset()->mesh();
  // The box is measured from the mesh he is built with.
  doctor.m_MeshObject->Add<ui::LabelKeepOut>(Bounds{mesh.min, mesh.max}, &doctor.object());
}

/// Stopped on no other pad, he counts on one up the screen as soon as the top of his head is drawn over its edge, as he
/// does on any other side at the first touch.
void AddStillReach(PlayerController& doctor) {
  // Uses m_Mover, and a Collider that must already be on the root, so it follows both AddBody and
  // AddLegs.
  constexpr float kUtmost = 1;
  const Model& body = *doctor.m_MeshObject->Get<Model>();
  // The mesh's bounds do not include the object's scale: a mesh 1.8 high at a world scale of 1.1
  // gives a head at 1.98.
  const float top = body.asset()->mesh().max.y * body.object().WorldScale().y;
  doctor.m_StillReach =
      &doctor.object().Add<StillReach>(*doctor.object().Get<Collider>(), *doctor.m_Mover,
                                       StillReach::Reach{.head = top, .pads = kCameraSideReach, .utmost = kUtmost});
}

// Needs the animator from AddBody, which the mover drives and which raises the footstep events.
// The agent starts with a speed of 0, so it carries him nowhere until something gives it one.
void AddLegs(PlayerController& doctor) {
  doctor.m_NavMeshAgent = &doctor.object().Add<NavAgent>();
  doctor.m_NavMeshAgent->speed = 0;
  doctor.m_Mover = &doctor.object().Add<Mover>();
  doctor.m_Mover->m_NavMeshAgent = doctor.m_NavMeshAgent;
  doctor.m_Mover->m_Animator = doctor.m_Animator;

  auto& dust = doctor.object().Add<RunParticals>();
  // Takes a copy of the pointer, because the doctor parameter is gone by the time the blend is
  // asked for.
  dust.runBlend = [mover = doctor.m_Mover] { return mover->ReturnRunAnimationTransitionFloat(); };
  dust.m_LeftFoot = &AddParticles(doctor.object(), "foot_dust", {-0.12f, 0.1f, -0.1f});
  dust.m_RightFoot = &AddParticles(doctor.object(), "foot_dust", {0.12f, 0.1f, -0.1f});
  // The two callbacks hold a reference to the dust component, so it has to stay on the doctor for
  // as long as the animator can raise these events. The names must match the events in the clips
  // exactly.
  doctor.m_Animator->On("ActivateLeftFoot", [&dust] { dust.ActivateLeftFoot(); });
  doctor.m_Animator->On("ActivateRightFoot", [&dust] { dust.ActivateRightFoot(); });
}

// Makes the rig that holds CameraHolder and CameraLean. AddGuideLine looks up the CameraLean on
// this same object, so the two components belong together and this step comes first.
void AddCameraRig(PlayerController& doctor) {
  // An object of its own and not a child of the doctor, so that his turning does not turn the
  // view. It takes just his position here.
  Object& rig = Object::Create("Camera rig");
  rig.SetPosition(doctor.object().Position());
  doctor.m_CameraHolder = &rig.Add<CameraHolder>();
  doctor.m_CameraHolder->m_Camera = &AddGameCamera(rig);
  Object& camera = doctor.m_CameraHolder->m_Camera->object();
  // Added to the place that AddGameCamera chose, not put in its stead, so height and distance stay
  // as they were and the view moves 1.4 forward.
  camera.SetLocalPosition(camera.LocalPosition() + kForward * kViewAhead);
  auto& lean = rig.Add<CameraLean>();
  lean.holder = doctor.m_CameraHolder;
  lean.doctor = &doctor.object();
}

// Joins three earlier results: the agent from AddLegs, the controller, and the CameraLean on the
// rig, which is told of the line here because the line did not exist when the rig was made.
void AddGuideLine(PlayerController& doctor) {
  Object& line = doctor.object().AddChild("Guide line");
  auto& guide = line.Add<DrawPath>();
  guide.m_LineRenderer = &line.Add<FloorLine>();
  guide.m_NavMeshAgent = doctor.m_NavMeshAgent;
  doctor.m_DrawPath = &guide;
  doctor.m_CameraHolder->object().Get<CameraLean>()->guide = &guide;
}

// The anchor starts switched off, and the bubble under it is hidden with it. PlayerHints is left
// without its m_Stack, which AddHands fills in once there is a stack.
void AddHints(PlayerController& doctor) {
  Object& anchor = doctor.object().AddChild("Hint", {0, 2.1f, 0});
  anchor.SetActive(false);
  ui::Image& bubble = ui::AddBubble(ui::AddWorldCanvas(anchor), ui::Center({0, 24}, {150, 38}), ui::kCoral);
  doctor.m_PlayerHints = &anchor.Add<PlayerHints>();
  doctor.m_PlayerHints->m_Text = &ui::AddText(bubble, ui::Fill(10, 4, 10, 4), "", ui::kLabel.Sized(22));
}

// The stack is made first, since the pick-up, drop and hint components below work on it. It also
// completes the PlayerHints from AddHints, so it cannot move ahead of that step.
void AddHands(PlayerController& doctor) {
  Object& object = doctor.object();
  doctor.m_MedicineHolder = &AddCarriedStack(object, *doctor.m_Animator);
  doctor.m_MedicineHolder->m_IsPlayer = true;
  // Nor what he carries: the stack keeps the box fitted to its items.
  doctor.m_MedicineHolder->object().Add<ui::LabelKeepOut>(Bounds{}, &object);
  doctor.m_PlayerHints->m_Stack = doctor.m_MedicineHolder;
  object.Add<MedicineDropPositionsManager>().m_MedicineHolder = doctor.m_MedicineHolder;
  object.Add<MedicinePickUp>(doctor);
  object.Add<MedicinePickUpFromTable>(doctor);
  object.Add<DropMedicineIntoTrashBox>(doctor);
  object.Add<DropIgridiantsIntoMachine>().m_MedicineHolder = doctor.m_MedicineHolder;
  object.Add<CollideRugPlane>();
}

// The reach has a child and a collider of its own, so that gathering money can extend further than
// his body without widening the trigger that other things meet him with.
void AddMoneyCollector(PlayerController& doctor) {
  Object& reach = doctor.object().AddChild("Money collector");
  doctor.m_CollectMoney = &reach.Add<CollectMoney>();
  doctor.m_CollectMoney->m_CapsureCollider =
      &reach.Add<Collider>(Collider::Capsule(kGatherRadius, 2 * kGatherRadius), Collider::Kind::Mover);
  doctor.m_CollectMoney->m_ParticalSystem = &AddParticles(reach, "magnet", {0, 0.1f, 0});
}

// Shares the puff of AddBody instead of adding a second emitter. LabRoom is the one tag with an
// outfit here; clothes for another room need a further pair of tag and model name.
void AddWardrobe(PlayerController& doctor) {
  auto& rooms = doctor.object().Add<EnterRoom>();
  rooms.m_Body = doctor.m_MeshObject->Get<Model>();
  rooms.m_Default = kModel;
  rooms.m_ChangeClothesParticalSystem = doctor.m_SpawnParticals;
  rooms.m_Clothes = {{ClotheTag::LabRoom, "doctor_lab"}};
}

void AddTutorialAnswers(PlayerController& doctor) {
  auto& answers = doctor.object().Add<PlayerTutorial>();
  answers.m_NavMeshAgent = doctor.m_NavMeshAgent;
  answers.m_MedicineHolder = doctor.m_MedicineHolder;
}

/// Hidden until he works with it.
Object& AddTool(PlayerController& doctor, const char* model, const char* hand) {
  Object& tool = doctor.m_MeshObject->AddChild(model);
  // It is a child of the body but is placed by the named hand bone, so it moves with the hand in
  // whatever clip is playing.
  tool.Add<Model>(model).FollowBone(doctor.m_MeshObject->Get<Model>(), hand);
  tool.SetActive(false);
  return tool;
}

// Each AddTool call makes a new hidden object, so the broom given to CleanBed is not the one that
// AddUnlocking gives to UnclokArea, and hiding one leaves the other as it is.
void AddPatientCare(PlayerController& doctor) {
  Object& object = doctor.object();
  object.Add<ClientService>(doctor).m_Items = {
      {DiagnozeType::DoctorDiagnoze, {&AddTool(doctor, "held_clipboard", "hand_l")}, {}}};
  object.Add<CleanBed>(doctor).m_CleaningObject = &AddTool(doctor, "broom", "hand_r");
  object.Add<GiveMedicineToPacientAtBad>(doctor);
  object.Add<ToilerPaperDrop>(doctor);
  object.Add<TakeMedicalStretcher>(doctor);
  object.Add<TreatDiagnozeZonePatient>(doctor);
  object.Add<PatientReceptManager>();
  object.Add<ShowUI>(doctor);
}

// The Key component is on the body, but the visible key is a child that starts switched off,
// taking its model, animator and twinkle with it. The sparkle hangs on the doctor's root instead,
// so it can still play while the key is hidden.
Key& AddKey(PlayerController& doctor) {
  constexpr Vec3 kOverHead{0, 2.4f, 0};
  Key& key = doctor.m_MeshObject->Add<Key>();  // So that it is hidden with him.
  key.m_Key = &key.object().AddChild("Key", kOverHead);
  key.m_Key->Add<Model>("door_key");
  key.m_Animator = &key.m_Key->Add<Animator>("door_key");
  key.m_Key->Add<ParticleEmitter>("twinkle", true);
  key.m_Key->SetActive(false);
  key.m_ParticalSystem = &AddParticles(doctor.object(), "sparkle", kOverHead);
  doctor.object().Add<UnlockTutorialLock>().m_Key = &key;
  return key;
}

// Cash and gems have a dropper each, so paying in one currency does not disturb the other. The key
// is made here and is shared with the UnlockTutorialLock that AddKey adds.
void AddUnlocking(PlayerController& doctor) {
  auto& unlocking = doctor.object().Add<UnclokArea>(doctor);
  unlocking.cashDropper = &AddCurrencyDropper(doctor.object(), ParticleType::CASH);
  unlocking.gemDropper = &AddCurrencyDropper(doctor.object(), ParticleType::GEMS);
  unlocking.m_Key = &AddKey(doctor);
  unlocking.m_TrashCleaning = FindOverrides("sweeping");
  unlocking.m_Broom = &AddTool(doctor, "broom", "hand_r");
}

// Keep the order of these calls. For example, AddHands before AddHints would write through an
// unset m_PlayerHints, and AddGuideLine before AddCameraRig through an unset m_CameraHolder.
void BuildDoctor(Floor& floor, Fixture& fixture) {
  fixture.root.SetParent(nullptr);  // He belongs to no room.
  auto& doctor = fixture.root.Add<PlayerController>();
  // Captures nothing and looks the doctor up at the time of the call, so this static hook does not
  // hold on to the doctor of one floor.
  ModalPanel::m_FindDoctor = []() -> const IHeldDoctor* { return PlayerController::Existing(); };
  doctor.m_FloytingJoystick = &floor.The<ui::Joystick>();
  AddBody(doctor);
  AddLegs(doctor);
  AddStillReach(doctor);
  AddCameraRig(doctor);
  AddGuideLine(doctor);
  AddHints(doctor);
  AddHands(doctor);
  AddPatientCare(doctor);
  AddMoneyCollector(doctor);
  AddWardrobe(doctor);
  AddBoosts(doctor);
  fixture.root.Add<OpenVideoReward>(doctor);
  AddTutorialAnswers(doctor);
  AddUnlocking(doctor);
}

// Returns a maker, not a widget, and the colour is copied into it because it is called after this
// function has returned. The widget itself has no size; the arrow of 52 by 52 is centred 14 off
// its point.
SpotArrow::Template Indicator(Color color) {
  return [color](Object& parent) -> ui::Widget& {
    ui::Widget& indicator = ui::Add(parent, "Indicator", ui::Sized(0, 0));
    indicator.points_off_screen = true;
    ui::Image& arrow = ui::AddIcon(indicator, ui::Center({0, -14}, {52, 52}), ui::Sprite::Symbol("navigation"));
    arrow.color = color;
    return indicator;
  };
}

void AddIndicatorLayer(Floor&) {
  // One below the HUD's order, so that the arrows pass beneath its buttons.
  auto& layer = ui::AddScreen("Indicators", ui::order::kHud - 1).object().Add<SpotArrow>();
  layer.m_PurchareArrowPrefeb = Indicator(ui::kCash);
  layer.m_TutorialArrowPrefeb = Indicator(ui::kSun);
}

}  // namespace

// The rule counts PlayerController components and asks for exactly one, so a floor without a
// doctor fails just as a floor with two does.
void RegisterDoctor(Catalog& catalog) {
  catalog.managers.push_back(AddIndicatorLayer);
  catalog.prefabs["doctor"] = {{}, BuildDoctor};
  catalog.rules.push_back([](Floor& floor) {
    floor.Require(floor.All<PlayerController>().size() == 1, floor.File(), "a floor has exactly one doctor");
  });
}

}  // namespace bedside
