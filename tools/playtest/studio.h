/// A renderer without a window, and an application of its own in which to stage things for it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/application.h"
#include "platform/temporary_folder.h"
#include "render/offscreen_context.h"
#include "render/renderer.h"

namespace bedside {

class Studio {
 public:
  /// Pictures go into `folder`, drawn `height` pixels high and 540 wide. Logged errors are printed and counted.
  explicit Studio(std::filesystem::path folder, int height = 960);

  /// Ends the application and starts a bare one, with an empty data folder and no scene.
  Application& Restart();
  /// Opens a scene that `build` makes, in place of the present one.
  void Open(std::function<void()> build);
  /// Lets game time pass, at 60 frames a second.
  void Run(float seconds);
  /// Lets game time pass until `done`, or for `seconds` at the most; a picture shows what went wrong if it never is.
  void RunUntil(const std::function<bool()>& done, double seconds = 60);
  Picture Capture();
  /// Saves the screen as NAME.png, and prints what drawing it took.
  void Shoot(const std::string& name);
  void Save(const Picture& picture, const std::string& name) const;

  int errors() const { return errors_; }

 private:
  std::filesystem::path folder_;
  int height_;
  std::optional<TemporaryFolder> data_folder_;
  int errors_ = 0;
  Subscription log_;
  OffscreenContext context_;
  Renderer renderer_;
  std::unique_ptr<Application> app_;
};

}  // namespace bedside
