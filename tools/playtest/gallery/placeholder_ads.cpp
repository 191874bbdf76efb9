/// Gallery pages for what the ad and consent stand-ins show.
#include "engine/ui/theme.h"
#include "playtest/gallery/gallery.h"
#include "standins/placeholder_screens.h"

namespace bedside {
namespace {

const GalleryPage kPlaceholderAd("placeholder_ad", [](Studio& studio) {
  studio.Open([] { OpenPlaceholderAd(/*rewarded=*/true, [](bool) {}); });
  studio.Run(1.2f);
  studio.Shoot("placeholder_ad");
});

const GalleryPage kConsentForm("consent_form", [](Studio& studio) {
  studio.Open([] {
    ui::AddPlate(ui::AddScreen("Game"), ui::Fill(), ui::kMint, 0);
    OpenPlaceholderBanner();
  });
  studio.Run(0.1f);
  studio.Shoot("placeholder_banner");
  OpenConsentForm([](bool) {});
  studio.Run(0.1f);
  studio.Shoot("consent_form");
});

}  // namespace
}  // namespace bedside
