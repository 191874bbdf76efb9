#include "game/hud/label_kind.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/content_path.h"
#include "engine/data/content.h"

namespace bedside {
namespace {

/// Each group of the table is a layout, and lists its kinds as the keys of a map or the items of a list.
std::vector<std::string> ReadNames() {
  const ContentNode table = ContentNode::Load(ContentPath("tables/labels.yaml"));
  std::vector<std::string> names;
  for (const ContentNode& group : table.Members()) {
    for (const ContentNode& entry : group.IsMap() ? group.Members() : group.Items()) {
      std::string name = group.IsMap() ? entry.Key() : entry.As<std::string>();
      if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    }
  }
  return names;
}

}  // namespace

std::span<const std::string_view> LabelKindNames() {
  static const std::vector<std::string> names = ReadNames();
  static const std::vector<std::string_view> views(names.begin(), names.end());
  return views;
}

std::string_view NameOf(LabelEnum kind) { return LabelKindNames()[static_cast<size_t>(kind)]; }

LabelEnum LabelKind(std::string_view name) {
  const std::span<const std::string_view> names = LabelKindNames();
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw ContentError("tables/labels.yaml lists no label '" + std::string(name) + "'");
  return static_cast<LabelEnum>(found - names.begin());
}

}  // namespace bedside
