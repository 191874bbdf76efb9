/// The service that places adverts on the billboards in the hospital. The game only pauses and resumes it.
#pragma once

namespace bedside {

class IBillboardAds {
 public:
  virtual ~IBillboardAds() = default;

  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

}  // namespace bedside
