/*
 * Plays short lists of levels on a small floor with a locked annex, and checks that offers,
 * payments, stars and keys come in order and survive kills. Begin joins the floor and a level
 * list, fills the wallet and lets the start-up pass, and Kill drops the game and starts it again
 * from what was saved. The tests walk the doctor to the steps and compare the wallet, the zones,
 * the counter of unlocked objects and the guide line. A restart replaces the objects, so they are
 * looked up again after it. Further tests follow the lessons, first at a pill machine on a floor
 * of its own and then in the real opening.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/io/preferences.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label_layout.h"
#include "engine/ui/text.h"
#include "game/currency/currency_dropper.h"
#include "game/economy/offline_earnings.h"
#include "game/foundation/game_manager.h"
#include "game/guidance/draw_path.h"
#include "game/guidance/intro.h"
#include "game/guidance/tutorial_step.h"
#include "game/items/medicine_manager.h"
#include "game/player/camera_holder.h"
#include "game/player/player_controller.h"
#include "game/progression/area_lock.h"
#include "game/progression/chores.h"
#include "game/progression/key.h"
#include "game/progression/progression_manager.h"
#include "game/progression/progression_table.h"
#include "game/progression/purchase_zone.h"
#include "game/progression/star_bar.h"
#include "game/progression/unlock_trigger.h"
#include "game/saving/repairs.h"
#include "platform/sqlite_preference_store.h"
#include "platform/temporary_folder.h"
#include "support/game_test.h"
#include "world/floor/room.h"

namespace bedside {
namespace {

// Ends with the key for the levels, so a list of levels has to be appended before it can be
// played, indented to fit. The bench stands in the annex, out of reach until the room is opened.
const std::string kFloor = R"(floor: 1
rooms:
  - {id: hall, area: [-7, -7, 7, 5], tiles: mint}
  - {id: annex, area: [-7, 5, 7, 12], tiles: sky, locked: true}
doorways: [{at: [0, 5], width: 2}]
fixtures:
  - {id: doctor, prefab: doctor}
  - {id: plant, prefab: prop, model: plant, at: [-5, -5]}
  - {id: lamp, prefab: prop, model: floor_lamp, at: [5, -5]}
  - {id: sofa, prefab: prop, model: sofa, at: [2.5, 0]}
  - {id: desk, prefab: prop, model: desk, at: [2.5, 2.2]}
  - {id: bench, prefab: prop, model: bench, at: [0, 7]}
  - {id: shelf, prefab: shelf, item: Pill, full: true, at: [-4.5, 3]}
  - {id: reception, prefab: reception, at: [-3, 10], entrance: [5, 10], active: false}
  - {id: clerk, prefab: receptionist, desk: reception}
levels:
)";

// Entries without an "after" wait for the one before them. The two purchases of the first level
// give five stars each, which makes its ten. At the prices written here everything together costs
// 250 + 30 + 20 = 300.
const std::string kTwoLevels = R"(
  - entries:
      - {sweep: dust, at: [-2.5, 0], reveals: plant}
      - {unbox: parcel, at: [0, -2.5], reveals: lamp, drops: true}
      - {buy: sofa, price: 250}
      - {register: Syrup, list: unlocked}
      - {buy: desk, price: 30}
    key: {opens: annex, door: [0, 5]}
  - entries:
      - {buy: bench, price: 20}
)";

// The empty "after" puts the desk on offer from the start, beside the sofa. The lamp waits for
// both.
const std::string kTwoZones = R"(
  - entries:
      - {buy: sofa, price: 40}
      - {buy: desk, price: 60, after: []}
      - {buy: lamp, price: 900, after: [sofa, desk]}
)";

struct ProgressionTest : GameTest {
  // The configuration must be set before the floor is loaded. The money is added after that and
  // saved at once, so a kill right at the beginning does not take it away.
  void Begin(const std::string& levels, int money, int gems = 0) {
    game_config = R"("Floor1ProgressionPriceList":")" + prices + R"(","ActivateUpgradePanel":0)";
    Play(kFloor + levels);
    Wallet().AddMoney(money);
    Wallet().AddGem(gems);
    Wallet().Save();
    Run(kStartUp);
  }
  // The second of running afterwards gives the restored steps time to be offered again.
  void Kill() {
    DropAndRestart();
    Run(kStartUp);
  }

  PurchaseZone& Zone(const std::string& id) { return The<PurchaseZone>("buy " + id); }
  GameProgressionManager& Manager() { return The<GameProgressionManager>(); }
  static int Counter() { return GameManager::Instance()->m_HowMuchObjectUnlocked; }
  // Null while the line leads nowhere, for example when nothing on offer can be afforded.
  const Object* GuideTarget() { return The<DrawPath>().Destination(); }
  // Works for chores, zones and keys alike. The time after the unlocking lets what it sets off,
  // such as the next offer, happen before the caller looks.
  void Do(ProgressionStep& step) {
    WalkTo(step.object());
    EXPECT_TRUE(RunUntil([&] { return step.IsUnlcokedArea(); })) << step.object().name;
    Run(1.5);
  }

  /// One frame of a player who goes to whatever is on offer.
  void PlayOneFrame() {
    const std::vector<ProgressionStep*> steps = FindAll<ProgressionStep>();
    const auto next = std::ranges::find_if(steps, &ProgressionStep::IsOnOffer);
    // With nothing on offer or the doctor held still, the way on may be a reward panel, so its
    // button is tried. A tap that succeeds ends the turn without a further Step.
    if (next == steps.end() || !The<PlayerController>().IsMovementEnabled()) {
      thumb.Lift();
      if (TapButton("Collect")) return;
    } else {
      // The height is dropped, because an offer may still be falling in and the doctor walks on
      // the floor.
      thumb.WalkTo(Doctor(), Flat((*next)->object().Position()));
    }
    Step();
  }

  static constexpr double kStartUp = 1;
  std::string prices = "{}";
};

TEST_F(ProgressionTest, ALevelIsPlayedInOrderAndItsKeyOpensTheNext) {
  // One price for each entry, in order over both levels, and entries that cost nothing take a
  // number too. The sofa is therefore 200 instead of the 250 written in the floor, and the bench
  // 15 instead of 20.
  prices = "{1001:0,1002:0,1003:200,1004:0,1005:30,1006:15}";
  Begin(kTwoLevels, 1000);
  const LevelProgressionBar& bar = The<LevelProgressionBar>();
  EXPECT_EQ(bar.m_StarCountText->text, "0/10");

  WalkTo({0, 0, 4.1f});
  EXPECT_EQ(The<LockPopUp>().m_LabelText->text, "REACH LEVEL 2 TO UNLOCK");
  // The dust and the parcel come before the sofa, so standing in its zone must not cost anything
  // yet.
  WalkTo(Zone("sofa").object());
  Run(1);
  EXPECT_EQ(Wallet().ReturnMoney(), 1000) << "not on offer yet";

  Do(The<TrashInRooms>());
  Do(The<Box>());
  EXPECT_TRUE(FixtureNamed("plant").IsActive());
  // The lamp drops in, and has to end exactly where the floor puts it.
  EXPECT_LT(Distance(FixtureNamed("lamp").Position(), {5, 0, -5}), 1e-3);
  EXPECT_EQ(GuideTarget(), &Zone("sofa").object());
  EXPECT_FALSE(The<MedicineManager>().IsMedicine(MedicineType::Syrup));

  Do(Zone("sofa"));
  EXPECT_EQ(Wallet().ReturnMoney(), 800) << "the configured price";
  EXPECT_EQ(bar.m_StarCountText->text, "5/10");
  // The doctor does nothing for this entry: it follows by itself once the sofa is bought.
  EXPECT_TRUE(The<MedicineManager>().IsMedicine(MedicineType::Syrup));

  std::vector<std::pair<int, bool>> levelUps;
  // Kept across the restarts below, so a level that is announced again while it is restored would
  // appear in this list.
  const Subscription heard = GameProgressionManager::m_ActivateLevelUpPanel.Subscribe(
      [&](int level, bool key) { levelUps.emplace_back(level, key); });
  Do(Zone("desk"));
  EXPECT_EQ(bar.m_LevelText->text, "2");

  // The level is finished here, but its key is unused and its cash has not been collected. Both
  // have to come back.
  Kill();
  EXPECT_TRUE(The<Key>().IsKeyActivate()) << "an unused key is given back";
  ASSERT_TRUE(RunUntil([&] { return TapButton("Collect"); })) << "and so is the level's cash";
  EXPECT_TRUE(The<MedicineManager>().IsMedicine(MedicineType::Syrup));
  EXPECT_FALSE(Zone("bench").IsOnOffer());
  Do(The<ProgressionStep>("opens annex"));
  // The annex is the second room in the floor's list.
  EXPECT_FALSE(FindAll<Room>()[1]->IsLocked());

  Kill();
  EXPECT_EQ(Manager().LevelIndex(), 1) << "an open room must not finish its level as it is restored";
  EXPECT_EQ(Zone("bench").ReturnPurchareCost(), 15) << "nor offer anything before the prices are known";
  EXPECT_FALSE(The<Key>().IsKeyActivate());
  Do(Zone("bench"));
  // One entry for each level in spite of the kills. The second has no key, hence the false.
  EXPECT_THAT(levelUps, ::testing::ElementsAre(std::pair(0, true), std::pair(1, false)));
  Kill();
  EXPECT_EQ(The<LevelProgressionBar>().m_StarCountText->text, "MAX");
  // The counter starts at 1, and the dust, the parcel, the sofa, the desk and the bench add one
  // each. The registered medicine and the key add nothing.
  EXPECT_EQ(Counter(), 6);
}

TEST_F(ProgressionTest, TheLockedDoorsBubbleKeepsOffAPadRoundTheDoorThatNothingPointsAt) {
  Begin(kTwoLevels, 1000);
  const Vec3 door{0, 0, 4.1f};
  WalkTo(door);
  Run(1);
  const ui::Canvas& bubble = *The<LockPopUp>().object().GetInChildren<ui::Canvas>();
  const auto shown = [&] { return ui::ShownBoxOf(bubble); };
  const std::optional<ui::PixelBox> alone = shown();
  ASSERT_TRUE(alone) << "the bubble shows over the door";
  // A pad on the floor just where the bubble showed, with nothing pointing at it, put there while the doctor has
  // stepped away, and back again.
  const Ray ray = Camera::Main()->ScreenToRay(alone->Centre());
  // The ray was taken before this walk, because the camera follows the doctor and the same pixel
  // would soon lie over another spot.
  WalkTo(door + Vec3(0, 0, -3));
  Object& stand = Object::Create("Stand");
  // Where the ray meets the floor at y = 0. From a height of 10 with a downward slope of -0.5 the
  // quotient is -20, and subtracting -20 times the direction goes 20 along the ray, down to 0. A
  // level ray would have no such point.
  stand.SetPosition(ray.origin - ray.direction * (ray.origin.y / ray.direction.y));
  Sprite& pad = stand.AddChild("Pad").Add<Sprite>();
  pad.look = Sprite::Look::Pad;
  pad.size = Vec2(1);
  WalkTo(door);
  Run(1);
  const std::optional<ui::PixelBox> bubbleBox = shown();
  // The pad is a flat square one metre wide, so its bounds reach half a metre from the middle and
  // have no height.
  const std::optional<ui::PixelBox> padBox =
      ui::ShownBoxOf(pad.object().WorldMatrix(), Bounds{{-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}});
  ASSERT_TRUE(bubbleBox && padBox);
  EXPECT_FALSE(bubbleBox->Overlaps(*padBox));
}

TEST_F(ProgressionTest, NoKillLosesOrDoublesAnything) {
  Begin(kTwoLevels, 1000);
  // A fixed seed, so that a failure can be repeated.
  RandomStream random(7);
  // One game is carried on through many kills, so the damage of an early one would still be there
  // to be noticed later.
  for (int kills = 0; Manager().LevelIndex() < 2; ++kills) {
    ASSERT_LT(kills, 200) << "stalled";
    // Just before, in or soon after the frame that changes something, which is where it hurts.
    const auto progress = [&] {
      // Cash is included, so the start of a payment counts as a change and not just its
      // completion.
      return std::tuple(Counter(), Manager().LevelIndex(), Wallet().Owned(ParticleType::CASH));
    };
    const auto before = progress();
    // Plays up to the first change, or for 600 frames at most, so that a stretch without progress
    // still ends in a kill.
    for (int frame = 0; frame < 600 && progress() == before; ++frame) PlayOneFrame();
    for (int frames = random.Range(0, 70); frames > 0; --frames) {
      if (random.Range(0, 9) == 0) Wallet().Save();  // As a landing bill does.
      PlayOneFrame();
    }
    Kill();

    // Counted from the chores and zones themselves, to be compared with what the manager, the
    // counter and the wallet say. Inactive ones are included, or finished steps could be missed.
    int done = 0, paid = 0, stars = 0;
    for (const Chore* chore : FindAll<Chore>(Search::IncludeInactive)) done += chore->IsUnlcokedArea();
    for (const PurchaseZone* zone : FindAll<PurchaseZone>(Search::IncludeInactive)) {
      // ReturnMoney on a zone is what is still due, so the price less that is what has been paid
      // in.
      paid += zone->ReturnPurchareCost() - zone->ReturnMoney();
      stars += zone->IsUnlcokedArea() ? 5 : 0;
      // The furniture shows exactly when its zone is unlocked. A kill between the two must not
      // leave one without the other.
      ASSERT_EQ(zone->m_UnlockObject[0]->IsActive(), zone->IsUnlcokedArea());
    }
    // With the dust swept and the sofa bought this is 1 + 1 + 5 / 5 = 3.
    ASSERT_EQ(Counter(), 1 + done + stars / 5);
    ASSERT_EQ(Manager().Stars(), stars);
    // The first level ends at ten stars and the second at fifteen, so the two comparisons add up
    // to 0, 1 or 2.
    ASSERT_EQ(Manager().LevelIndex(), (stars >= 10) + (stars >= 15));
    // A level's reward may come on top.
    ASSERT_LE(1000, Wallet().ReturnMoney() + paid);
    // Until the first level is finished there is no reward, so what is in the wallet and in the
    // zones must be the starting 1000 to the coin.
    ASSERT_TRUE(Manager().LevelIndex() > 0 || Wallet().ReturnMoney() + paid == 1000);
    ASSERT_LE(paid, 300);
  }
}

TEST_F(ProgressionTest, ALevelIsFinishedAtStartIfItsLastZoneNeverReportedIn) {
  Begin(
      "  - entries: [{buy: sofa, price: 5}]\n    key: {opens: annex, door: [0, 5]}\n"
      "  - entries: [{buy: bench, price: 5}]",
      5);
  WalkTo(Zone("sofa").object());
  ASSERT_TRUE(RunUntil([&] { return Zone("sofa").IsUnlcokedArea(); }));
  // The zone is unlocked but the manager has not counted it yet. Without this check the kill might
  // come too late to leave the two at odds.
  ASSERT_EQ(Manager().LevelIndex(), 0);
  Kill();
  EXPECT_EQ(Manager().LevelIndex(), 1);
}

TEST_F(ProgressionTest, ALostOrSpoiltLevelIsRebuiltFromTheFloorAndTheRestOfThePlay) {
  Begin(
      "  - entries: [{buy: sofa, price: 5}]\n    key: {opens: annex, door: [0, 5]}\n"
      "  - entries: [{buy: bench, price: 7}]",
      100);
  std::vector<std::pair<int, bool>> levelUps;
  // Subscribed anew for each spoilt save and after its start, so the list holds just what the
  // player brings about from then on.
  const auto listen = [&] {
    return GameProgressionManager::m_ActivateLevelUpPanel.Subscribe(
        [&](int level, bool key) { levelUps.emplace_back(level, key); });
  };
  const TemporaryFolder saves;
  // Drops the game, and starts it again from a copy of the save with the change made to it.
  const auto StartFrom = [&](const std::string& save, const std::function<void()>& change) {
    Drop();
    // SQLite keeps recent changes in these side files. Left beside the copied database they would
    // belong to another one, and could be applied to it or make it unreadable.
    for (const char* part : {"-wal", "-shm"})
      std::filesystem::remove(DataDir() / ("preferences.db" + std::string(part)));
    std::filesystem::copy_file(saves.path() / save, DataDir() / "preferences.db",
                               std::filesystem::copy_options::overwrite_existing);
    {
      // A bare application with nothing but the preference store, so the change goes through the
      // same interface as the game's own saves. It quits and is gone before the game opens the
      // file.
      Application app;
      ProvideService<PreferenceStore>(std::make_unique<SqlitePreferenceStore>(DataDir()));
      change();
      app.Quit();
    }
    Start();
    Run(kStartUp);
  };
  const auto Keep = [&](const std::string& save) {
    // A proper quit, not a kill, because just the main database file is copied and it has to be
    // complete without its side files.
    Quit();
    std::filesystem::copy_file(DataDir() / "preferences.db", saves.path() / save);
    Start();
    Run(kStartUp);
  };

  Do(Zone("sofa"));
  ASSERT_TRUE(RunUntil([&] { return TapButton("Collect"); }));
  // The annex is opened before this state is kept, so a rebuilt level must not give the key again.
  Do(The<ProgressionStep>("opens annex"));
  Keep("second level");
  Do(Zone("bench"));
  ASSERT_TRUE(RunUntil([&] { return TapButton("Collect"); }));
  Keep("finished");

  const std::string kRecord = "1_Floor/GameProgressionManager";
  // Besides a record that is gone, blank or unreadable there is one that reads well but has a
  // level of -4 and 999 stars, which has to be refused for its values. In the last case the
  // earnings cannot help either, and the floor alone must do.
  const std::pair<const char*, std::function<void()>> spoils[] = {
      {"deleted", [&] { Preferences::DeleteKey(kRecord); }},
      {"emptied", [&] { Preferences::SetString(kRecord, ""); }},
      {"garbled", [&] { Preferences::SetString(kRecord, "\xFF{]garbage"); }},
      {"below 0",
       [&] { Preferences::SetString(kRecord, R"({"GameProgressionManager":{"Level":"-4","StarCount":"999"}})"); }},
      {"deleted with the record of earnings",
       [&] {
         Preferences::DeleteKey(kRecord);
         Preferences::DeleteKey("OfflineManager");
       }},
  };
  for (const auto& [how, spoil] : spoils) {
    SCOPED_TRACE(how);
    StartFrom("second level", spoil);
    const Subscription heard = listen();
    levelUps.clear();
    EXPECT_EQ(Manager().LevelIndex(), 1);
    // The notice may come from either source, so the two texts are joined before searching. It
    // speaks of level 2 where the index is 1.
    EXPECT_THAT(Preferences::Problem() + Repairs(), testing::HasSubstr("rebuilt from what you built there: level 2"));
    EXPECT_FALSE(Zone("sofa").IsOnOffer());
    EXPECT_FALSE(The<Key>().IsKeyActivate()) << "the annex is open already";
    const int money = Wallet().ReturnMoney();
    Do(Zone("bench"));
    EXPECT_EQ(Wallet().ReturnMoney(), money - 7);
    // The first level was finished before the save was spoilt, so rebuilding it must not announce
    // it again.
    EXPECT_THAT(levelUps, testing::ElementsAre(std::pair(1, false)));
    EXPECT_EQ(The<OfflineManager>().ReturnLevel(0), 2);

    StartFrom("finished", spoil);
    EXPECT_EQ(Manager().LevelIndex(), 2);
    EXPECT_EQ(The<LevelProgressionBar>().m_StarCountText->text, "MAX");
    for (const PurchaseZone* zone : FindAll<PurchaseZone>(Search::IncludeInactive)) {
      EXPECT_TRUE(zone->IsUnlcokedArea()) << zone->object().name;
    }
    EXPECT_EQ(The<OfflineManager>().ReturnLevel(0), 2);
  }

  // On its own, a record of earnings that claims more gives nothing away.
  StartFrom("second level",
            [] { Preferences::SetString("OfflineManager", R"({"OfflineManager":{"ProgressionLevel0":"2"}})"); });
  EXPECT_EQ(Manager().LevelIndex(), 1);
  EXPECT_TRUE(Zone("bench").IsOnOffer());
  EXPECT_EQ(Repairs(), "");
}

TEST_F(ProgressionTest, CoinsKeepTheirZoneAndTheLineLeadsToWhatIsAffordable) {
  // Exactly enough for the sofa at 40 and the desk at 60, with nothing left for the lamp.
  Begin(kTwoZones, 100);
  The<UnclokArea>().cashDropper->currencyParticleEmitter->settings.gravity = 2;  // Still in the air at the next zone.
  WalkTo(Zone("desk").object());
  // The desk is paid for as soon as enough coins have been sent, but it opens when they land.
  ASSERT_TRUE(RunUntil([&] { return Zone("desk").IsPaidEnoughMoney(); }));
  WalkTo(Zone("sofa").object().Position() + Vec3(0, 0, -0.3f));
  ASSERT_FALSE(Zone("desk").IsUnlcokedArea());
  ASSERT_TRUE(RunUntil([&] { return Zone("sofa").IsPaidMoney(); }));
  // He leaves the sofa after the first payment, so it must stay closed even though the desk's
  // coins come down while he is near it or gone.
  WalkTo({-2, 0, -2});
  Run(8);
  EXPECT_TRUE(Zone("desk").IsUnlcokedArea());
  EXPECT_FALSE(Zone("sofa").IsUnlcokedArea());
  EXPECT_EQ(Counter(), 2);
  EXPECT_EQ(GuideTarget(), &Zone("sofa").object()) << "the older offer is the next";

  Do(Zone("sofa"));
  // The lamp is on offer now, but there is no money for its 900. Once that is added the line leads
  // to it at once.
  EXPECT_EQ(GuideTarget(), nullptr);
  Wallet().AddMoney(900);
  EXPECT_EQ(GuideTarget(), &Zone("lamp").object());
}

TEST_F(ProgressionTest, PayingNeedsStandingStillAndWaitsForRoomInTheAir) {
  Begin("  - entries: [{buy: sofa, price: 1000}]", 195);
  // The way leads straight across the sofa's zone, and passing through must not cost anything.
  WalkTo({5.5f, 0, 0});
  EXPECT_EQ(Wallet().ReturnMoney(), 195);

  std::vector<int> coins;
  CurrencyDropper& dropper = *The<UnclokArea>().cashDropper;
  dropper.OnCurrencyReachedTarget.Add([&](ParticleType, int amount) { coins.push_back(amount); });
  // With room for one particle, the next payment has to wait until the one in the air has landed.
  dropper.currencyParticleEmitter->max_particles = 1;
  WalkTo(Zone("sofa").object());
  ASSERT_TRUE(RunUntil([&] { return Zone("sofa").IsPaidMoney(); }));
  Run(0.2);
  EXPECT_EQ(Wallet().ReturnMoney(), 95);
  Run(4);
  // The whole 195 goes in, in steps of 100, 90 and 5, although it is far from the price of 1000.
  EXPECT_THAT(coins, ::testing::ElementsAre(100, 90, 5));
}

TEST_F(ProgressionTest, AGemZonePaidInFullOpensAfterAKillAndCountsForNothing) {
  // The gem zones are a key of the level itself, so the added line is indented like "entries".
  Begin(kTwoZones + "    gem_zones: [{buy: plant, gems: 10, at: [-3, -3], after: sofa}]", 40, 10);
  EXPECT_FALSE(Zone("plant").IsOnOffer());
  Do(Zone("sofa"));
  WalkTo(Zone("plant").object());
  ASSERT_TRUE(RunUntil([&] { return Zone("plant").IsPaidEnoughMoney(); }));
  // The gems are gone from the saved wallet while they are still in flight. After the kill the
  // zone must remember that it was paid, since there is nothing left to pay with.
  Wallet().Save();
  Step();
  ASSERT_FALSE(Zone("plant").IsUnlcokedArea());
  Kill();
  EXPECT_EQ(Wallet().ReturnGem(), 0);
  Do(Zone("plant"));
  Kill();
  EXPECT_TRUE(FixtureNamed("plant").IsActive());
  // The sofa accounts for the second count and the five stars, and the gem zone adds to neither.
  EXPECT_EQ(Counter(), 2);
  EXPECT_EQ(Manager().Stars(), 5);
}

TEST_F(ProgressionTest, TheCameraVisitsAHiredWorkerAndTheHelpButtonsTarget) {
  saved_before["GameManager"] = R"({"GameManager":{"HowMuchObjectUnlocked":"7"}})";
  Begin("  - entries: [{hire: clerk, price: 5, at: [2, -2]}, {buy: lamp, price: 5}]", 5);
  const auto cameraIsAt = [&](const Object& place) { return Distance(The<CameraHolder>().object(), place) < 0.1f; };
  EXPECT_FALSE(TapButton("Help"));

  auto& zone = The<PurchaseZone>("hire clerk");
  WalkTo(zone.object());
  ASSERT_TRUE(RunUntil([&] { return zone.m_Worker->IsActive(); }));
  EXPECT_TRUE(cameraIsAt(*zone.m_Worker));
  // The next offer waits while the camera is with the new worker.
  EXPECT_FALSE(Zone("lamp").IsOnOffer());
  ASSERT_TRUE(RunUntil([&] { return Zone("lamp").IsOnOffer(); }));

  EXPECT_TRUE(TapButton("Help"));
  EXPECT_TRUE(RunUntil([&] { return cameraIsAt(Zone("lamp").object()); }));
  Run(2);
  // Shows that the doctor can be steered again after the camera's visit.
  WalkTo({0, 0, 0});

  Kill();
  EXPECT_TRUE(The<PurchaseZone>("hire clerk").m_Worker->IsActive());
}

TEST_F(ProgressionTest, TheHelpButtonShowsTheNextPurchaseWhenALaterOfferWasNoPlace) {
  saved_before["GameManager"] = R"({"GameManager":{"HowMuchObjectUnlocked":"8"}})";
  // The lamp and the introduction both follow the sofa, and the introduction has no place to show.
  // The help button must still find the lamp.
  Begin("  - entries: [{buy: sofa, price: 5}, {buy: lamp, price: 5, after: sofa}, {introduce: Syrup, after: sofa}]", 5);
  Do(Zone("sofa"));
  ASSERT_TRUE(Zone("lamp").IsOnOffer());
  ASSERT_FALSE(GameManager::Instance()->ReturnHelperButtonLastProgression().IsOpen()) << "the introduction cleared it";

  EXPECT_TRUE(TapButton("Help"));
  EXPECT_TRUE(RunUntil([&] { return Distance(The<CameraHolder>().object(), Zone("lamp").object()) < 0.1f; }));
}

TEST_F(ProgressionTest, OffersThatAreRepeatedChangeNothing) {
  Begin(R"(
  - entries:
      - {sweep: dust, at: [-2.5, 0]}
      - {unbox: parcel, at: [0, -2.5], drops: true, after: []}
      - {teach: fetch, on: shelf, after: [], delay: 0.5}
      - {buy: sofa, price: 5, after: dust}
      - {buy: desk, price: 5, after: [sofa, parcel, fetch]})",
        5);
  auto& lesson = The<TutorialStep>();
  Run(1);
  EXPECT_EQ(GuideTarget(), &lesson.object());
  WalkTo(The<TrashInRooms>().object());
  ASSERT_TRUE(RunUntil([&] { return Counter() == 2; }));
  Run(0.1);
  // Sweeping the dust brings new offers while the parcel is already on the floor. At a height of 0
  // so soon afterwards it cannot have started to fall again.
  EXPECT_EQ(The<Box>().object().Position().y, 0) << "it does not drop in again";
  Run(1);
  EXPECT_EQ(GuideTarget(), &lesson.object()) << "a lesson keeps the line";

  WalkTo(lesson.object().Position() + kRight * 0.1f);
  // Offers everything again by hand while the doctor stands at the lesson, which must go on to its
  // end all the same.
  Manager().UnlockAreas(false);
  Run(2);
  EXPECT_TRUE(lesson.IsUnlcokedArea());
  EXPECT_EQ(GuideTarget(), &Zone("sofa").object());
}

// Stops right after "entries:", so what a test appends starts on a new line with the first entry.
const std::string kPillLine = R"(floor: 1
rooms:
  - {id: hall, area: [-7, -7, 7, 7], tiles: mint}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, -4]}
  - {id: line, prefab: pill_machine, at: [0, 3]}
  - {id: bin, prefab: bin, at: [5, 3]}
  - {id: plant, prefab: prop, model: plant, at: [-5, -5]}
levels:
  - entries:)";

TEST_F(ProgressionTest, AfterAKillALessonInFeedingPointsBackToTheIngredient) {
  Play(kPillLine + R"(
      - {teach: take, on: line, item: Pill_BagIgridiant, bin: bin}
      - {teach: feed, on: line, item: Pill_BagIgridiant}
      - {buy: plant, price: 0}
)");
  Run(kStartUp);
  Do(The<TutorialStep>("teach take Pill_BagIgridiant"));
  // A pointer and not a reference, because it has to be set to the new object after the restart.
  auto* feed = &The<TutorialStep>("teach feed Pill_BagIgridiant");
  const Vec3 machine = feed->object().Position();
  const auto followTheArrow = [&] {
    if (!feed->IsPointing()) return thumb.Lift();
    thumb.WalkTo(Doctor(), feed->object().Position());
  };
  ASSERT_TRUE(RunUntil([&] { return feed->IsPointing(); }, 2));
  EXPECT_LT(Distance(feed->object().Position(), machine), 0.01f);

  Kill();  // Empty-handed again.
  feed = &The<TutorialStep>("teach feed Pill_BagIgridiant");
  ASSERT_TRUE(RunUntil([&] { return feed->IsPointing(); }, 2)) << "no arrow";
  // The bag is lost with the kill, so the arrow has moved from the machine to the place where the
  // bag was taken before.
  EXPECT_LT(Distance(feed->object().Position(), The<TutorialStep>("teach take Pill_BagIgridiant").object().Position()),
            0.01f);
  EXPECT_EQ(GuideTarget(), &feed->object());
  // The comma steers first and then tests. Following the arrow has to be enough to fetch the bag
  // again and feed it within 30 seconds.
  EXPECT_TRUE(RunUntil([&] { return followTheArrow(), feed->IsUnlcokedArea(); }, 30));
}

TEST_F(ProgressionTest, AfterAKillALessonInTakingAProductPointsBackToWhatTheMachineLacks) {
  Play(kPillLine + R"(
      - {teach: take, on: line, item: Pill_BagIgridiant}
      - {teach: feed, on: line, item: Pill_BagIgridiant}
      - {teach: take, on: line, item: Pill_BottleIgridiant}
      - {teach: feed, on: line, item: Pill_BottleIgridiant}
      - {teach: take, on: line, item: Pill}
      - {buy: plant, price: 0}
)");
  Run(kStartUp);
  for (const char* name :
       {"take Pill_BagIgridiant", "feed Pill_BagIgridiant", "take Pill_BottleIgridiant", "feed Pill_BottleIgridiant"}) {
    Do(The<TutorialStep>(std::string("teach ") + name));
  }
  auto* take = &The<TutorialStep>("teach take Pill");
  // Noted before the kill, while the machine still has its ingredients and the arrow points to its
  // product.
  const Vec3 output = take->object().Position();
  // The finished lessons in taking still stand where their ingredients are, so their positions say
  // where the arrow should lead.
  const auto stand = [&](const char* item) {
    return The<TutorialStep>(std::string("teach take ") + item).object().Position();
  };
  ASSERT_FALSE(take->IsUnlcokedArea());

  Kill();  // The machine keeps neither its ingredients nor its batch.
  take = &The<TutorialStep>("teach take Pill");
  ASSERT_TRUE(RunUntil([&] { return take->IsPointing(); }, 2)) << "no arrow";
  EXPECT_EQ(GuideTarget(), &take->object());
  // It leads through what the machine lacks, one ingredient after the other, and then to its product.
  for (const Vec3 at :
       {stand("Pill_BagIgridiant"), The<TutorialStep>("teach feed Pill_BagIgridiant").object().Position(),
        stand("Pill_BottleIgridiant")}) {
    EXPECT_LT(Distance(take->object().Position(), at), 0.01f);
    // A copy, since the walk goes on until the arrow has moved away from this place.
    const Vec3 was = take->object().Position();
    EXPECT_TRUE(
        RunUntil([&] { return thumb.WalkTo(Doctor(), was), Distance(take->object().Position(), was) > 0.01f; }, 30));
  }
  // What is left is to feed the bottle, let the machine work and take the pill, so this may take
  // up to 60 seconds.
  EXPECT_TRUE(RunUntil([&] { return thumb.WalkTo(Doctor(), take->object().Position()), take->IsUnlcokedArea(); }, 60));
  EXPECT_LT(Distance(take->object().Position(), output), 0.01f);
}

using OpeningTest = GameTest;

TEST_F(OpeningTest, FollowingTheArrowsEarnsTheFirstMoneyWithinNinetySeconds) {
  game_config = R"("ActivateUpgradePanel":0)";
  Play();
  EXPECT_EQ(The<PlayerController>().State(), PlayerController::ControlllStates::Tutorial);
  ASSERT_TRUE(RunUntil([&] { return The<TutorialLock>().m_ActivateLockSpot->IsActive(); }));
  WalkTo(The<TutorialLock>().object());

  std::vector<std::string> followed;
  const auto followArrows = [&] {
    const Object* goal = nullptr;
    for (ProgressionStep* step : FindAll<ProgressionStep>()) {
      const auto* lesson = dynamic_cast<TutorialStep*>(step);
      // A lesson may be on offer without pointing anywhere, and there is no arrow to follow then.
      if (!step->IsOnOffer() || (lesson && !lesson->IsPointing())) continue;
      // exchange hands back the goal found earlier in this frame, so anything but null means that
      // two things were pointed at together.
      EXPECT_FALSE(std::exchange(goal, &step->object())) << "one thing at a time";
    }
    if (!goal) return thumb.Lift();
    // A name is added when the goal changes, not for every frame, which leaves the order of the
    // stops.
    if (followed.empty() || followed.back() != goal->name) followed.push_back(goal->name);
    thumb.WalkTo(Doctor(), goal->Position());
  };
  // Whoever takes a single pill may have to go back for a second.
  auto& fetch = The<TutorialStep>("teach fetch");
  ASSERT_TRUE(RunUntil([&] { return followArrows(), fetch.IsUnlcokedArea(); }, 60));
  thumb.Lift();
  Run(1);
  ASSERT_TRUE(RunUntil([&] { return followArrows(), The<PurchaseZone>("buy pill_machine").IsOnOffer(); }, 30));
  // A superset, because other steps may be followed on the way as well.
  EXPECT_THAT(followed, ::testing::IsSupersetOf({"teach examine", "teach fetch", "teach give", "teach collect"}));
  EXPECT_TRUE(RunUntil([] { return Wallet().ReturnMoney() > 0; }));
  EXPECT_LT(Time::Now(), 90);
}

// A game that is killed loses what the doctor carries and what the machines hold, so every lesson must still lead
// somewhere useful once it is offered again.
TEST_F(OpeningTest, EveryLessonOfTheFirstLevelCanStillBeFollowedAfterAKillWhileItPoints) {
  game_config = R"("ActivateUpgradePanel":0)";
  Play();
  ASSERT_TRUE(RunUntil([&] { return The<TutorialLock>().m_ActivateLockSpot->IsActive(); }));
  WalkTo(The<TutorialLock>().object());

  std::set<std::string> killed;
  // The lesson that was cut short by the last kill and still has to be done again, empty when
  // there is none.
  std::string waiting;
  double since = 0;
  const auto followArrows = [&] {
    const TutorialStep* pointing = nullptr;
    const Object* goal = nullptr;
    for (ProgressionStep* step : FindAll<ProgressionStep>()) {
      const auto* lesson = dynamic_cast<TutorialStep*>(step);
      if (!step->IsOnOffer() || (lesson && !lesson->IsPointing())) continue;
      goal = &step->object();
      if (lesson) pointing = lesson;
    }
    // insert() reports true for a new name, so each lesson is killed the first time it points and
    // left alone afterwards.
    if (pointing && killed.insert(pointing->object().name).second) {
      waiting = pointing->object().name;
      // The thumb is lifted so that no steering is carried into the restarted game. The return
      // below is needed as well, because the restart has replaced the objects behind goal and
      // pointing.
      thumb.Lift();
      DropAndRestart();
      Run(1);
      // Taken after the restart, so the time limit covers just the attempt to do the lesson again.
      since = Time::Now();
      return;
    }
    if (!goal) return thumb.Lift();
    // Earning the price is no lesson.
    const auto* zone = goal->Get<PurchaseZone>();
    if (zone && Wallet().ReturnMoney() < zone->ReturnMoney()) Wallet().AddMoney(zone->ReturnMoney());
    thumb.WalkTo(Doctor(), goal->Position());
  };
  // Also clears the name of a lesson once it is done, so it has to be asked in every frame and
  // before isStuck.
  const auto isDone = [&] {
    if (!waiting.empty() && The<TutorialStep>(waiting).IsUnlcokedArea()) waiting.clear();
    return The<TutorialStep>("teach take Pill").IsUnlcokedArea();
  };
  // Ends the run 90 seconds after a kill that led nowhere, with the name kept for the message
  // below, instead of using up all 600.
  const auto isStuck = [&] { return !waiting.empty() && Time::Now() - since > 90; };
  EXPECT_TRUE(RunUntil([&] { return followArrows(), isDone() || isStuck(); }, 600));
  EXPECT_EQ(waiting, "") << "was never done again";
  // An exact set: the test would prove little if one of these nine lessons had never pointed and
  // so had never been cut short.
  EXPECT_THAT(killed, ::testing::UnorderedElementsAre("teach examine", "teach fetch", "teach give", "teach collect",
                                                      "teach take Pill_BagIgridiant", "teach feed Pill_BagIgridiant",
                                                      "teach take Pill_BottleIgridiant",
                                                      "teach feed Pill_BottleIgridiant", "teach take Pill"));
}

TEST_F(OpeningTest, AGameClosedDuringTheIntroStartsInsideWithTheFirstLevelOnOffer) {
  Play();
  DropAndRestart();
  Run(1);
  EXPECT_FALSE(The<Taxi>().object().IsActive());
  EXPECT_FALSE(The<Key>().IsKeyActivate());
  EXPECT_TRUE(The<TrashInRooms>().IsOnOffer());
  // The walk succeeds only if the doctor is free to move, so the skipped intro must not have left
  // him held.
  WalkTo({0, 0, -3});
}

}  // namespace
}  // namespace bedside
