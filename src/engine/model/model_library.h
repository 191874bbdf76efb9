/// Turns model files into assets.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/content.h"
#include "engine/model/model_asset.h"

namespace bedside {

/// The game uses `FindModel`; a library of one's own is for tools and tests.
class ModelLibrary {
 public:
  /// `path` is the file's place under the models folder.
  void Add(const ContentNode& file, const std::string& path = "");

  /// Null if there is no such model. A mistake in its description throws, naming file and line.
  ModelHandle Find(std::string_view name);
  bool Has(std::string_view name) const { return entries_.contains(name); }
  std::vector<std::string> Names(std::string_view folder) const;
  /// A palette name or "#RRGGBB", with an optional "*factor".
  std::optional<Color> FindColor(std::string_view text) const;

 private:
  class Reader;
  struct Entry {
    ContentNode node;
    std::string path;
    ModelHandle asset;
  };

  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::string, Color, std::less<>> palette_;
  std::mutex mutex_;
};

}  // namespace bedside
