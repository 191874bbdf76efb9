/// A staged moment in a busy ward, through the game's camera: the standard for how the game should look.
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/floor_line.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/sprite.h"
#include "engine/model/model.h"
#include "engine/ui/theme.h"
#include "game/foundation/medicine_type.h"
#include "game/hud/label_manager.h"
#include "game/hud/label_widgets.h"
#include "playtest/gallery/gallery.h"
#include "world/building/outdoors.h"
#include "world/building/rooms.h"
#include "world/screens/labels.h"

namespace bedside {
namespace {

// Builds a fixed scene by hand from models, labels and animators, without launching the game, and
// shoots it at two quality levels and on a tall screen. The page adds the camera and label manager
// first, then hangs building, people and things to do on one site object. Positions are map
// coordinates, x to the side and z towards the back, with yaw in degrees. The same coordinates
// recur between the furniture table and the people who use it, so moving a bed or a seat means
// moving its patient and label too.
constexpr float kNorth = 0, kEast = 90, kSouth = 180, kWest = 270;
// The rooms follow one another along z, each ending where the next begins: ward from 8.4 to 3.4,
// middle rooms to -1.6, lobby to -5.4.
constexpr float kBackOfWard = 8.4f, kFrontOfWard = 3.4f, kBackOfLobby = -1.6f, kEntrance = -5.4f, kSide = 7;
constexpr float kBedRow = 7.1f;
constexpr float kSpotToChair = 0.65f, kSpotToBed = 0.95f;  // A clip carries a patient this far back from its spot.

// The yaw defaults to south, towards the entrance, so the table names an angle just where a prop
// is turned.
struct Prop {
  const char* model;
  Vec2 at;
  float yaw = kSouth;
};

// clang-format off
constexpr Prop kProps[] = {
    // The ward
    {"bed", {-3.6f, kBedRow}}, {"bed_pink", {-1.2f, kBedRow}}, {"bed_yellow", {1.2f, kBedRow}},
    {"nightstand_lamp", {-2.6f, 7.9f}}, {"heart_monitor", {-0.15f, 7.85f}}, {"nightstand_flowers", {2.2f, 7.9f}},
    {"drip_stand", {-4.55f, 7.7f}}, {"medicine_cabinet", {4.9f, 8}}, {"plant_tall", {-5.2f, 7.8f}},
    {"trolley", {-4.3f, 4.4f}, 170}, {"plant", {4.5f, 4.2f}},
    {"window", {-3.6f, kBackOfWard}}, {"window", {-1.2f, kBackOfWard}}, {"window", {1.2f, kBackOfWard}},
    {"window", {3.6f, kBackOfWard}}, {"poster_heart", {-2.4f, kBackOfWard}}, {"wall_clock", {0, kBackOfWard}},
    {"poster_cross", {2.4f, kBackOfWard}},
    // The dispensary and the office
    {"shelf_stocked", {-4.25f, 2.9f}}, {"crates", {-4.2f, 1.2f}}, {"bin", {-3.9f, -0.6f}},
    {"desk", {3.1f, 1}, kNorth}, {"scales", {3.7f, -0.7f}}, {"filing_cabinet", {4.35f, 2.9f}},
    
    // The lobby
    {"water_cooler", {1.35f, -2.15f}}, {"sofa", {2.7f, -2.3f}}, {"coffee_table", {2.7f, -3.6f}},
    {"floor_lamp", {3.95f, -2.2f}}, {"plant", {-3.5f, -4.5f}}, {"plant", {3.5f, -4.5f}}, {"floor_emblem", {0, -3.5f}},
    // Outside
    {"hospital_sign", {2.2f, -6.2f}}, {"hedge", {-2.4f, -6.05f}}, {"bush_flowering", {3.4f, -6.2f}},
    {"flowers", {-3.7f, -6.1f}}, 
};

// clang-format on

void AddBuilding(Object& site) {
  const Color teal = PaletteColor("teal"), coral = PaletteColor("coral"), blue = PaletteColor("blue");
  constexpr float kHall = 1.1f;
  // The three floors share their edges, so no gap shows between the rooms.
  AddTiledFloor(site, {{-kSide, kFrontOfWard}, {kSide, kBackOfWard}}, PaletteColor("mint"));
  AddTiledFloor(site, {{-kSide, kBackOfLobby}, {kSide, kFrontOfWard}}, PaletteColor("peach"));
  AddTiledFloor(site, {{-kSide, kEntrance}, {kSide, kBackOfLobby}}, PaletteColor("sky"));
  AddWall(site, {-kSide, kBackOfWard}, {kSide, kBackOfWard}, teal, kBackWall);
  // Each of the three cross walls is built in two halves around a doorway of 2 * 1.1 = 2.2 units,
  // in one cap colour. The back wall above has no opening and so stands outside the loop.
  for (const auto& [z, cap] : {std::pair{kFrontOfWard, teal}, {kBackOfLobby, coral}, {kEntrance, blue}}) {
    AddWall(site, {-kSide, z}, {-kHall, z}, cap);
    AddWall(site, {kHall, z}, {kSide, z}, cap);
    AddDoorway(site, {-kHall, z}, {kHall, z}, cap);
  }
  // The flag is set on the door's own animator, so the entrance stands open in the pictures.
  AddSlidingDoor(site, {-kHall, kEntrance}, {kHall, kEntrance}).Get<Animator>()->SetBool("Open", true);

  AddLawn(site, {{-12, -12}, {12, 18}});
  AddGreenery(site, {{-7.5f, 9.8f}, {7.5f, 16.2f}});
  AddPavement(site, {{-1.3f, -7.2f}, {1.3f, kEntrance}});
  AddPavement(site, {{-12, -7.6f}, {12, -6.7f}});
  // The road reaches z -7.5 while the pavement starts at -7.6; the overlap keeps a strip of lawn
  // from showing between them.
  AddRoad(site, {{-12, -12}, {12, -7.5f}});
  AddCrossing(site, {{-0.9f, -12}, {0.9f, -7.6f}});
  for (const Prop& prop : kProps) AddScenery(site, prop.model, OnMap(prop.at), prop.yaw);
}

// Returns the animator because callers go on to set its flags, triggers or overrides, and can
// still reach the person through object(). The model's name doubles as the object's name.
Animator& AddPerson(Object& site, const char* model, const char* animator, Vec2 at, float yaw) {
  Object& person = site.AddChild(model, OnMap(at), yaw);
  person.Add<Model>(model);
  return person.Add<Animator>(animator);
}

/// `at` is the middle of the seat or the mattress.
Object& AddResting(Object& site, const char* model, Vec2 at, bool in_bed) {
  // The spot is moved forward by the distance the clip carries the body back. For the bed at
  // (-3.6, 7.1) it is (-2.65, 7.1), facing east; for the chair at (-2.45, -2.25) it is (-2.45,
  // -2.9), facing south.
  const Vec2 spot = at + (in_bed ? Vec2(kSpotToBed, 0) : Vec2(0, -kSpotToChair));
  Animator& animator = AddPerson(site, model, "patient", spot, in_bed ? kEast : kSouth);
  // The overrides come before Play, so that the loop it starts is the lying or sitting one.
  animator.SetOverrides(in_bed ? "spot_bed" : "spot_chair");
  animator.Play("loop");
  return animator.object();
}

// The worn model becomes a child of the person and follows a bone of the person's own model, so
// the person must already have one, as AddPerson ensures.
void Wear(Object& person, const char* model, const char* bone) {
  person.AddChild(model).Add<Model>(model).FollowBone(person.Get<Model>(), bone);
}

void Carry(Animator& carrier, std::initializer_list<const char*> items, float run) {
  carrier.SetOverrides("carry");
  carrier.SetFloat("Run", run);
  // The load is stacked in front of the chest as children of the carrier, so it moves along. Three
  // items sit at heights 0.8, 1.12 and 1.44.
  Vec3 place(0, 0.8f, 0.55f);
  for (const char* item : items) {
    carrier.object().AddChild(item, place).Add<Model>(item);
    place.y += 0.32f;
  }
}

// The label comes from the shared manager, so AddLabelManager has to run before anything that
// calls this.
Object& ShowLabel(LabelEnum kind, Vec3 at) {
  Object& label = LabelManager::Instance()->ReturnLabel(kind)->object();
  label.SetPosition(at);
  return label;
}

void ShowWish(Vec3 at, MedicineType item, const char* count) {
  // The label kind must have a child named Rows, since the result of the search is used directly.
  AddItemRow(*ShowLabel(LabelKind("PacientRoom"), at).FindChild("Rows"), item).text = count;
}

void AddPeople(Object& site) {
  // The last argument feeds the animator's Run value, which is 1 for the doctor and 3 for the
  // nurse.
  Carry(AddPerson(site, "doctor", "doctor", {-0.35f, 0.2f}, 122), {"item_pill", "item_pill", "item_pill"}, 1);
  Carry(AddPerson(site, "nurse", "worker", {-2.2f, 5.1f}, 245), {"item_bandage", "item_syrup"}, 3);
  AddPerson(site, "office_doctor", "worker", {3.1f, 1.9f}, kSouth).SetBool("Diagnoze", true);
  Animator& cleaner = AddPerson(site, "cleaner", "worker", {-2.1f, -4.4f}, 130);
  cleaner.SetBool("Clean", true);
  Wear(cleaner.object(), "broom", "hand_r");

  Wear(AddResting(site, "patient_2_gown", {-3.6f, kBedRow}, true), "worn_ice_pack", "face");
  AddResting(site, "patient_4_gown", {-1.2f, kBedRow}, true);
  // The wishes hang 1.85 above the two occupied beds and repeat their x and z.
  ShowWish({-3.6f, 1.85f, kBedRow}, MedicineType::Bandage, "x1");
  ShowWish({-1.2f, 1.85f, kBedRow}, MedicineType::Pill, "x2");

  // The healed patient gets the doctor's animator, on which Cheer is triggered, and stands in
  // front of the third bed, which is left empty.
  Animator& healed = AddPerson(site, "patient_6", "doctor", {1.2f, 4.7f}, kSouth);
  healed.SetTrigger("Cheer");
  PlayParticles("heal", healed.object().Position() + kUp * 1.5f);
  PlayParticles("sparkle", healed.object().Position() + kUp);

  // These two chairs share their coordinates with the patients seated on them below; the third
  // patient sits on the sofa from the table of props.
  AddScenery(site, "chair_yellow", {-2.45f, 0, -2.25f});
  AddScenery(site, "chair_yellow", {-3.35f, 0, -2.25f});
  Wear(AddResting(site, "patient_1_ill", {-2.45f, -2.25f}, false), "worn_thermometer", "face");
  Wear(AddResting(site, "patient_9", {-3.35f, -2.25f}, false), "worn_head_bandage", "face");
  Wear(AddResting(site, "patient_5", {2.4f, -2.3f}, false), "worn_sling", "body");
  AddPerson(site, "patient_7_ill", "patient", {1.9f, -0.3f}, 160);
  ShowLabel(LabelKind("DiagnozeRoomLabel"), {1.9f, 2.5f, -0.1f}).Get<UIBarTimer>()->IncreaseTimerFillAmount(0.65f);
  // At z -6.4 this patient is still outside the entrance at -5.4, in line with the open door.
  AddPerson(site, "patient_3", "patient", {0.2f, -6.4f}, 165).SetFloat("Run", 1.5f);
}

void AddThingsToDo(Object& site) {
  Object& machine = site.AddChild("Pill machine", {-2.5f, 0, 2.05f}, kSouth);
  machine.Add<Model>("pill_machine");
  machine.Add<Animator>("pill_machine").SetTrigger("StartWorking");
  Sprite& pad = site.AddChild("Pad", {-2.5f, 0, 0.45f}).Add<Sprite>();
  pad.look = Sprite::Look::Pad;
  pad.color = ui::kBlue;
  pad.size = {1.6f, 1.2f};

  // Bills lie two across and three deep, so six make a layer and 22 make three full layers and
  // four on top. Bill 13 gets column 1, row 13 / 2 % 3 = 0 and layer 2, at height 0.04 + 2 * 0.075
  // = 0.19. Its yaw is 13 * 7 % 9 - 4 = -3; the angles stay between -4 and 4 degrees, which makes
  // the pile look untidy but the same on each run.
  for (int bill = 0; bill < 22; ++bill) {
    const Vec3 place(bill % 2 * 0.54f, 0.04f + bill / 6 * 0.075f, bill / 2 % 3 * 0.31f);
    site.AddChild("Bill", Vec3(2.5f, 0, 4.5f) + place, bill * 7 % 9 - 4).Add<Model>("cash_bill");
  }

  // The beds stand 2.4 apart, at -3.6, -1.2 and 1.2, so this price marks the free fourth place.
  ShowLabel(LabelKind("UnlockBedLabel"), {3.6f, 0.02f, 6.8f}).Get<LabelText>()->SetText(120);
  // The line runs from beside the doctor straight through the ward's doorway, which spans -1.1 to
  // 1.1.
  site.Add<FloorLine>().points = {{-0.1f, 0, 1.2f}, {-0.1f, 0, 6.6f}};
}

void AddHud() {
  ui::Canvas& hud = ui::AddScreen("HUD", ui::order::kHud);
  ui::AddCounter(hud, ui::TopRight({12, 14}, {124, 40}), ui::kCashIcon).text->text = "385";
  ui::AddCounter(hud, ui::TopRight({12, 64}, {124, 40}), ui::kGemIcon).text->text = "20";
  const ui::Bar stars = ui::AddBar(hud, ui::Top({-6, 20}, {190, 30}), ui::kSun);
  // The bar is filled by hand to match its text: 9 / 14 is about 0.64.
  stars.fill->fill = 0.64f;
  stars.text->text = "9 / 14";
  ui::AddIcon(*stars.track, ui::Left({-26, 2}, {52, 52}), ui::kStarIcon);
  ui::AddIconButton(hud, "Settings", ui::TopLeft({12, 12}, ui::kIconButtonSize), ui::Sprite::Symbol("settings"));
}

const GalleryPage kWard("ward", [](Studio& studio) {
  studio.Open([] { AddGameCamera(Object::Create("Stage").AddChild("Camera rig", {0, 0, 1.5f})); });
  Object& site = Object::Create("Site");
  // This has to come before AddPeople and AddThingsToDo, which both ask the manager for labels.
  AddLabelManager();
  AddBuilding(site);
  AddPeople(site);
  AddThingsToDo(site);
  AddHud();
  studio.Run(0.4f);
  studio.Shoot("ward");

  Quality::SetLevel(Quality::kLow);
  // No time runs before this shot, so it holds the same moment as the one above and the two differ
  // in quality alone.
  studio.Shoot("ward_low_quality");
  // The level is a global setting, so it is put back before the tall picture.
  Quality::SetLevel(Quality::kHigh);
  App().Resize({1080, 2400});
  // A hundredth of a second lets the new size take effect while the people barely move.
  studio.Run(0.01f);
  studio.Shoot("ward_tall_phone");
});

}  // namespace
}  // namespace bedside
