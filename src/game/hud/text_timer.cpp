/*
 * Counts seconds down and writes them to up to two labels in the chosen format. InitTimer starts
 * the count, and PerformTimeUpdateStep takes the frame's unscaled time off it. When the whole
 * second changes, the step rebuilds the text, recolours the button label and calls OnTimerUpdate.
 * At zero it stops and calls OnTimerUp, and further steps do nothing until the timer is started
 * again.
 */
#include "game/hud/text_timer.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace bedside {
namespace {

constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

struct Field {
  std::string_view token;
  std::string text;
};

std::string FillIn(std::string pattern, std::initializer_list<Field> fields) {
  if (pattern.empty()) {
    for (const Field& field : fields) pattern += (pattern.empty() ? "" : ":") + field.text;
    return pattern;
  }
  for (const Field& field : fields) {
    // Searches from the start after each replacement, so a field's text must not contain its own
    // token, or this would never end.
    for (size_t at; (at = pattern.find(field.token)) != pattern.npos;)
      pattern.replace(at, field.token.size(), field.text);
  }
  return pattern;
}

Field TwoDigits(std::string_view token, int number) { return {token, fmt::format("{:02}", number)}; }

std::string HoursText(const std::string& pattern, int t) {
  return FillIn(pattern,
                {TwoDigits("[H]", t / kHour), TwoDigits("[M]", t % kHour / kMinute), TwoDigits("[S]", t % kMinute)});
}

}  // namespace

void UITextTimer::InitTimer(int64_t seconds) {
  timeMultiplier = 1;
  updating = true;
  // Capped at about 34 years, so that the later casts to int fit.
  timeLeft = static_cast<double>(std::min<int64_t>(seconds, std::numeric_limits<int>::max() / 2));
  // The first step runs at once, so with a button label a timer of zero seconds calls OnTimerUp
  // before this returns.
  if (buttonLabel) PerformTimeUpdateStep();
}

// Rounds, while the labels cut off the fraction: at 59.9 this gives 60 and they show 59.
int UITextTimer::GetTimeLeft() const { return static_cast<int>(std::nearbyint(static_cast<float>(timeLeft))); }

void UITextTimer::OnFirstFrame() {
  if (buttonLabel) PerformTimeUpdateStep();
}

void UITextTimer::PerformTimeUpdateStep() {
  if (!updating) return;
  timeLeft = std::max(timeLeft - Time::UnscaledDelta() * timeMultiplier, 0.0);
  if (const int whole = static_cast<int>(timeLeft); whole != timeFlat) {
    timeFlat = whole;
    const std::string text = TimeText();
    if (PanelLabel) PanelLabel->text = text;
    if (buttonLabel) {
      buttonLabel->text = text;
      UpdateColorStyle();
    }
    OnTimerUpdate();
  }
  if (timeLeft > 0) return;
  // Cleared before the call, so that an OnTimerUp that starts the timer again isn't undone.
  updating = false;
  OnTimerUp();
}

// The smallest limit above the time left wins, in whatever order the styles stand: with limits of
// 60 and 10, 30 seconds takes the first and 8 the second. A negative limit marks the default,
// which applies while no limit has matched.
void UITextTimer::UpdateColorStyle() {
  int chosen = -1;
  for (const ColorStyle& style : colorStyles) {
    const bool isDefault = style.secondsLeft < 0 && chosen < 0;
    const bool isNearer = timeFlat < style.secondsLeft && (chosen < 0 || style.secondsLeft < chosen);
    if (isDefault || isNearer) buttonLabel->color = style.color;
    if (isNearer) chosen = style.secondsLeft;
  }
}

std::string UITextTimer::TimeText() const {
  switch (format) {
    case Format::SECONDS: return FillIn(formattingString, {{"[S]", std::to_string(timeFlat)}});
    case Format::MINUTES:
      return FillIn(formattingString, {TwoDigits("[M]", timeFlat / kMinute), TwoDigits("[S]", timeFlat % kMinute)});
    case Format::HOURS: return HoursText(formattingString, timeFlat);
    case Format::DAYS: return DaysText();
    case Format::MAJOR_MINOR: return MajorMinorText();
    case Format::CUSTOM: return CustomText();
  }
  return {};
}

std::string UITextTimer::DaysText() const {
  if (formattingString.find("[D]") != std::string::npos) {
    return HoursText(FillIn(formattingString, {TwoDigits("[D]", timeFlat / kDay)}), timeFlat % kDay);
  }
  // A day begun counts as whole once it is more than a minute in: 25 hours read "2 D", while a day
  // and 60 seconds still go to the hours format, as 24:01:00 with an empty pattern.
  const int daysBegun = timeFlat / kDay + (timeFlat % kDay > kMinute);
  if (daysBegun <= 1) return HoursText(formattingString, timeFlat);
  if (colorCustomDaysNumber.empty()) return fmt::format("{} D", daysBegun);
  return fmt::format("<color={}>{}</color> D", colorCustomDaysNumber, daysBegun);
}

std::string UITextTimer::MajorMinorText() const {
  const auto both = [&](std::string major, std::string minor) {
    return FillIn(formattingString, {{"[MJ]", std::move(major)}, {"[MN]", std::move(minor)}});
  };
  const int t = timeFlat;
  if (t >= kDay) return both(WithUnit(t / kDay, "D"), WithUnit(t % kDay / kHour, "H"));
  if (t >= kHour) return both(fmt::format("{}h", t / kHour), fmt::format("{}min", t % kHour / kMinute));
  return both(fmt::format("{}min", t / kMinute), fmt::format("{}s", t % kMinute));
}

std::string UITextTimer::CustomText() const {
  constexpr std::pair<int, const char*> kUnits[] = {{kDay, "D"}, {kHour, "H"}, {kMinute, "MIN"}, {1, "S"}};
  // Units are counted from days down, whether or not they have a value: with 2, three hours show
  // as 3H.
  const int shown = std::min<int>(notationCount, std::size(kUnits));
  std::string text;
  int rest = timeFlat;
  for (int i = 0; i < shown; ++i) {
    const auto [length, unit] = kUnits[i];
    if (rest >= length || length == 1) {
      text += WithUnit(rest / length, unit);
    } else if (i == shown - 1 && timeFlat < length) {
      text += "< " + WithUnit(1, unit);
    }
    // Added for a unit left out as well, so the text may begin with spaces and ends with one.
    text += ' ';
    rest %= length;
  }
  return text;
}

std::string UITextTimer::WithUnit(int number, const char* unit) const {
  return fmt::format("{}<size={}>{}</size>", number, GetSubSize(), unit);
}

// A label of size 40 gives 32, or 40 with dontChangeSize; with no label it is 0.
int UITextTimer::GetSubSize() const {
  constexpr float kUnitShare = 0.8f;
  const ui::Text* text = buttonLabel ? buttonLabel : PanelLabel;
  return text ? static_cast<int>(std::nearbyint(text->style.size * (dontChangeSize ? 1 : kUnitShare))) : 0;
}

}  // namespace bedside
