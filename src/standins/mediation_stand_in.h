/// The stand-in for ad mediation. It really shows its ads, as placeholders, or no rewarded button would work.
#pragma once

#include "engine/core/object.h"
#include "kit/sdk/ad_mediation.h"
#include "standins/stand_in.h"

namespace bedside {

class MediationStandIn final : public IAdMediation, public StandIn {
 public:
  /// What the next load of a format finds.
  struct Offer {
    std::string network;
    double revenue = 0;
    bool has_fill = true;
  };

  explicit MediationStandIn(CallLog& log) : StandIn(log, "mediation") {}

  void SetUserConsent(bool granted) override { Record("SetUserConsent", {{"granted", granted}}); }
  void Initialize(std::function<void(bool)> answer) override;
  bool IsInitialized() override { return initialized_; }
  std::string Version() override { return "local"; }
  std::string CountryCode() override { return "ZZ"; }
  std::vector<MediatedNetwork> Networks() override { return networks; }
  bool IsTablet() override { return false; }
  void ShowDebugger() override { Record("ShowDebugger"); }
  void SetExtraParameter(AdType type, const std::string& ad_unit, const std::string& key,
                         const std::string& value) override;
  void Load(AdType type, const std::string& ad_unit) override;
  /// The banner is always at the bottom, the only edge that the screens make room at.
  void CreateView(AdType type, const std::string& ad_unit, AdViewPosition position) override;
  void SetViewVisible(AdType type, const std::string& ad_unit, bool visible) override;
  void StopBannerRefresh(const std::string& ad_unit) override;
  void SetBannerBackground(const std::string& ad_unit, unsigned rgba) override;
  bool IsReady(AdType type, const std::string& ad_unit) override;
  void Show(AdType type, const std::string& ad_unit, const std::string& placement) override;

  /// A full-screen ad covers the game.
  bool IsShowing() const { return card_; }

  std::vector<MediatedNetwork> networks = {{"HOUSE_A", MediatedNetwork::Status::Success},
                                           {"HOUSE_B", MediatedNetwork::Status::Success},
                                           {"HOUSE_C", MediatedNetwork::Status::Success}};
  PerAdType<Offer> offers{{{{"HOUSE_A", 0.0002}, {"HOUSE_B", 0.008}, {"HOUSE_C", 0.015}, {"HOUSE_A", 0.0005}}}};

 private:
  struct Slot {
    std::optional<MediatedAd> ad;  ///< Loaded, and not shown yet.
    bool view_wanted = false;
    Ref<Object> view;
  };

  void StartLoad(AdType type, const std::string& ad_unit);
  void UpdateView(AdType type);
  void Play(AdType type, const MediatedAd& ad);

  bool initialized_ = false;
  int creatives_ = 0;
  PerAdType<Slot> slots_;
  Ref<Object> card_;
};

}  // namespace bedside
