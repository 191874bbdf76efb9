/// The naming rules of campaigns.
#include "kit/services/user_acquisition.h"

#include "engine/core/per_app.h"
#include "kit/logging/logger.h"
#include "kit/tavrix.h"

namespace bedside {
namespace {

/// The first one that a name holds decides.
constexpr std::pair<const char*, CampaignType> kTokens[] = {
    {"_CPI_", CampaignType::CPI_CPM}, {"_CPM_", CampaignType::CPI_CPM},      {"_AD_ROAS_", CampaignType::AD_ROAS},
    {"_IAP_", CampaignType::IAP},     {"_BLD_ROAS_", CampaignType::BLENDED}, {"_CPA_", CampaignType::CPA_CPE},
    {"_CPE_", CampaignType::CPA_CPE},
};

// Upper-cases ASCII letters first, so "game_cpi_us" matches "_CPI_" and gives CPI_CPM. The
// underscores are part of the match: "CPI_US" has none in front and gives Unknown.
CampaignType TypeOf(std::string campaign) {
  if (campaign.empty()) return CampaignType::Organic;
  for (char& c : campaign) {
    if (c >= 'a' && c <= 'z') c += 'A' - 'a';
  }
  for (const auto& [token, type] : kTokens) {
    if (campaign.find(token) != std::string::npos) return type;
  }
  return CampaignType::Unknown;
}

}  // namespace

void UAService::UpdateCampaignType(const std::optional<Attribution>& attribution) {
  // No attribution at all becomes an empty name, hence Organic.
  _campaignType = TypeOf(attribution ? attribution->campaign : "");
}

void UAService::RefreshCampaignType() {
  Tavrix::Logger().Guard(Tavrix::LoggerOrigin, "Failure while asking for the attribution", [this] {
    // Until the answer comes, _campaignType keeps its previous value. The callback holds this, so
    // the service must still exist by then, and it may run on another thread.
    Service<IAttribution>()->AskAttribution([this](const auto& attribution) { UpdateCampaignType(attribution); });
  });
}

}  // namespace bedside
