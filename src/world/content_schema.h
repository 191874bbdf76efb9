/// What the tables and floors must hold as they are read, before anything is built of them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/data/content_ranges.h"

namespace bedside {

/// The ranges of the fields of the files that a pattern matches.
struct FileSchema {
  const char* files;  ///< A pattern of paths within the content folder, such as "floors/*.yaml".
  std::span<const FieldRange> fields;
};

std::span<const FileSchema> ContentSchema();
/// Whether the schema is that of the file, a path within the content folder.
bool SchemaCovers(const FileSchema& schema, const std::string& file);

/// "file:line: what is wrong" for each file of `content/tables` and `content/floors` that does not read, each number
/// in them that is out of its field's range, and each breach of a floor file's own rules. A file that is missing or
/// empty is left to ContentFileBreaches. Empty when all is well.
std::vector<std::string> ContentValueBreaches();

/// Throws a ContentError with every such breach, one a line, so that the game does not start on them.
void CheckContentValues();

}  // namespace bedside
