/// The countdown on timed buttons and panels. It runs on real time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace bedside {

namespace ui {
class Text;
}

class UITextTimer : public Component {
 public:
  enum class Format { SECONDS, MINUTES, HOURS, DAYS, MAJOR_MINOR, CUSTOM };

  struct ColorStyle {
    int secondsLeft;  ///< The colour holds below this; a negative value marks the default.
    Color color;
  };

  Format format = Format::MINUTES;
  /// With the tokens [D], [H], [M] and [S], or [MJ] and [MN], as the format has them. Empty joins them with colons.
  std::string formattingString;
  int notationCount = 0;  ///< For CUSTOM: how many units show, from days down.
  std::vector<ColorStyle> colorStyles;
  std::string colorCustomDaysNumber;  ///< For DAYS, as "#RRGGBB".
  ui::Text* buttonLabel = nullptr;
  ui::Text* PanelLabel = nullptr;  ///< Shows the same, but keeps its colour.
  Event<> OnTimerUp;
  Event<> OnTimerUpdate;  ///< The shown second has changed.

  /// Also puts the multiplier back to 1.
  void InitTimer(int64_t seconds);
  void SetTimeMultiplier(float t) { timeMultiplier = t; }
  void StopUpdating() { updating = false; }
  void SetDontChangeSize() { dontChangeSize = true; }
  int GetTimeLeft() const;

  void OnFirstFrame() override;
  void OnFrame() override { PerformTimeUpdateStep(); }

 private:
  void PerformTimeUpdateStep();
  void UpdateColorStyle();
  std::string TimeText() const;
  std::string DaysText() const;
  std::string MajorMinorText() const;
  std::string CustomText() const;
  /// A number followed by its unit in smaller letters.
  std::string WithUnit(int number, const char* unit) const;
  int GetSubSize() const;

  double timeLeft = 0;
  int timeFlat = 0;
  bool updating = false;
  bool dontChangeSize = false;
  float timeMultiplier = 1;
};

}  // namespace bedside
