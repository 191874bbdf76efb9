/// The furniture that items come from and go to, a loaded doctor, and everything that guides him.
#include "engine/graphics/camera.h"
#include "engine/model/model.h"
#include "game/guidance/draw_path.h"
#include "game/hud/arrow.h"
#include "game/hud/spot_arrow.h"
#include "game/items/desk.h"
#include "game/items/medicine_holder.h"
#include "game/player/player_controller.h"
#include "playtest/bot/launch.h"
#include "playtest/gallery/gallery.h"
#include "render/picture.h"
#include "world/floor/floor_scenes.h"
#include "world/prefabs/parts.h"

namespace bedside {
namespace {

// Positions are x and z on the ground, and the fixtures stand inside the hall's area, which runs
// from -9 to 9 in x and from -10 to 12 in z.
constexpr const char* kFloor = R"(
floor: 1
rooms:
  - {id: hall, area: [-9, -10, 9, 12], tiles: sky}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, -1], facing: north}
  - {id: stand, prefab: stand, at: [-3, 6], item: Pill_BagIgridiant}
  - {id: pills, prefab: shelf, at: [0, 6], item: Pill, full: true}
  - {id: syrups, prefab: shelf, at: [3, 6], item: Syrup, full: true, slots: 8}
  - {id: box, prefab: supply_box, at: [-3, 2], item: Bandage, count: 9}
  - {id: desk, prefab: desk, at: [3, 2], item: Syringe}
  - {id: bin, prefab: bin, at: [-3, -2]}
  - {id: cash, prefab: loose_bills, at: [3, -3], count: 20}
)";

const GalleryPage kCarrying("carrying", [](Studio& studio) {
  using enum MedicineType;
  LaunchGame();
  RegisterFloor(ContentNode::Parse(kFloor));
  studio.Run(4);

  PlayerController& doctor = *PlayerController::Instance();
  // Takes an item from the pool at the doctor's own position, whoever is to hold it afterwards.
  const auto make = [&](MedicineType kind) { return MedicinePooler::Instance()->PopInAt(kind, doctor.object()); };
  // Three different kinds, so that the stack shows how unlike shapes sit on one another.
  for (const MedicineType kind : {Pill, Bandage, Syrup}) doctor.m_MedicineHolder->AddMedicine(*make(kind));
  for (int i = 0; i < 3; ++i) Find<TableMedicineHolder>()->AddMedicine(*make(Syringe));

  Object& marks = Object::Create("Marks");
  // The goal is 1.1 in front of the stand at z 6, so the arrow and the path lead to the stand and
  // not into it.
  Object& goal = marks.AddChild("Goal", {-3, 0, 4.9f});
  AddArrow(goal);
  DrawPath& guide = *Find<DrawPath>();
  guide.SetDestination(goal);
  // This mark and the next lie outside the hall, at x 20 against its edge at 9 and at z -18
  // against -10, which gives the helpers targets beyond the room.
  marks.AddChild("Purchase", {20, 0, 5}).Add<ArrowUIHelper>();
  marks.AddChild("Lesson", {-8, 0, -18}).Add<ArrowUIHelper>(ArrowUIHelper::ArrowUIType::Tutorial);
  studio.Run(1);
  studio.Shoot("carrying");

  // One item, which is the hardest to see, carried each way round by everyone who carries: a row each.
  for (Medicine* item : std::vector(doctor.m_MedicineHolder->ReturnMedicineList())) {
    if (item->ReturnMedicineType() == Pill) continue;
    // The loop walks a copy of the holder's list, so taking items out here does not disturb it.
    doctor.m_MedicineHolder->RemoveMedicineFromList(*item);
    // Leaving the holder does not by itself take the item out of the picture, so it is switched
    // off too.
    item->object().SetActive(false);
  }
  // The path would otherwise run through the crops below.
  guide.DisableDrawPath();
  constexpr int kCrop = 180;
  const std::vector<const char*> carriers = {"doctor", "nurse", "warehouse_worker", "lab_worker", "cleaner"};
  // Four turns across and one row for each carrier: 720 by 900 pixels for five carriers.
  Picture sheet(4 * kCrop, kCrop * static_cast<int>(carriers.size()));
  for (size_t row = 0; row < carriers.size(); ++row) {
    // Only the model changes; the doctor object, its holder and the pill stay the same, so the
    // rows differ in nothing but the figure.
    doctor.m_MeshObject->Get<Model>()->SetModel(carriers[row]);
    for (int column = 0; column < 4; ++column) {
      // The columns show 0, 90, 180 and 270 degrees.
      doctor.object().SetRotation(Yaw(90.f * column));
      studio.Run(0.5f);
      const Picture screen = studio.Capture();
      // Aims 0.9 above the ground, about the middle of the figure, and is projected after the run
      // so that it matches the captured frame.
      const Vec3 middle = Camera::Main()->WorldToScreen(doctor.object().Position() + kUp * 0.9f);
      const int left = static_cast<int>(middle.x) - kCrop / 2;
      // Screen y counts up from the bottom and picture rows count down from the top. With a screen
      // 960 high and y at 500, the crop starts at row 960 - 500 - 90 = 370.
      const int top = screen.height() - static_cast<int>(middle.y) - kCrop / 2;
      Picture crop(kCrop, kCrop);
      for (int y = 0; y < kCrop; ++y) {
        for (int x = 0; x < kCrop; ++x) crop.At(x, y) = screen.At(left + x, top + y);
      }
      sheet.Overlay(crop, kCrop * column, kCrop * static_cast<int>(row));
    }
  }
  studio.Save(sheet, "carrying_one_each_way");
});

}  // namespace

}  // namespace bedside
