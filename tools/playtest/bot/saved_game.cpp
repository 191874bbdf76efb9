/*
 * Goes once through the preference store, adding up purchases and money over the records that are
 * JSON objects and hashing those same records into a checksum.
 */
#include "playtest/bot/saved_game.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/data/json.h"
#include "engine/io/preferences.h"

namespace bedside {
namespace {

int64_t Number(const Json& text) { return text.IsText() ? std::atoi(text.AsText().c_str()) : 0; }

}  // namespace

SavedGame SavedGame::Read() {
  SavedGame saved;
  uint64_t hash = 0xCBF29CE484222325;  // FNV-1a.
  for (const std::string& key : Preferences::Keys()) {
    const std::string text = Preferences::GetString(key);
    const std::optional<Json> record = Json::TryParse(text);
    if (!record || !record->IsObject() || key.starts_with("standin.")) continue;
    // The key is hashed with its text, in the order that the store lists them, so a new name or
    // order shows as well as new content.
    for (const unsigned char byte : key + text) hash = (hash ^ byte) * 0x100000001B3;
    saved.purchases += (*record)["PurchareArea"]["IsPurchare"] == Json("True");
    saved.paid += Number((*record)["PurchareArea"]["MoneyPaid"]);
    saved.cash += Number((*record)["SaveProgression"]["MoneyCount"]);
  }
  saved.checksum = fmt::format("{:016x}", hash);
  return saved;
}

}  // namespace bedside
