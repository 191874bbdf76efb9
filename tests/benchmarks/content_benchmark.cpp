/// What reading every content file costs, from text already in memory to the tree.
#include <benchmark/benchmark.h>

#include "engine/core/content_path.h"
#include "engine/data/content.h"
#include "engine/io/files.h"

namespace bedside {
namespace {

void ReadAllContent(benchmark::State& state) {
  std::vector<std::pair<std::string, std::string>> files;
  int64_t bytes = 0;
  for (const std::filesystem::path& file : YamlFilesUnder(ContentDir())) {
    files.emplace_back(file.string(), ReadFile(file).value_or(""));
    bytes += static_cast<int64_t>(files.back().second.size());
  }
  for (auto _ : state) {
    for (const auto& [name, text] : files) benchmark::DoNotOptimize(ContentNode::Parse(text, name));
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(ReadAllContent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bedside
