/// `playtest bench`: measures a game minute of a save, for the budgets.
#include <fmt/format.h>
#include <sys/resource.h>

#include <cstdio>
#include <limits>

#include "playtest/bot/playthrough.h"
#include "playtest/command.h"
#include "render/offscreen_context.h"
#include "render/renderer.h"

namespace bedside {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Logic is timed on every step, but drawing only after steps 10, 20, 30 and so on, so the render
// figures rest on a tenth as many samples.
constexpr int kDrawEvery = 10;
// Set during static initialization, before main, so that the start time includes the program's own
// setup and the loading of the save.
const Clock::time_point kProcessStart = Clock::now();

constexpr size_t kPartsShown = 5;

/// Where a growing floor's logic grows first.
struct LogicPart {
  std::string part;
  float ms_mean = 0;  ///< A frame's share.
  BEDSIDE_RECORD(part, ms_mean)
};

struct Figures {
  float logic_ms_median = 0, logic_ms_p99 = 0;
  // The greatest of each over the drawn frames, which need not come from the same frame.
  int draw_calls = 0, triangles = 0;
  float render_ms_median = 0, start_seconds = 0;
  int peak_rss_mb = 0, objects = 0, errors = 0;
  std::vector<LogicPart> costliest_logic;
  /// The same parts, over the slowest hundredth of the frames alone: what makes the spikes.
  std::vector<LogicPart> costliest_in_slowest;
  BEDSIDE_RECORD(logic_ms_median, logic_ms_p99, draw_calls, triangles, render_ms_median, start_seconds, peak_rss_mb,
                 objects, errors, costliest_logic, costliest_in_slowest)
};

/// What each part spent in one frame: the change in the running totals.
std::vector<FrameCosts::Part> Spent(const std::vector<FrameCosts::Part>& before,
                                    const std::vector<FrameCosts::Part>& after) {
  std::vector<FrameCosts::Part> spent;
  for (const FrameCosts::Part& part : after) {
    // Parts are matched by name, since their places in the two lists may differ. One not seen
    // before counts from zero.
    const auto earlier = std::ranges::find(before, part.name, &FrameCosts::Part::name);
    const double seconds = part.seconds - (earlier == before.end() ? 0 : earlier->seconds);
    // A part that did not run keeps its total and is left out: 0.5 s before and 0.8 s after gives
    // 0.3, but 0.5 and 0.5 gives no entry.
    if (seconds > 0) spent.push_back({part.name, seconds});
  }
  return spent;
}

float Rounded(double value) { return static_cast<float>(std::round(value * 1000) / 1000); }

float Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // Takes a value that was measured, without interpolating: the index is cut down, so the median
  // of four values is the second (0.5 * 3 = 1.5, then 1). No values give 0.
  return values.empty() ? 0 : Rounded(values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))]);
}

struct Bench : Command {
  std::string data_dir;
  double minutes = 1;
  std::string frames_file;

  void Declare(Options& options) override {
    options.Require("--data-dir", data_dir, "The save to measure");
    options.Add("--minutes", minutes, "Of game time");
    options.Add("--frames", frames_file, "Writes each frame's logic and its parts there, to find the slow ones");
  }

  /// One line a frame: its number, its logic in milliseconds, and what each part spent, costliest first.
  void WriteFrames(const std::vector<double>& logic, std::vector<std::vector<FrameCosts::Part>>& parts) const {
    std::FILE* file = std::fopen(frames_file.c_str(), "w");
    if (!file) return;
    for (size_t frame = 0; frame < logic.size(); ++frame) {
      // Sorts the caller's lists in place, and the names are changed in place below as well.
      std::ranges::stable_sort(parts[frame], std::ranges::greater{}, &FrameCosts::Part::seconds);
      fmt::print(file, "{} {:.3f}", frame, logic[frame]);
      for (FrameCosts::Part& part : parts[frame]) {
        // Spaces separate the fields of a line, so a name may not hold one.
        std::ranges::replace(part.name, ' ', '_');
        fmt::print(file, " {}={:.3f}", part.name, part.seconds * 1000);
      }
      fmt::print(file, "\n");
    }
    std::fclose(file);
  }

