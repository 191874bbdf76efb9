/// The texts, integers and floats that outlive the application: all saved progress is kept here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bedside {

/// Reads come from memory. The changes of one frame are written together at its end, and at once on pause and quit,
/// so that after a kill the store is as some frame left it. A key of another type reads as the fallback.
class Preferences {
 public:
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static void SetString(std::string_view key, std::string value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);

  static bool HasKey(std::string_view key);
  /// In ascending order.
  static std::vector<std::string> Keys();
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Asks for a write at this frame's end even while the store is failing, when other changes wait for the next retry.
  static void Save();

  /// False from a write that the store refused until one that it takes. What is shown as bought must be on disk, so
  /// money is not spent meanwhile.
  static bool IsWriting();
  /// Every change so far is on disk.
  static bool IsAllWritten();

  /// What the player should be told, or empty: the store was found damaged and set aside, or cannot be written just
  /// now.
  static std::string Problem();
};

}  // namespace bedside
