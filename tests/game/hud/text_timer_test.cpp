/*
 * Checks the countdown text, its colours and its end. AddTimer builds a timer with a text to write
 * to, and a test then sets the options, calls InitTimer and lets time pass.
 */
#include "game/hud/text_timer.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "support/test_app.h"

namespace bedside {
namespace {

class TextTimerTest : public AppTest {
 protected:
  UITextTimer& AddTimer() {
    Object& object = Object::Create("Timer");
    UITextTimer& timer = object.Add<UITextTimer>();
    timer.buttonLabel = &object.Add<ui::Text>();
    // The small unit letters are sized from this: 20 gives the <size=16> in the expected texts.
    timer.buttonLabel->style.size = 20;
    Step();
    return timer;
  }
};

TEST_F(TextTimerTest, Formats) {
  using enum UITextTimer::Format;
  // Seconds are split into units: 3725 is 62:05 in minutes and 01:02:05 in hours. Without a
  // pattern, DAYS rounds up, so 90000, a day and an hour, reads "2 D", while 86430 is still
  // written as 24:00:30.
  const struct {
    UITextTimer::Format format;
    const char* pattern;
    int units, seconds;
    const char* text;
  } kCases[] = {
      {SECONDS, "in [S]s", 0, 75, "in 75s"},
      {MINUTES, "", 0, 3725, "62:05"},
      {HOURS, "", 0, 3725, "01:02:05"},
      {DAYS, "[D]:[H]:[M]:[S]", 0, 90000, "01:01:00:00"},
      {DAYS, "", 0, 90000, "2 D"},
      {DAYS, "", 0, 86430, "24:00:30"},
      {MAJOR_MINOR, "[MJ] [MN]", 0, 90000, "1<size=16>D</size> 1<size=16>H</size>"},
      {MAJOR_MINOR, "", 0, 5400, "1h:30min"},
      {MAJOR_MINOR, "", 0, 125, "2min:5s"},
      {CUSTOM, "", 2, 1800, " < 1<size=16>H</size> "},
      {CUSTOM, "", 2, 86500, "1<size=16>D</size>  "},
      {CUSTOM, "", 4, 7200, " 2<size=16>H</size>  0<size=16>S</size> "},
  };
  for (const auto& test : kCases) {
    UITextTimer& timer = AddTimer();
    timer.format = test.format;
    timer.formattingString = test.pattern;
    timer.notationCount = test.units;
    timer.InitTimer(test.seconds + 1);  // The first step runs at once.
    EXPECT_EQ(timer.buttonLabel->text, test.text);
  }
}

TEST_F(TextTimerTest, CountsRealTimeChangesColourAndEndsOnce) {
  const Color grey = Color::Hex(0x888888), yellow = Color::Hex(0xFFFF00), red = Color::Hex(0xFF0000);
  UITextTimer& timer = AddTimer();
  timer.colorStyles = {{-1, grey}, {10, red}, {60, yellow}};
  int ends = 0;
  timer.OnTimerUp.Add([&] { ++ends; });
  // Game time stands still from here on, so the timer can only finish if it counts real time.
  Time::SetScale(0);
  timer.InitTimer(70);
  // Ten seconds pass per real second: about 50 are left after 2 s, which is under 60 and yellow,
  // and about 5 after 6.5 s, which is under 10 and red. The style at -1 applies above both limits.
  timer.SetTimeMultiplier(10);
  EXPECT_EQ(timer.buttonLabel->color, grey);
  Run(2);
  EXPECT_EQ(timer.buttonLabel->color, yellow);
  Run(4.5);
  EXPECT_EQ(timer.buttonLabel->color, red);
  EXPECT_EQ(ends, 0);
  Run(2);
  EXPECT_EQ(ends, 1);
}

TEST_F(TextTimerTest, ALongFrameEndsAtZero) {
  UITextTimer& timer = AddTimer();
  timer.InitTimer(10);
  // One frame of 100 s overshoots the 10 s timer; the time left must stop at 0 rather than go
  // negative.
  App().Step(100);
  EXPECT_EQ(timer.buttonLabel->text, "00:00");
  EXPECT_EQ(timer.GetTimeLeft(), 0);
}

}  // namespace
}  // namespace bedside
