/// The ranges of the content's numbers, held against the content itself.
#include "world/content_schema.h"

#include <gmock/gmock.h>

#include "engine/core/content_path.h"

namespace bedside {
namespace {

// A path that leads nowhere, mistyped or left behind by a table that changed, would hold nothing to its range.
TEST(ContentSchemaTest, EachFieldLeadsToValuesOfTheContentAndTheyKeepTheirRanges) {
  std::vector<std::pair<std::string, ContentNode>> files;
  for (const std::filesystem::path& file : YamlFilesUnder(ContentDir())) {
    files.emplace_back(file.lexically_relative(ContentDir()).generic_string(), ContentNode::Load(file));
  }
  for (const FileSchema& schema : ContentSchema()) {
    for (const FieldRange& field : schema.fields) {
      size_t found = 0;
      for (const auto& [name, root] : files) {
        if (SchemaCovers(schema, name)) found += ValuesAt(root, field.path).size();
      }
      EXPECT_GT(found, 0u) << schema.files << ": " << field.path;
    }
  }
  EXPECT_THAT(ContentValueBreaches(), testing::IsEmpty());
}

}  // namespace
}  // namespace bedside
