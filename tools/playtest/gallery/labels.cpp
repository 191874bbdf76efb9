/// Gallery pages for the world labels, at the size that the game's camera shows them.
#include "world/screens/labels.h"

#include "engine/graphics/camera.h"
#include "engine/model/model.h"
#include "engine/ui/theme.h"
#include "game/economy/cash_bag.h"
#include "game/hud/label_manager.h"
#include "game/hud/label_widgets.h"
#include "game/hud/recipe_label.h"
#include "playtest/gallery/gallery.h"
#include "world/building/rooms.h"

namespace bedside {
namespace {

// Builds a bare scene with the game's camera, a floor and the label manager; the manager has to be
// there before `ShowSample` asks for labels.
void OpenEmptyRoom(Studio& studio) {
  studio.Open([] {
    Object& room = Object::Create("Room");
    AddGameCamera(room);
    AddTiledFloor(room, {{-12, -14}, {12, 18}}, Color::Hex(0xC4E3FA));
    AddLabelManager();
  });
}

/// Shows a label with something in each of its parts.
Object& ShowSample(LabelEnum kind, Vec2 place) {
  Object& label = LabelManager::Instance()->ReturnLabel(kind)->object();
  // Lifted 0.02 off the floor, so that the two do not share one plane.
  label.SetPosition({place.x, 0.02f, place.y});
  // Varies the price by kind to try numbers of different lengths: kind 10 gives 30 + 5 * 1 * 10 =
  // 80, while multiples of 9 give 30. Labels without a price or a timer skip these steps.
  if (auto* price = label.Get<LabelText>())
    price->SetText(kind == LabelKind("AreaLockLabel") ? 2
                                                      : 30 + 5 * (static_cast<int>(kind) % 9) * static_cast<int>(kind));
  if (auto* timer = label.Get<UIBarTimer>()) timer->IncreaseTimerFillAmount(0.65f);
  return label;
}

// The label must have a child of that name with a text on it, as neither is checked.
void Write(const Object& label, const char* part, const char* text) {
  label.FindChild(part)->Get<ui::Text>()->text = text;
}

void ShowBubbles() {
  using enum MedicineType;
  Object& recipe = ShowSample(LabelKind("PillMachineLabel"), {-3.8f, 7.5f});
  // The first ingredient passes its counts, none so far and two needed, while the second relies on
  // the defaults.
  recipe.Get<MedicineMakingLabel>()->ActivateLabel({{Pill_BagIgridiant, 0, 2}, {Pill_BottleIgridiant}}, recipe);
  Object& single = ShowSample(LabelKind("UpgradePillMachineReceptLabel"), {-1.6f, 7.5f});
  single.Get<MedicineMakingLabel>()->ActivateLabel({{Pill}}, single);
  Object& rows = *ShowSample(LabelKind("PacientRoom"), {0.6f, 7.5f}).FindChild("Rows");
  for (MedicineType item : {Syrup, Bandage, Syringe}) AddItemRow(rows, item).text = "x2";
  ShowSample(LabelKind("RewardBagLabel"), {3.4f, 7.5f}).Get<RewardLabel>()->SetText(350);

  // The step is added before use, so five labels run from -3.75 to 3.65.
  float x = -5.6f;
  for (LabelEnum kind :
       {LabelKind("AndrenalinLabel"), LabelKind("PatientWaitingAtChairLabel"), LabelKind("NurseOutOfMedicineLabel"),
        LabelKind("NeedToiletPaperLabel"), LabelKind("NeedBedLabel")}) {
    ShowSample(kind, {x += 1.85f, 4.8f});
  }
  // Here the five run evenly about the middle, from -3.6 to 3.6.
  x = -5.4f;
  for (LabelEnum kind :
       {LabelKind("Reception_Bar_Label"), LabelKind("DiagnozeRoomLabel"), LabelKind("CleaningBedLabel"),
        LabelKind("BoxUnboxingLabel"), LabelKind("PatientMoveInTheBedLabel")}) {
    ShowSample(kind, {x += 1.8f, 3.3f});
  }
  ShowSample(LabelKind("MachineWorkingLabel"), {-2.8f, 1.7f});
  // Replaces the text on the bar; the fill that `ShowSample` gave it stays at 0.65.
  ShowSample(LabelKind("WareHouseMedicineCountLabel"), {-2.8f, 0.6f}).Get<UIBarTimer>()->SetTextString("2/6");
  const Object& popup = ShowSample(LabelKind("ShowNeededLevelLabel"), {1.6f, 0});
  Write(popup, "Level", "3");
  Write(popup, "Message", "REACH LEVEL 3 TO UNLOCK");
}

/// In rows of four, from the north down.
void ShowPlates(const std::vector<LabelEnum>& kinds, float north) {
  constexpr float kPitch = kPurchasePlateSize + 0.2f;
  // The columns sit at -1.5, -0.5, 0.5 and 1.5 pitches, and the whole-number division gives the
  // row. Plate 6 is therefore half a pitch east and one pitch south of `north`.
  for (size_t i = 0; i < kinds.size(); ++i) ShowSample(kinds[i], {(i % 4 - 1.5f) * kPitch, north - i / 4 * kPitch});
}

/// Each picture of the table once; an item that has no model yet is left out.
void AddPictureSheet() {
  // Nine cells of 60 make 540, the width of a gallery picture.
  constexpr int kColumns = 9;
  constexpr float kCell = 60;
  const std::vector<std::string> models = ModelNames();
  ui::Image& sheet = ui::AddPlate(ui::AddScreen("Pictures"), ui::Fill(), ui::kSky, 0);
  std::vector<ui::Sprite> shown;
  for (const LabelLook& look : LabelLooks()) {
    const ui::Sprite& picture = look.picture;
    // Looks without a picture and pictures already on the sheet are passed over, so they leave no
    // gap in the grid.
    if (!picture || std::ranges::count(shown, picture)) continue;
    if (picture.kind == ui::Sprite::Kind::Model && !std::ranges::count(models, picture.name)) continue;
    // The cell comes from the number shown so far, so it must be worked out before the picture is
    // added. With 10 shown, the next goes to column 1 of row 1.
    const Vec2 cell(shown.size() % kColumns, shown.size() / kColumns);
    // The icon is 52 wide in a cell of 60, which leaves 4 on each side. Adding to `shown` here
    // also marks the picture as used for the test above.
    ui::AddIcon(sheet, ui::TopLeft(cell * kCell + 4.0f, Vec2(kCell - 8)), shown.emplace_back(picture));
  }
}

const GalleryPage kLabels("labels", [](Studio& studio) {
  OpenEmptyRoom(studio);
  ShowBubbles();
  // Twelve kinds, which fill three whole rows under the bubbles.
  ShowPlates(
      {LabelKind("UnlockBedLabel"), LabelKind("UnlockPillMachineLabel"), LabelKind("UnlockSyrupIngridient1Label"),
       LabelKind("UnlockStackBandage"), LabelKind("UnlockNurseLabel"), LabelKind("UnlockNurseGemLabel"),
       LabelKind("ExpandLabel"), LabelKind("AreaLockLabel"), LabelKind("UnlockEmergencyCar"),
       LabelKind("UnlockToiletsLabel"), LabelKind("UnlockDiagnoseSpot"), LabelKind("UnlockDiagnozeSpotPurple")},
      -2);
  // A doctor among the plates gives the eye a measure for their size.
  Object::Create("Room").AddChild("Doctor", {-3.15f, 0, -6.2f}, 180).Add<Model>("doctor");
  studio.Run(0.5f);
  studio.Shoot("labels");

  // Opened as a scene of its own, so the sheet needs neither the room nor its labels.
  studio.Open([] { AddPictureSheet(); });
  studio.Shoot("label_pictures");
});

}  // namespace
}  // namespace bedside
