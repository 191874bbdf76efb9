/// The one ads object of a launch. It forwards to whichever service is in force: none yet, the real one, or none ever.
#pragma once

#include <utility>

#include "kit/ads/ads.h"

namespace bedside {

/// Passes every call on to another service.
class ForwardingAdsService : public IAdsService {
 public:
  bool IsReady() override { return Inner().IsReady(); }
  void ShowBanner() override { Inner().ShowBanner(); }
  void HideBanner() override { Inner().HideBanner(); }
  void ShowMrec() override { Inner().ShowMrec(); }
  void HideMrec() override { Inner().HideMrec(); }
  void ShowInterstitial(const std::string& id, const LevelContext& level, AdCallback action = {}) override {
    Inner().ShowInterstitial(id, level, std::move(action));
  }
  void ShowInterstitialForced(const std::string& id, const LevelContext& level, AdCallback action = {}) override {
    Inner().ShowInterstitialForced(id, level, std::move(action));
  }
  bool IsInterstitialReady() override { return Inner().IsInterstitialReady(); }
  bool IsInterstitialReadyForShow() override { return Inner().IsInterstitialReadyForShow(); }
  void ShowRewardedAd(const std::string& id, AdCallback action, const LevelContext& level) override {
    Inner().ShowRewardedAd(id, std::move(action), level);
  }
  bool IsRewardedAdReady() override { return Inner().IsRewardedAdReady(); }
  bool IsRewardedAdReadyForShow() override { return Inner().IsRewardedAdReadyForShow(); }

 protected:
  virtual IAdsService& Inner() = 0;
};

/// Has no ads, and says so at once.
class DisabledAdsService : public IAdsService {
 public:
  bool IsReady() override { return true; }
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowMrec() override {}
  void HideMrec() override {}
  void ShowInterstitial(const std::string&, const LevelContext&, AdCallback action) override { Refuse(action); }
  void ShowInterstitialForced(const std::string&, const LevelContext&, AdCallback action) override { Refuse(action); }
  bool IsInterstitialReady() override { return false; }
  bool IsInterstitialReadyForShow() override { return false; }
  void ShowRewardedAd(const std::string&, AdCallback action, const LevelContext&) override { Refuse(action); }
  bool IsRewardedAdReady() override { return false; }
  bool IsRewardedAdReadyForShow() override { return false; }

 private:
  static void Refuse(const AdCallback& action) {
    if (action) action(false);
  }
};

/// Has no ads yet, but remembers the views that the game wants.
class NoopAdsService final : public DisabledAdsService {
 public:
  bool IsReady() override { return false; }
  void ShowBanner() override { BannerShown = true; }
  void HideBanner() override { BannerShown = false; }
  void ShowMrec() override { MrecShown = true; }
  void HideMrec() override { MrecShown = false; }

  bool BannerShown = false;
  bool MrecShown = false;
};

class AdsService final : public ForwardingAdsService {
 public:
  static constexpr const char* DisabledAdsKey = "TavrixAdsDisabled";

  AdsService();

  bool IsPermanentlyDisabled() const;
  /// Switches ads off, also for later launches.
  void DisableAdsService();
  /// Goes back to waiting for a real service.
  void EnableAdsService();
  /// Ignored while ads are switched off. The service must outlive its use here.
  void ReplaceService(IAdsService& service);
  /// False while it waits for a real service.
  bool IsInitialized() const { return current_ != &placeholder_; }

 private:
  IAdsService& Inner() override { return *current_; }
  void ReplaceItem(IAdsService& service);

  NoopAdsService placeholder_;
  DisabledAdsService disabled_;
  IAdsService* current_ = &placeholder_;
};

}  // namespace bedside
