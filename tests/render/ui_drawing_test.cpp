/*
 * Checks how the user interface looks by drawing it off screen and measuring the result. Two tests
 * change a widget and ask RedBox for the bounds of the red pixels, so each keeps a single red
 * widget on its screen. The third draws nothing: it sets text into letters and compares the widths
 * of the lines.
 */
#include <map>

#include "engine/ui/theme.h"
#include "render/offscreen_context.h"
#include "render/picture.h"
#include "render/renderer.h"
#include "render/ui/text_layout.h"
#include "support/test_app.h"

namespace bedside {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);

class UiDrawing : public AppTest {
 protected:
  void OnStart() override { screen = &ui::AddScreen("Screen"); }

  /// The box round all red pixels, in pixels from the screen's centre, Y up: left, bottom, right, top.
  Vec4 RedBox() {
    Step();
    renderer.Draw();
    const Picture picture = renderer.Capture();
    Vec2 low(INFINITY), high(-INFINITY);
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (picture.At(x, y)[0] < 200 || picture.At(x, y)[1] > 60) continue;
        // Rows count downwards: in a picture 1280 high, row 590 gives 640 - 590 - 1 = 49, the
        // pixel's lower edge, and the 1 added below makes its upper edge 50.
        const Vec2 point(x - picture.width() / 2, picture.height() / 2 - y - 1);
        low = glm::min(low, point);
        high = glm::max(high, point + 1.0f);
      }
    }
    return Vec4(low, high);
  }

  OffscreenContext context;
  Renderer renderer;
  ui::Canvas* screen = nullptr;
};

TEST_F(UiDrawing, FillsAndClipsCoverExactlyTheirShare) {
  ui::Widget& window = ui::Add(screen, "Window", ui::Sized(60, 300));
  ui::Image& image = ui::AddPlate(window, ui::Sized(200, 100), kRed, 0);
  image.fill = 0.25f;
  EXPECT_EQ(RedBox(), Vec4(-100, -50, -50, 50));
  image.fill_mode = ui::FillMode::Radial;
  EXPECT_EQ(RedBox(), Vec4(0, 0, 100, 50));
  window.clips = true;
  // The window is 60 wide and cuts the quarter at 30, but its height of 300 leaves the top at 50.
  EXPECT_EQ(RedBox(), Vec4(0, 0, 30, 50));
}

TEST_F(UiDrawing, TextOfAnyLengthStaysInItsRectangle) {
  ui::Text& text = ui::AddText(screen, ui::Sized(200, 80), "", ui::kBody.Sized(40).Colored(kRed));
  for (const char* words : {"A sentence that needs several lines, and smaller letters too", "Unbreakablylongsingleword",
                            "Привет, доктор", "One\nTwo\nThree"}) {
    text.text = words;
    const Vec4 box = RedBox();
    EXPECT_TRUE(box.x >= -101 && box.y >= -41 && box.z <= 101 && box.w <= 41) << words;
    // With no red pixel the box stays inside out, from infinity to minus infinity, which passes
    // the check above but fails here.
    EXPECT_TRUE(box.z - box.x > 160 || box.w - box.y > 60) << words << " shrank more than it had to";
  }
}

TEST_F(UiDrawing, WrappedLinesShareTheirWordsEvenly) {
  GlyphAtlas atlas;
  ui::Text& text = ui::AddText(screen, ui::Sized(370, 64), "", ui::kBody.Sized(24));
  for (const char* words : {"Glide from bed to bed in no time!", "A head start for your hospital, and no more ad breaks!"}) {
    text.text = words;
    std::map<int, float> widths;
    for (const SetLetter& set : SetText(text, atlas)) {
      widths[set.line] = std::max(widths[set.line], set.pen.x + set.glyph.advance * set.letter.size);
    }
    ASSERT_EQ(widths.size(), 2U) << words;
    EXPECT_GT(std::min(widths[0], widths[1]), 0.6f * std::max(widths[0], widths[1])) << words;
  }
}

}  // namespace
}  // namespace bedside
