/// The name of a picture. Nothing is loaded until it is drawn, and a name that is unknown draws nothing.
#pragma once

#include <string>
#include <utility>

namespace bedside::ui {

struct Sprite {
  enum class Kind { None, Model, Symbol, Emoji };

  /// An icon rendered from the model of that name.
  static Sprite Model(std::string name) { return {Kind::Model, std::move(name)}; }
  /// A one-colour picture of the Material Icons font, by its name there: "settings", "lock", "play_arrow".
  static Sprite Symbol(std::string name) { return {Kind::Symbol, std::move(name)}; }
  static Sprite Emoji(std::string text) { return {Kind::Emoji, std::move(text)}; }

  explicit operator bool() const { return kind != Kind::None; }
  bool operator==(const Sprite&) const = default;

  Kind kind = Kind::None;
  std::string name;
};

}  // namespace bedside::ui
