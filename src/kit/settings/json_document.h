/// Reads a whole document as a record.
#pragma once

#include <string_view>

#include "engine/data/json_record.h"

namespace bedside {

/// Unlike a member, a document cannot be null. Throws JsonError.
template <class Record>
Record ReadDocument(std::string_view text) {
  const Json json = Json::Parse(text);
  if (!json.IsObject()) throw JsonError("expected an object");
  return FromJson<Record>(json);
}

}  // namespace bedside
