/*
 * Harms a saved game, its configuration or the very process that plays it, and checks that the bot
 * can still play on and that nothing bought is lost. The state shared between steps is the store
 * in the test's folder: a run there carries on from what the one before left, so the order of the
 * calls matters. Records are read into a map, altered there and written back between runs, and the
 * play that follows brings the fixture's own checks with it. Other tests compare runs by checksum,
 * or let random taps go before a run that has to reach a goal.
 */
#include <fmt/format.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/foundation/scene_loader.h"
#include "game/saving/save_state.h"
#include "playthrough_fixture.h"

namespace bedside {
namespace {

using Records = std::map<std::string, std::string>;

/// The record with every value that is a number replaced.
std::string WithNumbers(const std::string& record, const char* number) {
  Json changed = Json::MakeObject();
  const Json original = Json::Parse(record);
  for (auto [type, state] : original.Members()) {
    for (const auto& [key, value] : original[type].Members()) {
      // Numbers are saved as texts, so each text is parsed to find out. With "-1",
      // {"A":{"Level":"2","IsPurchare":"True"}} becomes {"A":{"Level":"-1","IsPurchare":"True"}}.
      const std::optional<Json> inner = Json::TryParse(value.AsText());
      if (inner && inner->IsNumber()) state.Set(key, number);
    }
    changed.Set(type, state);
  }
  return changed.Dump();
}

struct SurvivalTest : PlaythroughTest {
  Records ReadRecords() {
    Records records;
    WithSave([&] {
      for (const std::string& key : Preferences::Keys()) {
        // Keeps only texts that begin like a JSON object with a member; SpoilEachRecord relies on
        // that opening to cut out the class name. Plain values are left out, and so are gone after
        // WriteRecords.
        if (const std::string text = Preferences::GetString(key); text.starts_with("{\"")) records[key] = text;
      }
    });
    return records;
  }

  void WriteRecords(const Records& records) {
    WithSave([&] {
      // Clears first, so that a key missing from `records` is really missing from the save, and
      // nothing written by an earlier run stays behind.
      Preferences::DeleteAll();
      for (const auto& [key, text] : records) Preferences::SetString(key, text);
    });
  }

  /// Spoils one record of each class in turn, and plays on.
  void SpoilEachRecord(const std::string& config, const std::vector<const char*>& numbers) {
    const Records sound = ReadRecords();
    std::set<std::string> classes;
    for (const auto& [key, record] : sound) {
      // Takes the text between the first two quotes: in {"Abc":{}} the search from 2 finds the
      // quote at 5, and 5 - 2 gives the three letters Abc.
      const std::string type = record.substr(2, record.find('"', 2) - 2);
      if (!classes.insert(type).second) continue;
      std::set<std::string> spoilt{"\xFF{]garbage", "{}", "{\"" + type + "\":{}}"};
      for (const char* number : numbers) spoilt.insert(WithNumbers(record, number));
      // A record without numbers comes back from WithNumbers as it was, and an unspoilt record
      // would test nothing.
      spoilt.erase(record);
      for (const std::string& text : spoilt) {
        SCOPED_TRACE(key + " = " + text);
        Records records = sound;
        records[key] = text;
        WriteRecords(records);
        Play({.minutes = 0.1, .fps = 20, .style = PlayStyle::Eager, .config = config});
        ExpectNothingUndone(sound, key);
      }
    }
  }

  void ExpectNothingUndone(const Records& before, const std::string& spoilt_key) {
    const Records after = ReadRecords();
    for (const auto& [key, record] : before) {
      // The spoilt record may lose its own purchase; the harm must not spread to the others.
      if (key == spoilt_key) continue;
      ASSERT_TRUE(after.contains(key)) << key;
      constexpr const char* kDone = R"("IsPurchare":"True")";
      // Checked one way only: a purchase that was done must stay done, while one that was open may
      // have been made during the run.
      EXPECT_TRUE(record.find(kDone) == std::string::npos || after.at(key).find(kDone) != std::string::npos) << key;
    }
  }

  /// Every setting gets an absurd value with the given chance; the switches are thrown at random.
  static std::string FuzzedConfig(RandomStream& random, float chance) {
    const std::vector<Json> numbers{0, 1, -1, 2'147'483'647, -2'147'483'647, 1'000'000};
    const std::vector<Json> lists{"",
                                  "{}",
                                  "[]",
                                  "[[1]]",
                                  "{0:[]}",
                                  "[-5]",
                                  "[2147483647,2147483647,2147483647]",
                                  "{1:2147483647,101:-1,102:2147483647,1010:-30,1040:2147483647,1041:0,1001:5}",
                                  "{0:[0,0,0],25:[-1,-1,-1],50:[1e30,1e30,1e30],75:[1]}"};
    const auto pick = [&](const std::vector<Json>& from) {
      // The upper end of Range is exclusive, or the index could run past the list; so Range(0, 2)
      // below gives 0 or 1.
      return from[random.Range(0, static_cast<int>(from.size()))];
    };
    Json settings = ToJson(GameConfig());
    // Walks over a copy of the members, because the loop sets members of `settings` as it goes.
    for (const auto& [name, value] : std::vector(settings.Members())) {
      if (name.starts_with("Activate") || name.starts_with("Separate")) settings.Set(name, random.Range(0, 2));
      // Comes after the switch is thrown, so a switch too can end up with an absurd number. The
      // kind of the default value decides which list is drawn from.
      if (random.Value() < chance) settings.Set(name, pick(value.IsText() ? lists : numbers));
    }
    return Json::MakeObject({{"version", "fuzzed"}, {"game_config", settings}}).Dump();
  }

