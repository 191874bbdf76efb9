/*
 * Writes preferences and keeps a list of the keys written through it. Each setter stores its value
 * and then registers the key, and a new key saves the list again. Tidied and Zeroed are the two
 * halves of the compact JSON form: one drops blank members, the other prepares the object they are
 * read back into.
 */
#include "game/saving/persistent_data.h"

#include <algorithm>

#include "engine/core/per_app.h"

namespace bedside {
namespace {

constexpr const char* kRegisterKey = "STORED_KEYS";
AppStatic<std::vector<std::string>> storedKeys;

bool IsBlank(const Json& json) {
  return json.IsNull() || (json.IsBool() && !json.AsBool()) || (json.IsNumber() && json.AsReal() == 0);
}

}  // namespace

void PersistentData::SetString(const std::string& key, std::string value) {
  Preferences::SetString(key, std::move(value));
  Register(key);
}

void PersistentData::SetInt(const std::string& key, int value) {
  Preferences::SetInt(key, value);
  Register(key);
}

void PersistentData::SetFloat(const std::string& key, float value) {
  Preferences::SetFloat(key, value);
  Register(key);
}

const std::vector<std::string>& PersistentData::GetStoredKeys() { return storedKeys; }

void PersistentData::ClearStoredKeys() {
  storedKeys->clear();
  DeleteKey(kRegisterKey);
}

// Saving the list goes through SetString and so comes back here with kRegisterKey. The key is
// added before saving, which ends that recursion; a first key "A" leaves "A" and "STORED_KEYS" in
// the list.
void PersistentData::Register(const std::string& key) {
  if (std::ranges::count(*storedKeys, key) > 0) return;
  storedKeys->push_back(key);
  SaveJsonData(*storedKeys, kRegisterKey);
}

// Array items are kept even when blank, so positions hold: {"b":0,"a":[0,1]} becomes {"a":[0,1]}.
Json PersistentData::Tidied(const Json& json) {
  if (json.IsArray()) {
    Json items = Json::MakeArray();
    for (const Json& item : json.Items()) items.Append(Tidied(item));
    return items;
  }
  if (!json.IsObject()) return json;
  std::vector<Json::Member> members;
  for (const auto& [name, value] : json.Members()) {
    if (!IsBlank(value)) members.emplace_back(name, Tidied(value));
  }
  std::ranges::sort(members, {}, &Json::Member::first);
  return Json::MakeObject(std::move(members));
}

// Without this, a member that defaults to 3 but was saved as 0, and hence left out, would read
// back as 3. Strings and arrays keep their defaults.
Json PersistentData::Zeroed(const Json& json) {
  if (json.IsBool()) return false;
  if (json.IsNumber()) return 0;
  if (!json.IsObject()) return json;
  Json zeroed = Json::MakeObject();
  for (const auto& [name, value] : json.Members()) zeroed.Set(name, Zeroed(value));
  return zeroed;
}

}  // namespace bedside
