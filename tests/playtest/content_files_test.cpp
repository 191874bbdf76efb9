/// The real game started on content with one file deleted, emptied or cut short, each in a copy of its own.
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "engine/core/content_path.h"
#include "engine/data/content.h"
#include "engine/io/files.h"
#include "platform/temporary_folder.h"

namespace bedside {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The address sanitizer runs the game about twelve times slower (a minute of play takes 0.2 s and 2.8 s), and eight
/// runs share the machine: there the budgets are four times as long.
#ifdef __SANITIZE_ADDRESS__
constexpr int kSlower = 4;
#else
constexpr int kSlower = 1;
#endif
/// A start must end within this much of the processor's time; the check, which builds every floor, has longer. Other
/// work slows a run down without giving it more to do, so the time that passes meanwhile may be many times as long.
constexpr auto kBudget = std::chrono::seconds(5 * kSlower);
constexpr auto kCheckBudget = std::chrono::seconds(60 * kSlower);
constexpr int kWaitedPerWorked = 10;
constexpr size_t kAtOnce = 8;

struct Case {
  std::string file;                 ///< In the content folder.
  std::optional<std::string> text;  ///< Its new text, or none to delete it.

  std::string Name() const { return file + (!text ? " deleted" : text->empty() ? " emptied" : " spoilt"); }
};

struct Outcome {
  bool hung = false;
  int exit_code = 0;
  std::string output, errors;
};

/// The processor time that a running child has had, all its threads together.
Clock::duration WorkedFor(pid_t child) {
  const std::string stat = ReadFile(fmt::format("/proc/{}/stat", child)).value_or("");
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  // After the name: the state, and ten more fields before the user's and the system's clock ticks.
  std::string skipped;
  for (int field = 0; field < 11; ++field) fields >> skipped;
  long user = 0, system = 0;
  fields >> user >> system;
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK))));
}

using Command = std::vector<std::string>;
/// Half a game minute sees the first patient healed. A whole one took the sanitized build about 20 s of the processor's
/// time on a quiet machine, all of its budget, and more than that on a busy one.
const Command kPlay{"play", "--minutes", "0.5", "--data-dir"};  // The data folder follows.
const Command kCheck{"check"};

