/*
 * Decides at the first frame whether a floor's billboards are up, then late in each frame shows or
 * hides their decorations by what the main camera sees. Enabling goes through the configured list
 * to choose banners one by one, while disabling takes them all down. Both also tell the
 * advertising service.
 */
#include "game/foundation/billboards.h"

#include "engine/graphics/camera.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "kit/logging/logger.h"
#include "kit/sdk/billboard_ads.h"
#include "kit/tavrix.h"

namespace bedside {
namespace {

void TellService(void (IBillboardAds::*call)()) {
  Tavrix::Logger().Guard(Tavrix::LoggerOrigin, "Billboard service failure",
                         [call] { (*Service<IBillboardAds>().*call)(); });
}

/// As a number or as a text.
bool IsZero(const Json& value) { return value.Dump() == "0" || value.Dump() == R"("0")"; }

}  // namespace

void AdBanner::CheckIsVisable() {
  const bool seen = Camera::Main() && Camera::Main()->Sees(*m_Renderer);
  // Stores the new result and compares the old one, so the decorations are touched only when the
  // view changes.
  if (std::exchange(m_Visable, seen) == seen) return;
  for (Object* decoration : decorations) decoration->SetActive(seen);
}

void AdBannerManager::OnFirstFrame() {
  Config().ActivateAdBanners != 0 && !GameManager::Instance()->AreAdsOff() ? EnableAdBanners() : DisableAdBanners();
}

void AdBannerManager::OnLateFrame() {
  for (AdBanner* banner : m_AdBannerList) banner->CheckIsVisable();
}

void AdBannerManager::DisableAdBanners() {
  SetEnabled(false);
  for (AdBanner* banner : m_AdBannerList) banner->object().SetActive(false);
  TellService(&IBillboardAds::Pause);
}

void AdBannerManager::EnableAdBanners() {
  SetEnabled(true);
  ActivateBanners();
  TellService(&IBillboardAds::Resume);
}

void AdBannerManager::ActivateBanners() {
  constexpr int kIdsPerFloor = 100;
  const auto list = ReadConfigList<std::map<int, Json>>(AdBannerActivationList(m_FloorNumber));
  int id = m_FloorNumber * kIdsPerFloor;
  for (AdBanner* banner : m_AdBannerList) {
    // Ids run from the floor's number times 100 plus 1: the third banner of floor 2 is 203. A
    // banner missing from the list stays up.
    const auto listed = list.find(++id);
    banner->object().SetActive(listed == list.end() || !IsZero(listed->second));
  }
}

}  // namespace bedside
