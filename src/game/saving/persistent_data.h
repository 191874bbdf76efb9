/// Preferences outside the save records, with a register of the keys that were written this way.
#pragma once

#include <string>
#include <vector>

#include "engine/data/json_record.h"
#include "engine/io/preferences.h"

namespace bedside {

class PersistentData {
 public:
  static bool HasKey(const std::string& key) { return Preferences::HasKey(key); }
  static void DeleteKey(const std::string& key) { Preferences::DeleteKey(key); }
  static std::string GetString(const std::string& key, const std::string& fallback = "") {
    return Preferences::GetString(key, fallback);
  }
  static int GetInt(const std::string& key, int fallback = 0) { return Preferences::GetInt(key, fallback); }
  static void SetString(const std::string& key, std::string value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);

  template <class T>
  static void SaveJsonData(const T& value, const std::string& key) {
    SetString(key, Serialize(value));
  }
  template <class T>
  static T LoadJsonData(const std::string& key) {
    return HasKey(key) ? LoadJsonDataWithoutDefault<T>(key) : T();
  }
  template <class T>
  static T LoadJsonDataWithoutDefault(const std::string& key) {
    return Deserialize<T>(GetString(key, "{}"));
  }

  /// Members are sorted by name; those that are null, zero or false are left out.
  template <class T>
  static std::string Serialize(const T& value) {
    return Tidied(ToJson(value)).Dump();
  }
  /// A member that was left out reads as zero or false again.
  template <class T>
  static T Deserialize(const std::string& text) {
    T value = FromJson<T>(Zeroed(ToJson(T())));
    ReadJson(Json::Parse(text), value);
    return value;
  }

  static const std::vector<std::string>& GetStoredKeys();
  static void ClearStoredKeys();

 private:
  static void Register(const std::string& key);
  static Json Tidied(const Json& json);
  static Json Zeroed(const Json& json);
};

}  // namespace bedside
