/// Swaps the service behind the ads facade.
#include "kit/ads/ads_service.h"

#include "engine/io/preferences.h"

namespace bedside {

// Keeps the facade pointed at the placeholder, the disabled service or one handed in from outside.
// A stored preference of 1 means switched off; it decides the service at launch and blocks
// `ReplaceService` later. Later swaps go through `ReplaceItem`, which carries over the views
// wanted from the placeholder.
AdsService::AdsService() {
  if (IsPermanentlyDisabled()) current_ = &disabled_;
}

bool AdsService::IsPermanentlyDisabled() const { return Preferences::GetInt(DisabledAdsKey) == 1; }

void AdsService::DisableAdsService() {
  // Both views are hidden before the swap, while the calls still reach the old service. On the
  // placeholder this clears the wishes, so none is replayed.
  HideBanner();
  HideMrec();
  ReplaceItem(disabled_);
  Preferences::SetInt(DisabledAdsKey, 1);
  Preferences::Save();
}

void AdsService::EnableAdsService() {
  ReplaceItem(placeholder_);
  Preferences::DeleteKey(DisabledAdsKey);
  Preferences::Save();
}

void AdsService::ReplaceService(IAdsService& service) {
  if (!IsPermanentlyDisabled()) ReplaceItem(service);
}

void AdsService::ReplaceItem(IAdsService& service) {
  // Taken out before the pointer moves. When the placeholder replaces itself, the calls below
  // store the same wishes in it again.
  const NoopAdsService wanted = std::exchange(placeholder_, {});
  current_ = &service;
  if (wanted.BannerShown) ShowBanner();
  if (wanted.MrecShown) ShowMrec();
}

}  // namespace bedside