/// Starts the tool in a folder of its own that holds the content as the case has it.
class Run {
 public:
  Run(const fs::path& folder, const fs::path& program, const Case& spoil, Command command)
      : folder_(folder), budget_(command == kCheck ? kCheckBudget : kBudget) {
    fs::create_directories(folder / "data");
    fs::copy(ContentDir(), folder / "content", fs::copy_options::recursive);
    fs::create_hard_link(program, folder / "playtest");  // The game finds the content beside itself.
    const fs::path file = folder / "content" / spoil.file;
    if (spoil.text) {
      WriteFileAtomically(file, *spoil.text);
    } else {
      fs::remove(file);
    }
    started_ = Clock::now();
    child_ = fork();
    if (child_ == 0) {
      dup2(open((folder / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
      dup2(open((folder / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
      command.insert(command.begin(), (folder / "playtest").string());
      if (command.back() == "--data-dir") command.push_back((folder / "data").string());
      std::vector<char*> arguments;
      for (std::string& argument : command) arguments.push_back(argument.data());
      arguments.push_back(nullptr);
      execv(arguments[0], arguments.data());
      _exit(127);
    }
  }

  /// Whether it has ended, or has been stopped for overrunning its budget.
  bool Poll() {
    if (outcome_) return true;
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) == 0) {
      if (WorkedFor(child_) < budget_ && Clock::now() - started_ < budget_ * kWaitedPerWorked) return false;
      kill(child_, SIGKILL);
      waitpid(child_, &status, 0);
      outcome_.emplace().hung = true;
    } else {
      outcome_.emplace().exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    outcome_->output = ReadFile(folder_ / "out").value_or("");
    outcome_->errors = ReadFile(folder_ / "err").value_or("");
    return true;
  }
  const Outcome& Result() const { return *outcome_; }

 private:
  fs::path folder_;
  Clock::duration budget_;
  pid_t child_ = 0;
  Clock::time_point started_;
  std::optional<Outcome> outcome_;
};

/// The report without what depends on the machine's speed.
std::string Played(const std::string& report) {
  const size_t wall = report.find("\"wall_seconds\"");
  return wall == std::string::npos ? report : report.substr(0, wall) + report.substr(report.find(',', wall));
}

std::vector<Outcome> RunAll(const std::vector<Case>& cases, const Command& command) {
  const TemporaryFolder scratch;
  // One copy of the tool on the scratch disk, so that every case can link to it there.
  const fs::path program = scratch.path() / "playtest";
  fs::copy_file(fs::read_symlink("/proc/self/exe").parent_path() / "playtest", program);
  std::vector<std::unique_ptr<Run>> runs;
  for (size_t next = 0, done = 0; done < cases.size();) {
    while (next < cases.size() && next - done < kAtOnce) {
      runs.push_back(std::make_unique<Run>(scratch.path() / std::to_string(next), program, cases[next], command));
      ++next;
    }
    while (done < next && runs[done]->Poll()) ++done;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::vector<Outcome> outcomes;
  for (const auto& run : runs) outcomes.push_back(run->Result());
  return outcomes;
}

TEST(ContentFilesTest, EachFileMissingOrEmptyStopsTheStartNamingItOrIsOptionalAndChangesNothing) {
  const ContentNode list = ContentNode::Load(ContentPath("files.yaml"));
  std::set<std::string> optional;
  for (const ContentNode& file : list["optional"].Items()) optional.insert(file.As<std::string>());

  std::string first_aid = ReadFile(ContentPath("tables/first_aid.yaml")).value();
  for (size_t line; (line = first_aid.find("orange")) != std::string::npos;) {
    first_aid.erase(first_aid.rfind('\n', line) + 1, first_aid.find('\n', line) - first_aid.rfind('\n', line));
  }
  std::vector<Case> cases{{"tables/first_aid.yaml", first_aid},
                          {"files.yaml", "required: [tables/items.yaml]"},
                          {"files.yaml", std::nullopt},
                          {"files.yaml", ""}};
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ContentDir())) {
    if (!entry.is_regular_file()) continue;
    const std::string file = fs::relative(entry.path(), ContentDir()).generic_string();
    if (file == "files.yaml") continue;
    cases.push_back({file, std::nullopt});
    cases.push_back({file, ""});
  }
  cases.push_back({"tables/items.yaml", ReadFile(ContentPath("tables/items.yaml"))});  // As it was: the baseline.

  // The game stops at its start, and the check finds the same.
  const std::vector<Outcome> played = RunAll(cases, kPlay), checked = RunAll(cases, kCheck);
  const Outcome& sound = played.back();
  ASSERT_EQ(sound.exit_code, 0) << sound.errors;
  ASSERT_EQ(checked.back().exit_code, 0) << checked.back().output;
  for (size_t index = 0; index + 1 < cases.size(); ++index) {
    const Case& spoil = cases[index];
    const Outcome& outcome = played[index];
    const Outcome& check = checked[index];
    SCOPED_TRACE(spoil.Name());
    EXPECT_FALSE(check.hung);
    EXPECT_FALSE(outcome.hung) << "still running after " << kBudget.count() << " s of work";
    if (optional.contains(spoil.file)) {
      EXPECT_EQ(outcome.exit_code, 0) << outcome.errors;
      EXPECT_EQ(Played(outcome.output), Played(sound.output));
      EXPECT_EQ(check.exit_code, 0) << check.output;
    } else {
      EXPECT_EQ(outcome.exit_code, 1) << outcome.errors;
      // The file, and the line to mend.
      const bool spoilt = spoil.text && !spoil.text->empty();
      const std::string named = "content/" + spoil.file + (spoilt ? ":" : ":1: the file is");
      EXPECT_THAT(outcome.errors, testing::HasSubstr(named));
      EXPECT_EQ(check.exit_code, 1);
      EXPECT_THAT(check.output + check.errors, testing::HasSubstr(named));
    }
  }
}

/// The first `count` lines of a text, each with its line break.
std::string FirstLines(const std::string& text, int count) {
  size_t end = 0;
  for (int line = 0; line < count; ++line) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

int LineCount(const std::string& text) { return static_cast<int>(std::ranges::count(text, '\n')); }

/// The line of the first "content/FILE:LINE:" in the text, or 0.
int LineNamed(const std::string& text, const std::string& file) {
  const std::string named = "content/" + file + ":";
  const size_t at = text.find(named);
  return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + named.size());
}

/// The text with another value on the first line "KEY: ..." after `from`, and the number of that line.
std::pair<std::string, int> WithValue(std::string text, size_t from, const std::string& key, const std::string& value) {
  const size_t line = text.find("\n" + key + ": ", from) + 1;
  const size_t start = line + key.size() + 2;
  text.replace(start, text.find('\n', start) - start, value);
  return {text, LineCount(text.substr(0, line)) + 1};
}

TEST(ContentFilesTest, AFloorThatNamesAnotherIsCutShortOrHasAMachineValueOutOfRangeStopsTheStartAtItsLine) {
  struct Spoilt {
    Case spoil;
    int first_line, last_line;  ///< Where the line that is named may be.
  };
  struct Floor {
    int names;                            ///< Instead of its own number.
    const char *machine, *field, *value;  ///< One of its machines, with a value out of the field's range.
  };
  constexpr Floor kFloors[] = {
      {2, "syrup_machine", "work", "0"},
      {3, "ointment_machine", "every", "-1"},
      {1, "therapy_medicine_machine", "batch", "7"},
      {9, "vitamin_machine", "flight", "0"},
  };
  const std::string machines = ReadFile(ContentPath("tables/machines.yaml")).value();
  std::vector<Spoilt> spoilt;
  for (int number = 1; number <= std::ssize(kFloors); ++number) {
    const Floor& floor = kFloors[number - 1];
    const std::string file = fmt::format("floors/floor_{}.yaml", number);
    const std::string text = ReadFile(ContentPath(file)).value();
    const auto [renamed, line] = WithValue(text, 0, "floor", std::to_string(floor.names));
    spoilt.push_back({{file, renamed}, line, line});

    // Cut early, where it was first seen, and just before the last line: each loses the trophy's task at least.
    const int lines = LineCount(text);
    for (const int kept : {lines * 3 / 10, lines * 95 / 100, lines - 1}) {
      spoilt.push_back({{file, FirstLines(text, kept)}, 1, kept});
    }

    const size_t row = machines.find("\n" + std::string(floor.machine) + ":\n");
    const auto [changed, valueLine] = WithValue(machines, row, "  " + std::string(floor.field), floor.value);
    spoilt.push_back({{"tables/machines.yaml", changed}, valueLine, valueLine});
  }

  std::vector<Case> cases;
  for (const Spoilt& each : spoilt) cases.push_back(each.spoil);
  const std::vector<Outcome> played = RunAll(cases, kPlay), checked = RunAll(cases, kCheck);
  for (size_t index = 0; index < cases.size(); ++index) {
    const Spoilt& each = spoilt[index];
    SCOPED_TRACE(fmt::format("{} lines {} to {}", each.spoil.Name(), each.first_line, each.last_line));
    for (const Outcome& outcome : {played[index], checked[index]}) {
      EXPECT_FALSE(outcome.hung);
      EXPECT_EQ(outcome.exit_code, 1) << outcome.errors;
      const int line = LineNamed(outcome.output + outcome.errors, each.spoil.file);
      EXPECT_GE(line, each.first_line) << outcome.output << outcome.errors;
      EXPECT_LE(line, each.last_line) << outcome.output << outcome.errors;
    }
  }
}

}  // namespace
}  // namespace bedside
