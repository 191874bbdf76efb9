/// The art and music rooms: a room holds the queue of its waiting chairs; each of its spots is a fixture of its own,
/// an easel or a record player with the patient's seat, the doctor's pad and the room's pile.
///
///     art_room, music_room      waiting_chairs, spots
///     art_spot, music_spot      recipes (default "art" and "music"), service
///     therapy_waiting_chair     a chair from which patients walk on when they are called
#include "game/rooms/art_music.h"

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/foundation/tags.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/money_pile.h"
#include "world/building/scenery.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"

namespace bedside {

namespace {

using Kind = ActivitiesObjectEnum;

// A spot's seat stands at its origin with the patient facing +Z, towards the easel or the record player; the doctor
// works from +X, where the props are handed over too.
constexpr Vec2 kDoctorsPlace{1.3f, 0.55f};
constexpr Vec2 kPad{1.2f, 1.2f};
constexpr float kFacingSeat = 270;
constexpr Vec2 kPile{-1.15f, -0.45f};
constexpr Vec3 kLabel{0, 2.5f, 0};
constexpr Vec2 kSeatFootprint{0.7f, 0.7f};

// The pictures that patients paint, each in its three stages.
constexpr std::array kPictures{"picture_sunny", "picture_flower", "picture_boat"};
constexpr int kStages = 3;

void BuildRoom(Floor& floor, Fixture& fixture, TherapySpotQueue& room) {
  floor.Later([&floor, &fixture, &room] {
    room.m_WaitingPositions = floor.LinkAll<AiPatientActivitie>(fixture["waiting_chairs"]);
    for (TherapySpotStation* spot : floor.LinkAll<TherapySpotStation>(fixture["spots"])) {
      spot->m_TherapyManager = &room;
    }
  });
}

/// The seat, the station at the doctor's place with its pad and label, the pile, and the treatment on the same spot.
TherapySpotStation& BuildSpot(Floor& floor, Fixture& fixture, TherapySpotStation& station, Treatment& treatment,
                              std::string_view seat, Kind kind, std::string_view animations, std::string_view recipes) {
  Object& root = fixture.root;
  AiPatientActivitie& spot = AddSeat(floor, fixture, root, seat, kind, animations);
  spot.m_ReceptSpotLabel = &spot.object().AddChild("Bubble", {0, 2.05f, 0.2f});

  station.m_PatientActivitie = &spot;
  station.m_Treatment = &treatment;
  station.m_LabelEnum = LabelKind("TherapyDiagnozeLabel");
  station.m_DiagnozeType = DiagnozeType::DoctorDiagnoze;
  station.m_RugPlane = &AddPad(root, kDoctorsPlace, kPad, "therapy_notepad");
  station.m_Collider = &AddStationTrigger(station.object(), *station.m_RugPlane);
  station.m_Collider->SetEnabled(false);
  // The talk before the paints or the records, as on the couch.
  station.m_DiagnozeRug = station.m_RugPlane->object().Parent();
  station.m_DiagnozeRug->SetActive(false);
  station.m_AiMovingPosition = &station.object();
  station.m_LabelPosition = station.m_LabelAIPosition = &root.AddChild("Label", kLabel);
  station.m_Recept = &AddRecipes(floor, fixture, recipes);
  station.m_MaxServiceTime = fixture["service"].Or(station.m_MaxServiceTime);

  WireTreatment(floor, fixture, treatment, spot, {kDoctorsPlace, kPad, kFacingSeat, {0, 1, 0.2f}});
  treatment.m_CostumerTips = &AddMoneyPile(floor, fixture, root, kPile);
  return station;
}

/// A prop that is shown where it stands once it has been brought.
Object& AddShownProp(Object& parent, std::string name, std::string_view model, Vec3 at, float yaw = 0) {
  Object& prop = parent.AddChild(std::move(name), at, yaw);
  prop.Add<Model>(model);
  prop.SetActive(false);
  return prop;
}

void BuildArtSpot(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  Object& place = floor.AddSpot(fixture, root, "Station", kDoctorsPlace, kFacingSeat);
  auto& station = place.Add<ArtTherapy>();
  auto& art = root.AddChild("Treatment").Add<ArtTherapyTreatment>();
  BuildSpot(floor, fixture, station, art, "art_stool", Kind::ArtTherapyBed, "spot_painting", "art");
  art.m_ArtTherapyDiagnoze = &station;

  // The easel faces the patient, a little to its right; the paint table is at its left hand.
  // Both are a size larger than life, to be read from above.
  constexpr float kLarger = 1.25f;
  constexpr Vec2 kEasel{0.3f, 1.4f};
  constexpr Vec3 kCanvas{0.3f, 1.5f, 1.33f};
  constexpr Vec2 kTable{-1, 0.75f};
  constexpr float kTableTop = 0.72f * kLarger;
  AddFurniture(root, "art_easel", {1, 0.55f}, kEasel, 180).object().SetLocalScale(Vec3{kLarger});
  AddFurniture(root, "paint_table", {0.75f, 0.6f}, kTable).object().SetLocalScale(Vec3{kLarger});
  art.m_PaintCanvas = &AddShownProp(root, "Canvas", "easel_canvas", kCanvas, 180);
  Object& picture = AddShownProp(*art.m_PaintCanvas, "Picture", "picture_sunny_1", {0, 0, 0.045f});
  picture.SetLocalScale(Vec3{1.33f});
  art.m_SpriteRender = picture.Get<Model>();
  for (const char* name : kPictures) {
    ArtTherapyTreatment::Drawing& drawing = art.m_Drawing.emplace_back();
    for (int stage = 1; stage <= kStages; ++stage) {
      drawing.m_Sprites.push_back(FindModel(std::string(name) + "_" + std::to_string(stage)));
    }
  }
  art.m_PaintSet = &AddShownProp(root, "Paint set", "item_paint_set", OnMap(kTable, kTableTop + 0.12f), 20);
  art.m_PaintPallet = &AddShownProp(root, "Palette", "easel_palette", {0.85f, 1.2f, 1.33f}, 180);
  art.m_PaintPallet->SetActive(true);
  art.m_PaintCanvasMovePosition = &root.AddChild("Canvas's place", kCanvas, 180);
  art.m_PaintSetMovePosition = &root.AddChild("Paint set's place", OnMap(kTable, kTableTop + 0.12f), 20);
  art.m_ParticalSystemLastHealh = &AddParticles(root, "twinkle", {kCanvas.x, kCanvas.y + 0.3f, kCanvas.z});
}

void BuildMusicSpot(Floor& floor, Fixture& fixture) {
  Object& root = fixture.root;
  Object& place = floor.AddSpot(fixture, root, "Station", kDoctorsPlace, kFacingSeat);
  auto& station = place.Add<MusicTherapy>();
  auto& music = root.AddChild("Treatment").Add<MusicTherapyTreatment>();
  BuildSpot(floor, fixture, station, music, "music_armchair", Kind::MusicTherapyBed, "spot_listening", "music");
  music.m_MusicTherapy = &station;

  constexpr Vec2 kPlayer{0, 1.45f};
  Object& player = root.AddChild("Record player", OnMap(kPlayer), 180);
  player.SetLocalScale(Vec3{1.3f});
  auto& model = player.Add<Model>("record_player");
  music.m_Animator = &player.Add<Animator>("record_player");
  Floor::Block(player, {0.8f, 0.46f});
  const auto addRecord = [&](const char* name, const char* disc) {
    Object& record = player.AddChild(name);
    record.Add<Model>(disc).FollowBone(&model, "platter");
    record.SetActive(false);
    return &record;
  };
  music.m_VinylBlue = addRecord("Blue record", "platter_record_blue");
  music.m_VinylOrange = addRecord("Orange record", "platter_record_orange");
  music.m_MedicineMovingPosition = &player.AddChild("Platter", {0, 0.85f, 0});
  music.m_ParticalSystemLastHealh = &AddParticles(root, "notes", {0, 1.6f, 1.3f});
}

void BuildWaitingChair(Floor& floor, Fixture& fixture) {
  // Of a kind from which a patient walks on to wherever it is called.
  AddSeat(floor, fixture, fixture.root, "chair_coral", Kind::DiagnozeDoctorChair);
}

void CheckRoom(Floor& floor, const Fixture& fixture, const TherapySpotQueue& room, bool art) {
  const auto require = [&](bool holds, const std::string& rule) { floor.Require(holds, fixture.node, rule); };
  const std::string what = art ? "an art room" : "a music room";
  require(!room.m_WaitingPositions.empty(), what + " needs a waiting chair");
  require(!fixture["spots"].Items().empty(), what + " needs a spot");
  require(std::ranges::all_of(room.m_WaitingPositions, PatientGoesOnTo, &AiPatientActivitie::m_InteractiveObjectName),
          what + "'s waiting chairs must be ones that patients walk on from");
  for (const ContentNode& id : fixture["spots"].Items()) {
    const Object& spot = floor.FixtureOf(id).root;
    require(art ? spot.GetInChildren<ArtTherapy>() != nullptr : spot.GetInChildren<MusicTherapy>() != nullptr,
            what + "'s spots must be " + (art ? "art spots" : "music spots"));
  }
}

void CheckSpot(Floor& floor, const Fixture& fixture, const TherapySpotStation& station, bool art) {
  for (const PacientTreatmentRecept& recipe : station.m_Recept->m_PacientTreatmentRecept) {
    // An art prop is recorded both by its giver and by the easel, so a line of two would be complete after one.
    if (art) {
      floor.Require(std::ranges::all_of(recipe.m_Medicine, [](const auto& line) { return line.m_MedicineNeeded == 1; }),
                    fixture.node, "each line of an art spot's recipes needs one prop");
    } else {
      floor.Require(recipe.m_Medicine.size() == 1 && recipe.m_Medicine.front().m_MedicineNeeded == 1, fixture.node,
                    "each of a music spot's recipes is one record, since the player holds one");
    }
  }
  // Without a room the spot would never be sent anybody.
  const auto lists = [&](const Fixture& room) {
    if (room.prefab != (art ? "art_room" : "music_room")) return false;
    const auto& spots = room.node["spots"].Items();
    return std::ranges::any_of(spots, [&](const ContentNode& id) { return id.As<std::string>() == fixture.id; });
  };
  floor.Require(std::ranges::any_of(floor.Fixtures(), lists), fixture.node,
                art ? "an art spot is one of an art room's spots" : "a music spot is one of a music room's spots");
}

void RegisterArtMusic(Catalog& catalog) {
  catalog.prefabs["art_room"] = {{"waiting_chairs", "spots"}, [](Floor& floor, Fixture& fixture) {
                                   BuildRoom(floor, fixture, fixture.root.Add<ArtTherapyManager>());
                                 }};
  catalog.prefabs["music_room"] = {{"waiting_chairs", "spots"}, [](Floor& floor, Fixture& fixture) {
                                     BuildRoom(floor, fixture, fixture.root.Add<MusicTherapyManager>());
                                   }};
  catalog.prefabs["art_spot"] = {{"recipes", "service"}, BuildArtSpot};
  catalog.prefabs["music_spot"] = {{"recipes", "service"}, BuildMusicSpot};
  catalog.prefabs["therapy_waiting_chair"] = {{}, BuildWaitingChair};
  catalog.rules.push_back([](Floor& floor) {
    for (const Fixture& fixture : floor.Fixtures()) {
      if (const auto* room = fixture.root.Get<ArtTherapyManager>()) CheckRoom(floor, fixture, *room, true);
      if (const auto* room = fixture.root.Get<MusicTherapyManager>()) CheckRoom(floor, fixture, *room, false);
      if (const auto* spot = fixture.root.GetInChildren<ArtTherapy>()) CheckSpot(floor, fixture, *spot, true);
      if (const auto* spot = fixture.root.GetInChildren<MusicTherapy>()) CheckSpot(floor, fixture, *spot, false);
    }
  });
}

}  // namespace

const CatalogFamily kFamily("art_music", RegisterArtMusic);

}  // namespace bedside
