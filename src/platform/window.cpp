/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's event queue into calls on the
 * application. PumpEvents drains the queue through Handle, which brings the left mouse button and
 * one tracked finger to the same Touch call, in drawable pixels counted from the bottom left. The
 * size is compared with the screen's only after the queue is drained, so a burst of resizing costs
 * at most one Resize. Construction has a fixed order: context attributes before the window, and
 * the swap interval once a context is current.
 */
#include "platform/window.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

#include "engine/core/application.h"
#include "engine/core/input.h"

namespace bedside {
namespace {

constexpr glm::ivec2 kDefaultSize{540, 960};
constexpr glm::ivec2 kSmallestSize{270, 480};
constexpr int kRoomForTitleBar = 60;

// A constructor that throws never reaches its destructor, so SDL is shut down here first.
[[noreturn]] void Fail(const std::string& sentence) {
  SDL_Quit();
  throw std::runtime_error(sentence);
}

/// SDL falls back on drivers that show nothing, which would leave the player with a game that never appears.
bool HasDisplay() {
  // The name is null until video is initialised, so the caller must test SDL_Init before it asks
  // this.
  const std::string driver = SDL_GetCurrentVideoDriver();
  // A driver named in the environment was asked for, so even one that shows nothing is accepted.
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

glm::ivec2 SizeThatFits() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDefaultSize;
  // Keeps the 9:16 shape: a usable height of 768 gives 708, and 708 * 540 / 960 gives a width of
  // 398. Multiplying first matters, as 540 / 960 is 0 in integers.
  const int height = std::clamp(usable.h - kRoomForTitleBar, kSmallestSize.y, kDefaultSize.y);
  return {height * kDefaultSize.x / kDefaultSize.y, height};
}

}  // namespace

Window::Window(const char* title) {
  // Otherwise a finger would arrive twice, once as itself and once as a made-up left button.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
    Fail("There is no display to open a window on: start the game from a desktop, or set DISPLAY.");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // A multisampled frame can only be resolved into a surface of its own format.
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const glm::ivec2 size = SizeThatFits();
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  // Without a window the context stays null too, so one test covers both failures.
  if (!context_) {
    Fail("OpenGL ES 3.0 is not available: update the graphics driver, or install libegl-mesa0 and libgl1-mesa-dri.");
  }
  SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

Vec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return glm::max(size, 1);
}

Vec2 Window::MouseToPixels(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  // SDL counts y downwards in points: in a window 800 points and 1600 pixels high, y = 200 becomes
  // (800 - 200) * 1600 / 800 = 1200.
  return Vec2(x, points.y - y) * Size() / Vec2(points);
}

void Window::PumpEvents(Application& app) {
  // Quitting ends the loop at once and leaves later events unhandled.
  for (SDL_Event event; !app.IsQuitting() && SDL_PollEvent(&event);) Handle(event, app);
  if (!app.IsQuitting() && Size() != Screen::Size()) app.Resize(Size());
}

void Window::Handle(const SDL_Event& event, Application& app) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return app.Quit();
    case SDL_APP_WILLENTERBACKGROUND: return app.SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return app.SetPaused(false);
    case SDL_KEYDOWN:
      if (!event.key.repeat) key_down(event.key.keysym.sym, (event.key.keysym.mod & KMOD_LSHIFT) != 0);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return app.Touch(event.type == SDL_MOUSEBUTTONDOWN, MouseToPixels(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) app.Touch(true, MouseToPixels(event.motion.x, event.motion.y));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event, app);
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return app.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return app.SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return app.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return app.SetPaused(false);
      }
  }
}

void Window::HandleFinger(const SDL_Event& event, Application& app) {
  if (event.type == SDL_FINGERDOWN && !finger_) finger_ = event.tfinger.fingerId;
  if (finger_ != event.tfinger.fingerId) return;
  // Let go before the Touch below, so that a lift reports false at its last position. A second
  // finger's lift has already returned above.
  if (event.type == SDL_FINGERUP) finger_.reset();
  app.Touch(finger_.has_value(), Vec2(event.tfinger.x, 1 - event.tfinger.y) * Size());
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

std::filesystem::path UserDataDir() {
  char* text = SDL_GetPrefPath(nullptr, "bedside");
  if (!text) throw std::runtime_error("There is no folder to keep the game's data in: name one with --data-dir.");
  const std::filesystem::path path = text;
  // SDL allocated the text; the path holds its own copy by now.
  SDL_free(text);
  return path;
}

}  // namespace bedside
