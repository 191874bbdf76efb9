/// The node of a content file's tree, and the reader that builds the tree from YAML text.
///
/// The reader takes the YAML that content is written in: maps and lists by indentation (a list may stand at its key's
/// own indentation, and an item may hold a map), flow lists and maps, nested and across lines; plain, 'single' ('' is
/// a quote) and "double" (with backslash escapes) quoted text, also folded over several lines; literal and folded
/// block text (| and >, with a chomping and an indentation indicator); comments; anchors and aliases. Nothing, `~`
/// and `null` are blank. It refuses what content never needs: tags, directives, several documents, `?` keys, lists or
/// maps as keys, and tabs that indent.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/content.h"

namespace bedside {

struct ContentNode::Data {
  enum class Kind { Absent, Blank, Scalar, List, Map };

  /// Also stops an alias that would nest too deeply where it is used.
  static constexpr int kMaxDepth = 64;

  /// The whole text as one tree; throws a ContentError at the first mistake.
  static ContentNode Read(std::string_view text, std::shared_ptr<const std::string> file);

  Kind kind = Kind::Absent;
  std::shared_ptr<const std::string> file;
  int line = 0;
  std::string key;
  std::string text;
  std::vector<ContentNode> children;

 private:
  class Reader;
};

}  // namespace bedside
