/// Loads and plays placeholder ads.
#include "standins/mediation_stand_in.h"

#include "standins/placeholder_screens.h"

namespace bedside {

void MediationStandIn::Initialize(std::function<void(bool)> answer) {
  Record("Initialize");
  Answer("Initialize", [this, answer](bool ok) {
    // Holds the latest outcome, so a failed second attempt clears an earlier success.
    initialized_ = ok;
    answer(ok);
  });
}

void MediationStandIn::SetExtraParameter(AdType, const std::string& ad_unit, const std::string& key,
                                         const std::string& value) {
  Record("SetExtraParameter", {{"ad_unit", ad_unit}, {"key", key}, {"value", value}});
}

void MediationStandIn::Load(AdType type, const std::string& ad_unit) {
  Record("Load", {{"ad_unit", ad_unit}});
  StartLoad(type, ad_unit);
}

// Shared by Load and CreateView, so both get the answer set for "Load".
void MediationStandIn::StartLoad(AdType type, const std::string& ad_unit) {
  Answer("Load", [this, type, ad_unit](bool ok) {
    // Looked up when the answer arrives, so a change to the offer made while a load is under way
    // still counts.
    const Offer& offer = offers[type];
    if (!ok) return load_failed(type, ad_unit, {"NetworkError", 1, "told to fail"});
    if (!offer.has_fill) return load_failed(type, ad_unit, {"NoFill", 0, "no network has an ad"});
    const MediatedAd ad{.ad_unit = ad_unit,
                        .network_name = offer.network,
                        .network_placement = "placeholder",
                        .creative_id = "creative-" + std::to_string(++creatives_),
                        .revenue = offer.revenue,
                        .waterfall = AdWaterfall{"local", "none"}};
    // Stored before the listeners are called, so that IsReady is already true inside `loaded`. An
    // ad still waiting in the slot is replaced.
    slots_[type].ad = ad;
    loaded(type, ad);
    review_creative_generated(type, ad, "review-" + ad.creative_id);
    if (!IsFullScreen(type)) UpdateView(type);
  });
}

void MediationStandIn::CreateView(AdType type, const std::string& ad_unit, AdViewPosition position) {
  Record("CreateView", {{"ad_unit", ad_unit}, {"position", static_cast<int>(position)}});
  StartLoad(type, ad_unit);
}

void MediationStandIn::SetViewVisible(AdType type, const std::string& ad_unit, bool visible) {
  Record("SetViewVisible", {{"ad_unit", ad_unit}, {"visible", visible}});
  slots_[type].view_wanted = visible;
  Answer("SetViewVisible", [this, type](bool) { UpdateView(type); });
}

// Called after a load and after a change of visibility, so the two may come in either order. The
// view is made when it is first wanted with an ad at hand, and is then kept and switched on or
// off.
void MediationStandIn::UpdateView(AdType type) {
  Slot& slot = slots_[type];
  if (slot.view_wanted && slot.ad) {
    if (!slot.view) slot.view = type == AdType::Banner ? &OpenPlaceholderBanner() : &OpenPlaceholderRectangle();
    // Takes the ad out of the slot, so each ad pays once: hiding and showing the view again
    // reports no more revenue.
    revenue_paid(type, *std::exchange(slot.ad, std::nullopt));
  }
  if (slot.view) slot.view->SetActive(slot.view_wanted);
}

void MediationStandIn::StopBannerRefresh(const std::string& ad_unit) {
  Record("StopBannerRefresh", {{"ad_unit", ad_unit}});
}

void MediationStandIn::SetBannerBackground(const std::string& ad_unit, unsigned rgba) {
  Record("SetBannerBackground", {{"ad_unit", ad_unit}, {"rgba", rgba}});
}

bool MediationStandIn::IsReady(AdType type, const std::string&) {
  Enter("IsReady");
  return slots_[type].ad.has_value();
}

void MediationStandIn::Show(AdType type, const std::string& ad_unit, const std::string& placement) {
  Record("Show", {{"ad_unit", ad_unit}, {"placement", placement}});
  // The ad is used up even if showing it fails, so IsReady is false from here on until another
  // load succeeds.
  std::optional<MediatedAd> ad = std::exchange(slots_[type].ad, std::nullopt);
  if (ad) ad->placement = placement;
  Answer("Show", [this, type, ad](bool ok) {
    // The open card is checked when the answer arrives, so a second ad cannot cover one that is
    // still playing.
    if (!ok || !ad || card_) return display_failed(type, {"DisplayFailed", 0, "the ad cannot be shown now"});
    Play(type, *ad);
  });
}

void MediationStandIn::Play(AdType type, const MediatedAd& ad) {
  const bool rewarded = type == AdType::Rewarded;
  card_ = &OpenPlaceholderAd(rewarded, [this, type, rewarded, ad](bool watched_to_the_end) {
    // The reward comes before `hidden`, so a listener that goes on when the ad closes already
    // knows of it.
    if (rewarded && watched_to_the_end) reward_received(ad);
    hidden(type, ad);
  });
  // Paid as soon as the card opens, whether or not the ad is watched to the end.
  revenue_paid(type, ad);
}

}  // namespace bedside