  int Run() override {
    // Declared before the renderer, so that it is destroyed after it.
    const OffscreenContext context;
    Renderer renderer;
    // On a finished floor the bot would ride up to the next and measure that instead.
    Playthrough run({.data_dir = data_dir, .minutes = minutes, .rides_elevator = false});
    Figures figures;
    std::vector<double> logic, render;
    std::vector<std::vector<FrameCosts::Part>> parts_by_frame;
    std::vector<FrameCosts::Part> totals;

    // The loading screen's waits are game time, which here takes no real time.
    while (!run.IsOnAFloor() && run.Step()) continue;
    // The first frame is drawn and waited for before the clock is read, so the start time runs
    // until there is a picture. It also stays out of the render samples.
    renderer.Draw();
    renderer.WaitUntilDrawn();
    figures.start_seconds = Rounded(std::chrono::duration<double>(Clock::now() - kProcessStart).count());
    // Turned on only now, so that the loading steps above add nothing to the parts' totals.
    App().costs.SetMeasuring(true);

    while (run.Step()) {
      logic.push_back(Milliseconds(run.FrameCost()).count());
      // Asks for every part, not just the top few: one that dropped out of a shortened list and
      // came back would be charged its whole total as a single frame's work.
      std::vector<FrameCosts::Part> now = App().costs.Costliest(std::numeric_limits<size_t>::max());
      parts_by_frame.push_back(Spent(totals, now));
      totals = std::move(now);
      if (logic.size() % kDrawEvery != 0) continue;
      const Clock::time_point before = Clock::now();
      const FrameStats stats = renderer.Draw();
      renderer.WaitUntilDrawn();
      // The wait is part of the sample, so it covers the drawing itself and not just the handing
      // over of commands.
      render.push_back(Milliseconds(Clock::now() - before).count());
      figures.draw_calls = std::max<int>(figures.draw_calls, stats.draw_calls);
      figures.triangles = std::max<int>(figures.triangles, stats.triangles);
    }

    for (const FrameCosts::Part& part : App().costs.Costliest(kPartsShown)) {
      // The total in seconds becomes mean milliseconds over all steps, idle ones included: 0.9 s
      // over 3600 steps is 0.25 ms.
      figures.costliest_logic.push_back({part.name, Rounded(part.seconds * 1000 / static_cast<double>(logic.size()))});
    }
    const double slow = Percentile(logic, 0.99);
    std::vector<FrameCosts::Part> in_slowest;
    size_t slowest = 0;
    for (size_t frame = 0; frame < logic.size(); ++frame) {
      // What remains are the frames at or above the 99th percentile; their parts are summed by
      // name, and their number is the divisor for the means below.
      if (logic[frame] < slow) continue;
      ++slowest;
      for (const FrameCosts::Part& part : parts_by_frame[frame]) {
        const auto same = std::ranges::find(in_slowest, part.name, &FrameCosts::Part::name);
        if (same == in_slowest.end()) {
          in_slowest.push_back(part);
        } else {
          same->seconds += part.seconds;
        }
      }
    }
    std::ranges::stable_sort(in_slowest, std::ranges::greater{}, &FrameCosts::Part::seconds);
    // With no slow frame counted the list is empty too, so nothing is divided by zero.
    for (size_t i = 0; i < in_slowest.size() && i < kPartsShown; ++i) {
      figures.costliest_in_slowest.push_back(
          {in_slowest[i].name, Rounded(in_slowest[i].seconds * 1000 / static_cast<double>(slowest))});
    }
    // Comes after the sums above because it reorders the parts and puts underscores in their
    // names, which would otherwise show up in the figures.
    if (!frames_file.empty()) WriteFrames(logic, parts_by_frame);
    const PlayReport report = run.Finish();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    figures.logic_ms_median = Percentile(logic, 0.5);
    figures.logic_ms_p99 = Percentile(logic, 0.99);
    figures.render_ms_median = Percentile(render, 0.5);
    // Linux gives ru_maxrss in kilobytes, so 524288 becomes 512 MB. It is the peak of the whole
    // process, loading included.
    figures.peak_rss_mb = static_cast<int>(usage.ru_maxrss / 1024);
    figures.objects = report.objects;
    figures.errors = report.errors;
    fmt::print("{}\n", ToJsonText(figures));
    // Errors during play fail the command, though its figures are printed all the same.
    return report.errors == 0 ? 0 : 1;
  }
};

const RegisterCommand<Bench> kBench("bench", "Measures a game minute of a save");

}  // namespace
}  // namespace bedside
