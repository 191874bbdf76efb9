/// A JSON value whose objects keep their members in order; light enough to include anywhere.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bedside {

/// Text that is not JSON, or a value that cannot be read as the type asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  enum class Type { Null, Bool, Integer, Real, Text, Array, Object };
  using Member = std::pair<std::string, Json>;

  Json() = default;
  Json(bool value) : type_(Type::Bool), integer_(value) {}
  template <std::integral T>
  Json(T value) : type_(Type::Integer), integer_(static_cast<int64_t>(value)) {}
  Json(double value) : type_(Type::Real), real_(value) {}
  /// Keeps the digits that the float shows: 0.1f is written "0.1".
  Json(float value);
  Json(std::string value) : type_(Type::Text), text_(std::move(value)) {}
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}

  static Json MakeArray(std::vector<Json> items = {});
  /// `Json::MakeObject({{"amount", 5}, {"place", "shop"}})`
  static Json MakeObject(std::vector<Member> members = {});

  /// Also accepts member names without quotes, as in {1:100}. Throws JsonError.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  /// The compact text, the same in every locale. Reals that are not finite are written as null.
  std::string Dump() const;

  Type GetType() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }
  bool IsBool() const { return type_ == Type::Bool; }
  bool IsNumber() const { return type_ == Type::Integer || type_ == Type::Real; }
  bool IsText() const { return type_ == Type::Text; }
  bool IsArray() const { return type_ == Type::Array; }
  bool IsObject() const { return type_ == Type::Object; }

  // Scalars convert where nothing is lost ("12" and 12.0 are the integer 12; 12 is the text "12"); else JsonError.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsReal() const;
  std::string AsText() const;

  /// Throws JsonError unless this is an array.
  const std::vector<Json>& Items() const;
  /// A null value becomes an array.
  void Append(Json item);

  /// Throws JsonError unless this is an object.
  const std::vector<Member>& Members() const;
  /// Null when there is no such member, or this is no object.
  const Json* Find(std::string_view name) const;
  /// A null value when there is no such member, so that look-ups chain.
  const Json& operator[](std::string_view name) const;
  /// Replaces the member where it stands, or appends it. A null value becomes an object.
  void Set(std::string_view name, Json value);
  void Erase(std::string_view name);

  bool operator==(const Json& other) const;

 private:
  [[noreturn]] void FailExpecting(std::string_view expected) const;

  Type type_ = Type::Null;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

}  // namespace bedside
