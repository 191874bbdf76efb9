/// Reads and writes plain records as JSON, from one list of their members.
///
///     struct Milestone {
///       int healed = 10;
///       std::vector<float> rewards;
///       bool taken = false;
///       BEDSIDE_RECORD(healed, rewards, JsonName("is_taken", taken))
///     };
///     auto milestones = FromJsonText<std::vector<Milestone>>(text);
///     std::string again = ToJsonText(milestones);
///
/// Members may be bools, numbers, enums (as numbers), texts, `Json`, records, and vectors, optionals and maps of these;
/// map keys are texts, integers or enums. Members are written in the order listed. On reading, a member that is absent
/// or null keeps its value, an unknown one is ignored, and one of the wrong type throws JsonError.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/data/json.h"

#define BEDSIDE_RECORD(...)                                                \
  template <class Visitor>                                                 \
  void VisitMembers(Visitor&& visitor) {                                   \
    ::bedside::json_detail::VisitEach(visitor, #__VA_ARGS__, __VA_ARGS__); \
  }                                                                        \
  template <class Visitor>                                                 \
  void VisitMembers(Visitor&& visitor) const {                             \
    ::bedside::json_detail::VisitEach(visitor, #__VA_ARGS__, __VA_ARGS__); \
  }

namespace bedside {

/// In a BEDSIDE_RECORD list: a member whose name in JSON is not its name in the code.
template <class T>
struct JsonName {
  JsonName(std::string_view json_name, T& member) : name(json_name), value(member) {}
  std::string_view name;
  T& value;
};

namespace json_detail {

/// Takes the first entry off the text of a member list.
std::string_view TakeEntry(std::string_view& list);

template <class Visitor, class T>
void VisitOne(Visitor& visitor, std::string_view name, T& member) {
  visitor(name, member);
}
template <class Visitor, class T>
void VisitOne(Visitor& visitor, std::string_view, JsonName<T>& member) {
  visitor(member.name, member.value);
}
template <class Visitor, class... Members>
void VisitEach(Visitor& visitor, std::string_view list, Members&&... members) {
  (VisitOne(visitor, TakeEntry(list), members), ...);
}

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept List = requires(T list) {
  list.emplace_back();
};

}  // namespace json_detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_convertible_v<T, Json>) {
    return value;
  } else if constexpr (json_detail::Optional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (json_detail::Map<T>) {
    std::vector<Json::Member> members;
    for (const auto& [key, item] : value) members.emplace_back(ToJson(key).AsText(), ToJson(item));
    return Json::MakeObject(std::move(members));
  } else if constexpr (json_detail::List<T>) {
    Json array = Json::MakeArray();
    for (const typename T::value_type& item : value) array.Append(ToJson(item));
    return array;
  } else {
    Json object = Json::MakeObject();
    value.VisitMembers([&](std::string_view name, const auto& member) { object.Set(name, ToJson(member)); });
    return object;
  }
}

template <class T>
T FromJson(const Json& json);

/// Reads over what `value` holds. After a JsonError it may be partly overwritten.
template <class T>
void ReadJson(const Json& json, T& value) {
  if constexpr (std::same_as<T, Json>) {
    value = json;
  } else if constexpr (json_detail::Optional<T>) {
    value = json.IsNull() ? T() : T(FromJson<typename T::value_type>(json));
  } else if (json.IsNull()) {
    return;
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json));
  } else if constexpr (std::is_integral_v<T>) {
    if (!std::in_range<T>(json.AsInteger())) throw JsonError(json.Dump() + " is out of range");
    value = static_cast<T>(json.AsInteger());
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(static_cast<T>(json.AsReal()))) throw JsonError(json.Dump() + " is out of range");
    value = static_cast<T>(json.AsReal());
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsText();
  } else if constexpr (json_detail::Map<T>) {
    value.clear();
    for (const auto& [key, item] : json.Members()) ReadJson(item, value[FromJson<typename T::key_type>(key)]);
  } else if constexpr (json_detail::List<T>) {
    value.clear();
    for (const Json& item : json.Items()) value.push_back(FromJson<typename T::value_type>(item));
  } else {
    if (!json.IsObject()) throw JsonError("expected an object");
    value.VisitMembers([&](std::string_view name, auto& member) {
      try {
        if (const Json* found = json.Find(name)) ReadJson(*found, member);
      } catch (const JsonError& error) {
        throw JsonError(std::string(name) + ": " + error.what());
      }
    });
  }
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).Dump();
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(Json::Parse(text));
}

}  // namespace bedside