  void PlayWithFuzzedConfigs(int documents, double minutes) {
    const Records sound = ReadRecords();
    for (int seed = 1; seed <= documents; ++seed) {
      // One stream per document, seeded with its number, gives both the settings and the seed of
      // the run, so a failing document can be played again without those before it.
      RandomStream random(seed);
      const std::string config = FuzzedConfig(random, 0.3f);
      SCOPED_TRACE("document " + std::to_string(seed));
      WriteRecords(sound);
      Play({.minutes = minutes, .seed = random.Next(), .fps = 20, .style = PlayStyle::Eager, .config = config});
      ExpectNothingUndone(sound, "");
    }
  }
};

TEST_F(SurvivalTest, TheSameSeedGivesTheSameGame) {
  // Each run needs an empty folder of its own, as a second run in the same one would start from
  // the first one's save and differ for that reason.
  const TemporaryFolder second, third;
  const PlayOptions options{.minutes = 4, .seed = 3, .fps = 20, .style = PlayStyle::Eager};
  const auto checksum = [&](const TemporaryFolder& in, uint64_t seed) {
    PlayOptions run = options;
    run.data_dir = in.path();
    run.seed = seed;
    return Play(run).checksum;
  };
  const std::string first = checksum(folder, 3);
  EXPECT_EQ(checksum(second, 3), first);
  EXPECT_NE(checksum(third, 4), first);
}

TEST_F(SurvivalTest, TheFirstLevelIsFinishedOnTenSeedsAndAtEachFrameRate) {
  std::vector<PlayOptions> cases;
  for (uint64_t seed = 1; seed <= 10; ++seed) cases.push_back({.floor = 1, .level = 1, .seed = seed, .fps = 20});
  for (const double fps : {60.0, 144.0}) cases.push_back({.floor = 1, .level = 1, .seed = 11, .fps = fps});
  for (PlayOptions options : cases) {
    SCOPED_TRACE(fmt::format("seed {} at {} frames a second", options.seed, options.fps));
    // A fresh folder for each case; in a shared one the first level would be finished already
    // after the first case.
    const TemporaryFolder data;
    options.data_dir = data.path();
    Play(options);
  }
}

TEST_F(SurvivalTest, BlindTappingLeavesAGameThatCanBeFinished) {
  Play({.minutes = 5, .fps = 20, .style = PlayStyle::Random});
  Play({.minutes = 3, .fps = 20});
  Play({.minutes = 5, .seed = 2, .fps = 20, .style = PlayStyle::Random});
  Play({.floor = 1, .level = 1, .fps = 20});
}

TEST_F(SurvivalTest, BlindTappingOnAHalfBuiltFloorWithEverythingOnLeavesAGameThatCanBeFinished) {
  const std::string everything = ReadFile(ContentPath("resources/example_config.json")).value_or("");
  Play({.floor = 1, .level = 2, .fps = 20, .config = everything});
  Play({.minutes = 10, .seed = 3, .fps = 20, .style = PlayStyle::Random, .config = everything});
  // The count covers the whole save, with the purchases of the two runs before, since it is held
  // against all that was ever paid.
  ExpectExactPayments(Play({.floor = 1, .level = 3, .fps = 20, .config = everything}).purchases);
}

TEST_F(SurvivalTest, NonsenseInARecordOrTheConfigurationBreaksNothingElse) {
  Play({.minutes = 3, .fps = 20, .style = PlayStyle::Eager});
  const Records sound = ReadRecords();
  SpoilEachRecord("", {"2147483647", "-2147483648"});
  // The last spoilt run has left its damage in the folder, and PlayWithFuzzedConfigs takes
  // whatever it finds there as its sound state.
  WriteRecords(sound);
  PlayWithFuzzedConfigs(3, 0.5);
}

TEST_F(SurvivalTest, NonsenseOnAFloorWithEverythingBreaksNothingElseLongPlaythrough) {
  const std::string everything = ReadFile(ContentPath("resources/example_config.json")).value_or("");
  Play({.floor = 1, .level = 3, .fps = 20, .style = PlayStyle::Eager, .config = everything});
  const Records sound = ReadRecords();
  SpoilEachRecord(everything, {"2147483647", "-2147483648", "-1", "3e38"});
  WriteRecords(sound);
  PlayWithFuzzedConfigs(30, 2);
}

TEST_F(SurvivalTest, ALostOrSpoiltLevelOfAnyFloorIsRebuiltFromTheFloorLongPlaythrough) {
  // Three floors finished, and the fourth on its third level.
  Play({.floor = 4, .level = 2, .fps = 20});
  const Records sound = ReadRecords();
  const auto level = [](const Records& records, int floor) {
    int saved = -1;
    SaveState state;
    const Json record = Json::Parse(records.at(FloorSceneName(floor) + "/GameProgressionManager"));
    for (const auto& [key, value] : record["GameProgressionManager"].Members()) state.Set(key, value.AsText());
    state.Read("Level", saved);
    return saved;
  };
  // Makes sure of the starting point: a finished floor has kLevelsPerFloor saved, and the fourth
  // has two levels done.
  ASSERT_EQ(level(sound, 3), kLevelsPerFloor);
  ASSERT_EQ(level(sound, 4), 2);

  const std::pair<const char*, std::optional<std::string>> spoils[] = {
      {"deleted", std::nullopt}, {"emptied", ""}, {"garbled", "\xFF{]garbage"}};
  for (int floor = 1; floor <= FloorCount(); ++floor) {
    for (const auto& [how, text] : spoils) {
      SCOPED_TRACE(fmt::format("floor {} {}", floor, how));
      Records records = sound;
      const std::string key = FloorSceneName(floor) + "/GameProgressionManager";
      if (text)
        records[key] = *text;
      else
        records.erase(key);
      // The idle run below names no floor, so the saved scene has to lead it to the spoilt one. It
      // is set by hand because ReadRecords keeps only JSON objects.
      records[SceneLoader::LAST_SCENE_KEY] = FloorSceneName(floor);
      WriteRecords(records);
      int64_t paid = 0;
      WithSave([&] { paid = SavedGame::Read().paid; });
      if (floor < FloorCount()) {
        Play({.minutes = 0.2, .fps = 20, .style = PlayStyle::Idle});
        const Records after = ReadRecords();
        EXPECT_EQ(level(after, floor), kLevelsPerFloor);
        // The floor above opens once this one is finished in the record of earnings.
        EXPECT_THAT(after.at("OfflineManager"),
                    testing::HasSubstr(fmt::format("\"ProgressionLevel{}\":\"{}\"", floor - 1, kLevelsPerFloor)));
        WithSave([&] { EXPECT_EQ(SavedGame::Read().paid, paid) << "nothing was bought again"; });
      } else {
        // The top floor was only partly built, so it is played one level further; the exact
        // payments then show that no rebuilt zone was charged twice.
        const PlayReport report = Play({.floor = floor, .level = 3, .fps = 20});
        EXPECT_EQ(level(ReadRecords(), floor), 3);
        ExpectExactPayments(report.purchases);
      }
    }
  }
}

TEST_F(SurvivalTest, AHundredKillsLoseNoPurchaseAndNoSavedCashLongPlaythrough) {
  /// What the playing process had saved, at the least, when it was killed.
  struct Witness {
    std::atomic<int> purchases;
    // `money` is cash plus what was paid, so buying a zone leaves it alone: 300 + 100 becomes 250
    // + 150 after a price of 50.
    std::atomic<int64_t> money, frames;
  };
  auto* witness =
      static_cast<Witness*>(mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  RandomStream random;
  for (uint64_t kill_number = 1; kill_number <= 100; ++kill_number) {
    // Only the frames start over, or the wait below would end at once on the old count. The other
    // two stay, as a child killed before its tenth frame notes nothing and the earlier figures
    // still hold as a lower bound.
    witness->frames = 0;
    const pid_t child = fork();
    if (child == 0) {
      for (Playthrough run({.data_dir = folder.path(), .minutes = 600, .seed = kill_number, .fps = 20}); run.Step();) {
        if (++witness->frames % 10 != 0) continue;
        // Read from the save first and noted afterwards, so a kill in between leaves the witness
        // behind the save, never ahead of it.
        const SavedGame saved = SavedGame::Read();
        witness->purchases = saved.purchases;
        witness->money = saved.cash + saved.paid;
      }
      // The child must not fall through into the parent's part of the loop, nor run the test
      // program's exit handlers.
      _exit(1);
    }
    // At most 1499 frames, about 75 seconds of play at 20 frames a second, far short of the
    // child's 600 minutes.
    const int frames = random.Range(0, 1500);
    while (witness->frames < frames) {
      // Zero means that the child still runs. Without this check a child that ended early would
      // keep the parent waiting for frames forever.
      ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the game ended by itself";
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(child, SIGKILL);
    // SIGKILL gives the child no chance to save or tidy up; waiting for its end makes sure that it
    // no longer holds the store when the parent opens it.
    waitpid(child, nullptr, 0);
    WithSave([&] {
      const SavedGame saved = SavedGame::Read();
      EXPECT_GE(saved.purchases, witness->purchases) << "kill " << kill_number;
      EXPECT_GE(saved.cash + saved.paid, witness->money) << "kill " << kill_number;
    });
  }
  // Without purchases on the way the comparisons above would hold trivially.
  EXPECT_GT(witness->purchases, 10);
  munmap(witness, sizeof(Witness));
  ExpectExactPayments(Play({.floor = 1, .fps = 20}).purchases);
}

}  // namespace
}  // namespace bedside
